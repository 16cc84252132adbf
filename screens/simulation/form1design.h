// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "toolkit/layout/design.h"

// The look of "Simulazione": the input and trace column, the results column and the eleven result
// rows, which follow one rule and are computed from it rather than written out.
namespace simulation::design {

using namespace toolkit;

// Computes the layout of the simulation screen as compile-time constants and gathers it in
// kSchermo, from which Form1 builds its window. The fixed controls are written out in kFisse;
// controlli() appends five more for each sum, with names and captions from the Testo arrays that
// componi and perRiga make, and tops from topRiga. kNome is built over the finished table, and the
// focus order, the row name lists and the description are passed through it. The row strings are
// pointers into the Testo constants, which therefore need static storage and must be declared
// before the tables that use them.
inline constexpr Rgb kRosa{255, 192, 192};
inline constexpr Rgb kBianco{255, 255, 255};
inline constexpr FontSpec kPiccolo{Family::MsSansSerif, 8.25};
inline constexpr FontSpec kNormale{Family::MsSansSerif, 9.75};
inline constexpr FontSpec kGrande{Family::MsSansSerif, 12};
inline constexpr FontSpec kTitolo{Family::MsSansSerif, 13.5};

inline constexpr int kRighe = 11;  // the sums 2 to 12, row i for the sum i + 2
// Added to a row to get its sum and subtracted from a sum to get its row: the sum 7 is row 5.
inline constexpr int kPrimaSomma = 2;
// What a screen reader hears of a result box before a run has filled it.
inline constexpr const char* kNessunRisultato = "nessun risultato";

// A short text made at compile time, for the names and captions that carry a row's number.
struct Testo {
    // Zero-filled, so whatever follows the text ends it as a C string; that leaves room for 39
    // bytes. Bytes count, not letters: "è" takes two in UTF-8. The longest text here, "frequenza
    // relativa del numero 12", takes 32.
    std::array<char, 40> lettere{};
    // The pointer leads into this object and is good only while it lives, so take it from a
    // constant with static storage, not from a temporary.
    constexpr const char* testo() const { return lettere.data(); }
};

// Joins the two texts around a number from 0 to 99, written without a leading zero: 7 gives "7",
// and 12 gives '0' + 1 and then '0' + 2. A number of 100 or more would put a character that is not
// a digit in the tens place. In a constant, a text longer than the array stops the compilation,
// since the write past its end is not a constant expression.
constexpr Testo componi(std::string_view prima, int numero, std::string_view dopo) {
    Testo t;
    std::size_t k = 0;
    for (char c : prima) {
        t.lettere[k++] = c;
    }
    if (numero >= 10) {
        t.lettere[k++] = char('0' + numero / 10);
    }
    t.lettere[k++] = char('0' + numero % 10);
    for (char c : dopo) {
        t.lettere[k++] = c;
    }
    return t;
}

// Calls testo with each row index from 0 to 10 and keeps the results in row order. The callback
// gets the row, not the sum, so a text that names the sum has to add kPrimaSomma itself.
template <class F>
constexpr std::array<Testo, kRighe> perRiga(F testo) {
    std::array<Testo, kRighe> testi{};
    for (int i = 0; i < kRighe; ++i) {
        testi[std::size_t(i)] = testo(i);
    }
    return testi;
}

// These names carry the row index, not the sum: "text1(0)" counts the sum 2. Both controlli() and
// the kNome lookups below read them from here, so the spelling, small "t" included, stays the same
// in both.
inline constexpr auto kNomiConteggi = perRiga([](int i) { return componi("text1(", i, ")"); });
inline constexpr auto kNomiFrequenze = perRiga([](int i) { return componi("Text2(", i, ")"); });
// Row 0 gives "Il numero 2 è stato ottenuto" and row 10 "Il numero 12 è stato ottenuto". The text
// is both the caption of the row's label and the accessible name of its count box.
inline constexpr auto kDidascalie =
    perRiga([](int i) { return componi("Il numero ", i + kPrimaSomma, " è stato ottenuto"); });
// A screen reader names a count by its row's caption, and a relative frequency by its sum.
inline constexpr auto kNomiAccessibiliFrequenze =
    perRiga([](int i) { return componi("frequenza relativa del numero ", i + kPrimaSomma, ""); });

// What the rule does not give: the labels were numbered in no row order, and the theoretical
// probabilities, rounded to seven places as every other (5/36 is 0,1388889).
struct RigaRisultato {
    // The first three fields are control names: the label with the row's caption, the one that
    // says " volte" and the one that shows the theoretical probability.
    const char* didascalia;
    const char* volte;
    const char* teorica;
    // Text for the screen, with a decimal comma, not a number to calculate with.
    const char* probabilita;
};

// The position in this table is what ties a label name to a sum: entry i is placed on row i, for
// the sum i + 2. Moving an entry moves its probability to another sum. The values rise to 6/36 at
// row 5, the sum 7, and fall again in mirror order. The "Label7" numbers are shared by two
// columns, and each from 0 to 21 is used once.
inline constexpr std::array<RigaRisultato, kRighe> kRigheRisultato{{
    {"Label6(0)", "Label7(0)", "Label7(21)", "0,0277778"},
    {"Label6(1)", "Label7(1)", "Label7(20)", "0,0555556"},
    {"Label6(3)", "Label7(9)", "Label7(12)", "0,0833333"},
    {"Label6(2)", "Label7(8)", "Label7(13)", "0,1111111"},
    {"Label6(10)", "Label7(7)", "Label7(14)", "0,1388889"},
    {"Label6(9)", "Label7(6)", "Label7(15)", "0,1666667"},
    {"Label6(8)", "Label7(5)", "Label7(16)", "0,1388889"},
    {"Label6(7)", "Label7(4)", "Label7(17)", "0,1111111"},
    {"Label6(6)", "Label7(3)", "Label7(18)", "0,0833333"},
    {"Label6(5)", "Label7(2)", "Label7(19)", "0,0555556"},
    {"Label6(4)", "Label7(10)", "Label7(11)", "0,0277778"},
}};

// Rows are 480 twips apart: row 0 is at 1320 and row 10 at 6120. Boxes 375 high leave a gap of
// 105, and the last row ends at 6495, above the mean at 6960.
constexpr int topRiga(int i) {
    return 1320 + 480 * i;
}

// From 10 on the caption has one more digit, and its label starts further left and is wider.
constexpr TwipsRect postoDidascalia(int i) {
    // Row 7, the sum 9, is the last narrow one and ends at 5160 + 3015 = 8175; from row 8 the
    // label ends at 5040 + 3375 = 8415. Both pass 8160, where the count box begins.
    return i + kPrimaSomma <= 9 ? TwipsRect{5160, topRiga(i), 3015, 375}
                                : TwipsRect{5040, topRiga(i), 3375, 375};
}

// The controls that do not repeat by row, with places as left, top, width and height. The size of
// this array is deduced and feeds that of controlli(), so a new entry needs no count changed
// there; one that should be in the focus order must also be added to ordineFuoco(), which has a
// count of its own. The accessible names of the boxes repeat the caption of the label beside or
// above them, so the two should be changed together.
inline constexpr std::array kFisse{
    ControlDesign{.name = "Label1",
                  .kind = Kind::Label,
                  .caption = "Simulazione del lancio di due dadi",
                  .place = {960, 240, 3015, 855},
                  .background = kSystemColour,
                  .font = kTitolo,
                  .align = Align::Centre},
    ControlDesign{.name = "Label2",
                  .kind = Kind::Label,
                  .caption = "Quanti lanci vuoi eseguire?",
                  .place = {960, 1440, 2415, 735},
                  .background = kSystemColour,
                  .font = kGrande,
                  .align = Align::Centre},
    ControlDesign{
        .name = "Label3",
        .kind = Kind::Label,
        .caption = "I singoli risultati verranno visualizzati solo se le prove sono meno di 85",
        .place = {840, 2160, 2655, 495},
        .background = kSystemColour,
        .font = kPiccolo,
        .align = Align::Centre},
    ControlDesign{.name = "Label4",
                  .kind = Kind::Label,
                  .caption = "Risultati delle singole prove",
                  .place = {1080, 4080, 2655, 375},
                  .background = kSystemColour,
                  .font = kNormale},
    ControlDesign{.name = "Label5",
                  .kind = Kind::Label,
                  .caption = "Risultati finali",
                  .place = {6960, 480, 2175, 495},
                  .background = kSystemColour,
                  .font = kTitolo},
    ControlDesign{.name = "Label8(0)",
                  .kind = Kind::Label,
                  .caption = "frequenze",
                  .place = {9600, 720, 1095, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "Label8(1)",
                  .kind = Kind::Label,
                  .caption = "probabilità",
                  .place = {10800, 480, 1095, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "Label8(2)",
                  .kind = Kind::Label,
                  .caption = "  teoriche",
                  .place = {10800, 840, 1095, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "Label9(0)",
                  .kind = Kind::Label,
                  .caption = "La media è",
                  .place = {5640, 6960, 1335, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "Label10",
                  .kind = Kind::Label,
                  .caption = "con s.q.m",
                  .place = {8760, 6960, 1095, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "Label9(1)",
                  .kind = Kind::Label,
                  .caption = "La media teorica è 7,  lo s.q.m. teorico è 2,4152295",
                  .place = {5760, 7440, 5415, 375},
                  .background = kSystemColour,
                  .font = kGrande},
    ControlDesign{.name = "n",
                  .kind = Kind::TextBox,
                  .place = {1680, 2760, 1095, 375},
                  .background = kBianco,
                  .font = kPiccolo,
                  .align = Align::Left,
                  .accessibleName = "Quanti lanci vuoi eseguire?"},
    ControlDesign{.name = "Command1",
                  .kind = Kind::FlatButton,
                  .caption = "VISUALIZZA I RISULTATI",
                  .place = {1200, 3360, 2295, 495},
                  .background = kRosa,
                  .font = kPiccolo},
    ControlDesign{.name = "Picture1",
                  .kind = Kind::DrawingBox,
                  .place = {120, 4440, 4695, 3135},
                  .background = kSystemColour,
                  .font = kPiccolo,
                  .align = Align::Left,
                  .accessibleName = "Risultati delle singole prove"},
    ControlDesign{.name = "Command2",
                  .kind = Kind::FlatButton,
                  .caption = "SCEGLI ANCORA IL NUMERO DI LANCI",
                  .place = {480, 7680, 3975, 495},
                  .background = kRosa,
                  .font = kNormale},
    ControlDesign{.name = "Text3",
                  .kind = Kind::TextBox,
                  .place = {7320, 6960, 1095, 375},
                  .background = kSystemColour,
                  .font = kNormale,
                  .align = Align::Left,
                  .accessibleName = "La media è",
                  .accessibleWhenEmpty = kNessunRisultato},
    ControlDesign{.name = "Text4",
                  .kind = Kind::TextBox,
                  .place = {10200, 6960, 975, 375},
                  .background = kSystemColour,
                  .font = kNormale,
                  .align = Align::Left,
                  .accessibleName = "con s.q.m",
                  .accessibleWhenEmpty = kNessunRisultato},
    ControlDesign{.name = "Command3",
                  .kind = Kind::FlatButton,
                  .caption = "TORNA",
                  .place = {8400, 7920, 1815, 375},
                  .background = kRosa,
                  .font = kGrande},
    // Opens "Grafico"; on the free space left of "TORNA", painted like it.
    ControlDesign{.name = "Command4",
                  .kind = Kind::FlatButton,
                  .caption = "GRAFICO",
                  .place = {5640, 7920, 2415, 375},
                  .background = kRosa,
                  .font = kGrande},
};

// Must equal the number of controls the loop in controlli() adds for a row: three labels and two
// boxes. If it is too small, the write past the end stops the compilation; if too large, empty
// controls are left at the end of the table.
inline constexpr std::size_t kPerRiga = 5;

// A row's labels come before its boxes, so that a box lies over the wider caption next to it.
constexpr std::array<ControlDesign, kFisse.size() + kPerRiga * kRighe> controlli() {
    std::array<ControlDesign, kFisse.size() + kPerRiga * kRighe> tutti{};
    std::size_t k = 0;
    // The fixed controls take the first places and k carries on from there, so the rows follow
    // without a gap.
    for (const ControlDesign& c : kFisse) {
        tutti[k++] = c;
    }
    for (int i = 0; i < kRighe; ++i) {
        const std::size_t r = std::size_t(i);
        const RigaRisultato& riga = kRigheRisultato[r];
        const int y = topRiga(i);
        // The name comes from the irregular table, while the caption and place are computed from
        // the row.
        tutti[k++] = {.name = riga.didascalia,
                      .kind = Kind::Label,
                      .caption = kDidascalie[r].testo(),
                      .place = postoDidascalia(i),
                      .background = kSystemColour,
                      .font = kGrande};
        tutti[k++] = {.name = riga.volte,
                      .kind = Kind::Label,
                      .caption = " volte",
                      .place = {9000, y, 615, 375},
                      .background = kSystemColour,
                      .font = kGrande};
        // The caption is the ready-made text of the table, so this column does not change with a
        // run.
        tutti[k++] = {.name = riga.teorica,
                      .kind = Kind::Label,
                      .caption = riga.probabilita,
                      .place = {10680, y, 1215, 375},
                      .background = kSystemColour,
                      .font = kGrande};
        // Lies over the end of the caption label, which reaches past 8160. Its accessible name is
        // that same caption, so a screen reader ties the count to its sum.
        tutti[k++] = {.name = kNomiConteggi[r].testo(),
                      .kind = Kind::TextBox,
                      .place = {8160, y, 855, 375},
                      .background = kSystemColour,
                      .font = kPiccolo,
                      .align = Align::Left,
                      .accessibleName = kDidascalie[r].testo(),
                      .accessibleWhenEmpty = kNessunRisultato};
        // The box has no caption of its own on the row, only the column heading, so its accessible
        // name spells out the sum.
        tutti[k++] = {.name = kNomiFrequenze[r].testo(),
                      .kind = Kind::TextBox,
                      .place = {9840, y, 735, 360},
                      .background = kSystemColour,
                      .font = kNormale,
                      .align = Align::Left,
                      .accessibleName = kNomiAccessibiliFrequenze[r].testo(),
                      .accessibleWhenEmpty = kNessunRisultato};
    }
    return tutti;
}

// Keeping the table in a constant has it computed once, at compile time, and gives the names and
// the screen below the same static table to work from.
inline constexpr auto kControlli = controlli();

// Form1 also goes through this to reach its controls and to connect its buttons, so a control
// renamed above must be renamed in those calls too.
inline constexpr ControlNames kNome{kControlli};

// Turns the texts into the array of plain names that kNome takes. The pointers lead into the
// argument, so pass one of the constants above; those of a temporary would dangle.
constexpr std::array<const char*, kRighe> nomi(const std::array<Testo, kRighe>& testi) {
    std::array<const char*, kRighe> tutti{};
    for (std::size_t i = 0; i < testi.size(); ++i) {
        tutti[i] = testi[i].testo();
    }
    return tutti;
}

// Element i belongs to row i, which is how Form1 fills its own arrays of boxes and later finds a
// box by its sum.
inline constexpr auto kConteggi = kNome(nomi(kNomiConteggi));
inline constexpr auto kFrequenze = kNome(nomi(kNomiFrequenze));

// Two boxes for each of the eleven rows plus eight single controls make 30 names. The sum has to
// follow what the body adds: one name too many stops the compilation, one too few leaves a null
// name at the end.
constexpr std::array<const char*, 2 * kRighe + 8> ordineFuoco() {
    std::array<const char*, 2 * kRighe + 8> ordine{};
    std::size_t k = 0;
    ordine[k++] = "n";
    ordine[k++] = "Picture1";
    for (const Testo& nome : kNomiConteggi) {
        ordine[k++] = nome.testo();
    }
    // The two buttons come between the counts and the frequencies, so the order goes down the
    // columns instead of across each row.
    ordine[k++] = "Command1";
    ordine[k++] = "Command2";
    for (const Testo& nome : kNomiFrequenze) {
        ordine[k++] = nome.testo();
    }
    ordine[k++] = "Text3";
    ordine[k++] = "Text4";
    // "TORNA" comes before "GRAFICO", although it lies to its right on the screen.
    ordine[k++] = "Command3";
    ordine[k++] = "Command4";
    return ordine;
}

inline constexpr auto kOrdineFuoco = kNome(ordineFuoco());

// The heading and the note under n.
inline constexpr std::array kDescrizione = kNome(std::array{"Label1", "Label3"});
// Ties the window's own properties to the control table and the focus order. It comes last because
// everything it refers to must already be defined.
inline constexpr ScreenDesign kSchermo{{.caption = "Simulazione",
                                        .background = kRosa,
                                        .clientWidth = 11880,
                                        .clientHeight = 8295,
                                        .describedBy = kDescrizione},
                                       kControlli,
                                       kOrdineFuoco};

}  // namespace simulation::design
