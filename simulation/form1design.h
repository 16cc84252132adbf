// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "shell/toolkit/design.h"

// The look of "Simulazione": the input and trace column, the results column and the eleven result
// rows, which follow one rule and are computed from it rather than written out.
namespace simulation::design {

using namespace toolkit;

// Describes the whole simulation screen as constants computed at compile time. Texts that carry a
// row number are made by componi through perRiga; controlli then joins the fixed controls with
// five more for each result row, and ordineFuoco lists the controls that take the keyboard focus.
// kSchermo gathers these parts, and Form1::build makes the window from it. Controls are tied
// together by their names, so a name changed in one table has to change wherever it is used.
inline constexpr Rgb kRosa{255, 192, 192};
inline constexpr Rgb kBianco{255, 255, 255};
inline constexpr FontSpec kPiccolo{Family::MsSansSerif, 8.25};
inline constexpr FontSpec kNormale{Family::MsSansSerif, 9.75};
inline constexpr FontSpec kGrande{Family::MsSansSerif, 12};
inline constexpr FontSpec kTitolo{Family::MsSansSerif, 13.5};

// Form1 keeps its result boxes in arrays of a literal 11 and loops over them up to kRighe, so the
// two numbers must change together.
inline constexpr int kRighe = 11;  // the sums 2 to 12, row i for the sum i + 2
// Added to a row number to get its sum; Form1::casella subtracts it to go back from the sum to the
// row.
inline constexpr int kPrimaSomma = 2;
// What a screen reader hears of a result box before a run has filled it.
inline constexpr const char* kNessunRisultato = "nessun risultato";

// A short text made at compile time, for the names and captions that carry a row's number.
struct Testo {
    // Filled with zeros, so the text ends properly as long as it takes at most 39 bytes. The
    // longest one made here, the accessible name of a frequency from 10 on, takes 32.
    std::array<char, 40> lettere{};
    constexpr const char* c_str() const { return lettere.data(); }
};

// Handles numbers from 0 to 99: 7 gives one digit, 12 gives '1' and then '2'. A third digit would
// not come out as a digit. A text too long for the array stops the compilation when it is built
// for a constant.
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

// Calls testo with the row number, 0 to 10, not with the sum; a text that names the sum has to add
// kPrimaSomma itself.
template <class F>
constexpr std::array<Testo, kRighe> perRiga(F testo) {
    std::array<Testo, kRighe> testi{};
    for (int i = 0; i < kRighe; ++i) {
        testi[std::size_t(i)] = testo(i);
    }
    return testi;
}

// Control names count from 0, so text1(0) is the box for sum 2. The small t here and the capital
// in Text2 are part of the names.
inline constexpr auto kNomiConteggi = perRiga([](int i) { return componi("text1(", i, ")"); });
inline constexpr auto kNomiFrequenze = perRiga([](int i) { return componi("Text2(", i, ")"); });
// Row 0 reads "Il numero 2 è stato ottenuto", row 10 the same with 12. These texts serve both as
// the visible captions and as the accessible names of the count boxes.
inline constexpr auto kDidascalie =
    perRiga([](int i) { return componi("Il numero ", i + kPrimaSomma, " è stato ottenuto"); });
// A screen reader names a count by its row's caption, and a relative frequency by its sum.
inline constexpr auto kNomiAccessibiliFrequenze =
    perRiga([](int i) { return componi("frequenza relativa del numero ", i + kPrimaSomma, ""); });

// What the rule does not give: the labels were numbered in no row order, and the theoretical
// probabilities are written as designed (0,1388888 is cut, not rounded).
struct RigaRisultato {
    // The first three fields are names of labels: the caption, the word after the count and the
    // theoretical probability. Only probabilita is a text to show.
    const char* didascalia;
    const char* volte;
    const char* teorica;
    const char* probabilita;
};

// The position in the table is the row, so the order must follow the sums. The probabilities
// mirror each other around sum 7: rows 4 and 6, sums 6 and 8, both stand for 5/36.
inline constexpr std::array<RigaRisultato, kRighe> kRigheRisultato{{
    {"Label6(0)", "Label7(0)", "Label7(21)", "0,0277778"},
    {"Label6(1)", "Label7(1)", "Label7(20)", "0,0555556"},
    {"Label6(3)", "Label7(9)", "Label7(12)", "0,0833333"},
    {"Label6(2)", "Label7(8)", "Label7(13)", "0,1111111"},
    {"Label6(10)", "Label7(7)", "Label7(14)", "0,1388888"},
    {"Label6(9)", "Label7(6)", "Label7(15)", "0,1666667"},
    {"Label6(8)", "Label7(5)", "Label7(16)", "0,1388888"},
    {"Label6(7)", "Label7(4)", "Label7(17)", "0,1111111"},
    {"Label6(6)", "Label7(3)", "Label7(18)", "0,0833333"},
    {"Label6(5)", "Label7(2)", "Label7(19)", "0,0555556"},
    {"Label6(4)", "Label7(10)", "Label7(11)", "0,0277778"},
}};

// In twips. Rows are 480 apart and their controls at most 375 high, which leaves a gap of 105. The
// last row starts at 6120 and ends at 6495, above the line of the mean at 6960.
constexpr int topRiga(int i) {
    return 1320 + 480 * i;
}

// From 10 on the caption has one more digit, and its label starts further left and is wider.
constexpr TwipsRect postoDidascalia(int i) {
    // Row 7, sum 9, is the last with the narrow label. The wide one ends at 5040 + 3375 = 8415,
    // beyond the left edge of the count box at 8160.
    return i + kPrimaSomma <= 9 ? TwipsRect{5160, topRiga(i), 3015, 375}
                                : TwipsRect{5040, topRiga(i), 3375, 375};
}

// The controls that do not belong to a result row. The limit of 85 in the text of Label3 repeats
// StatoSimulazione::kLanciTracciati, which is 84, and Picture1 has to hold the seven columns of
// twelve lines that Form1::tracciaLancio prints; a change to that limit touches both.
inline constexpr std::array kFisse{
    ControlDesign{"Label1",
                  Kind::Label,
                  "Simulazione del lancio di due dadi",
                  {960, 240, 3015, 855},
                  kSystemColour,
                  kTitolo,
                  Align::Centre},
    ControlDesign{"Label2",
                  Kind::Label,
                  "Quanti lanci vuoi eseguire?",
                  {960, 1440, 2415, 735},
                  kSystemColour,
                  kGrande,
                  Align::Centre},
    ControlDesign{"Label3",
                  Kind::Label,
                  "I singoli risultati verranno visualizzati solo se le prove sono meno di 85",
                  {840, 2160, 2655, 495},
                  kSystemColour,
                  kPiccolo,
                  Align::Centre},
    ControlDesign{"Label4",
                  Kind::Label,
                  "Risultati delle singole prove",
                  {1080, 4080, 2655, 375},
                  kSystemColour,
                  kNormale},
    ControlDesign{
        "Label5", Kind::Label, "Risultati finali", {6960, 480, 2175, 495}, kSystemColour, kTitolo},
    ControlDesign{
        "Label8(0)", Kind::Label, "frequenze", {9600, 720, 1095, 375}, kSystemColour, kGrande},
    ControlDesign{
        "Label8(1)", Kind::Label, "probabilità", {10800, 480, 1095, 375}, kSystemColour, kGrande},
    ControlDesign{
        "Label8(2)", Kind::Label, "  teoriche", {10800, 840, 1095, 375}, kSystemColour, kGrande},
    ControlDesign{
        "Label9(0)", Kind::Label, "La media è", {5640, 6960, 1335, 375}, kSystemColour, kGrande},
    ControlDesign{
        "Label10", Kind::Label, "con s.q.m", {8760, 6960, 1095, 375}, kSystemColour, kGrande},
    ControlDesign{"Label9(1)",
                  Kind::Label,
                  "La media teorica è 7,  lo s.q.m. teorico è 2,4152295",
                  {5760, 7440, 5415, 375},
                  kSystemColour,
                  kGrande},
    ControlDesign{"n",
                  Kind::TextBox,
                  "",
                  {1680, 2760, 1095, 375},
                  kBianco,
                  kPiccolo,
                  Align::Left,
                  "Quanti lanci vuoi eseguire?"},
    ControlDesign{"Command1",
                  Kind::FlatButton,
                  "VISUALIZZA I RISULTATI",
                  {1200, 3360, 2295, 495},
                  kRosa,
                  kPiccolo},
    ControlDesign{"Picture1",
                  Kind::DrawingBox,
                  "",
                  {120, 4440, 4695, 3135},
                  kSystemColour,
                  kPiccolo,
                  Align::Left,
                  "Risultati delle singole prove"},
    ControlDesign{"Command2",
                  Kind::FlatButton,
                  "SCEGLI ANCORA IL NUMERO DI LANCI",
                  {480, 7680, 3975, 495},
                  kRosa,
                  kNormale},
    ControlDesign{"Text3",
                  Kind::TextBox,
                  "",
                  {7320, 6960, 1095, 375},
                  kSystemColour,
                  kNormale,
                  Align::Left,
                  "La media è",
                  kNessunRisultato},
    ControlDesign{"Text4",
                  Kind::TextBox,
                  "",
                  {10200, 6960, 975, 375},
                  kSystemColour,
                  kNormale,
                  Align::Left,
                  "con s.q.m",
                  kNessunRisultato},
    ControlDesign{"Command3", Kind::FlatButton, "TORNA", {8400, 7920, 1815, 375}, kRosa, kGrande},
};

// Three labels and two boxes, as many as the row loop in controlli adds. With a smaller number the
// loop would run past the array and fail to compile; with a larger one, empty controls would be
// left at the end.
inline constexpr std::size_t kPerRiga = 5;

// A row's labels come before its boxes, so that a box lies over the wider caption next to it.
constexpr std::array<ControlDesign, kFisse.size() + kPerRiga * kRighe> controlli() {
    // Room for 18 fixed controls and 5 for each of 11 rows, 73 in all.
    std::array<ControlDesign, kFisse.size() + kPerRiga * kRighe> tutti{};
    std::size_t k = 0;
    for (const ControlDesign& c : kFisse) {
        tutti[k++] = c;
    }
    for (int i = 0; i < kRighe; ++i) {
        const std::size_t r = std::size_t(i);
        const RigaRisultato& riga = kRigheRisultato[r];
        const int y = topRiga(i);
        // The texts are passed as pointers into the namespace constants, which last as long as the
        // program; a pointer into a local Testo would not outlive this function.
        tutti[k++] = {riga.didascalia,    Kind::Label,   kDidascalie[r].c_str(),
                      postoDidascalia(i), kSystemColour, kGrande};
        tutti[k++] = {riga.volte,          Kind::Label,   " volte",
                      {9000, y, 615, 375}, kSystemColour, kGrande};
        tutti[k++] = {riga.teorica,          Kind::Label,   riga.probabilita,
                      {10680, y, 1215, 375}, kSystemColour, kGrande};
        // Lies over the last 255 twips of the wide captions. Its accessible name is the caption of
        // its row, so the number is heard together with the sum it counts.
        tutti[k++] = {kNomiConteggi[r].c_str(),
                      Kind::TextBox,
                      "",
                      {8160, y, 855, 375},
                      kSystemColour,
                      kPiccolo,
                      Align::Left,
                      kDidascalie[r].c_str(),
                      kNessunRisultato};
        // Spans 9840 to 10575, between the end of " volte" at 9615 and the theoretical probability
        // at 10680.
        tutti[k++] = {kNomiFrequenze[r].c_str(),
                      Kind::TextBox,
                      "",
                      {9840, y, 735, 360},
                      kSystemColour,
                      kNormale,
                      Align::Left,
                      kNomiAccessibiliFrequenze[r].c_str(),
                      kNessunRisultato};
    }
    return tutti;
}

inline constexpr auto kControlli = controlli();

// Two boxes for each row and seven single controls make 29 names; adding or removing one means
// changing the size too. Labels are left out, while Picture1 is in, so the drawn throws can be
// reached from the keyboard.
constexpr std::array<const char*, 2 * kRighe + 7> ordineFuoco() {
    std::array<const char*, 2 * kRighe + 7> ordine{};
    std::size_t k = 0;
    ordine[k++] = "n";
    ordine[k++] = "Picture1";
    for (const Testo& nome : kNomiConteggi) {
        ordine[k++] = nome.c_str();
    }
    // The order does not go row by row: after n and the drawing come the eleven counts, then these
    // two buttons, then the eleven relative frequencies.
    ordine[k++] = "Command1";
    ordine[k++] = "Command2";
    for (const Testo& nome : kNomiFrequenze) {
        ordine[k++] = nome.c_str();
    }
    ordine[k++] = "Text3";
    ordine[k++] = "Text4";
    ordine[k++] = "Command3";
    return ordine;
}

inline constexpr auto kOrdineFuoco = ordineFuoco();

// The heading and the note under n.
inline constexpr std::array kDescrizione{"Label1", "Label3"};
// The 8295 here equals the bottom edge of the "TORNA" button, 7920 + 375, the lowest control on
// the screen.
inline constexpr ScreenDesign kSchermo{
    {"Simulazione", kRosa, true, 11880, 8295, false, kDescrizione}, kControlli, kOrdineFuoco};

}  // namespace simulation::design
