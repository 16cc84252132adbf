// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "screens/events/evento.h"
#include "toolkit/layout/design.h"

// The look of "Eventi", less what is added after its controls: the table of cases and the two dice
// of a throw. On the left the 36 cases where "Casi possibili" has them, with the throws
// beneath; on the right the choice of the event and what the lesson works out of it. In the
// colours and faces of "Casi possibili".
namespace events::design {

using namespace toolkit;

inline constexpr Rgb kSfondo{253, 255, 255};
inline constexpr Rgb kBianco{255, 255, 255};
inline constexpr Rgb kVerde{192, 255, 192};
// The two events: A frames its pairs in orange, B fills behind them in lilac; their buttons and
// headings wear a light shade of the same colour.
inline constexpr Rgb kCorniceA{235, 120, 0};
inline constexpr Rgb kSfondoB{180, 150, 255};
inline constexpr Rgb kTintaA{255, 214, 170};
inline constexpr Rgb kTintaB{226, 216, 255};

inline constexpr FontSpec kTitolo{Family::MsSansSerif, 13.5};
inline constexpr FontSpec kPulsante{Family::MsSansSerif, 12};
inline constexpr FontSpec kPronto{Family::MsSansSerif, 9.75};
inline constexpr FontSpec kTesto{Family::MsSansSerif, 12};
inline constexpr FontSpec kIntestazione{Family::MsSansSerif, 12};

// The right-hand column.
inline constexpr int kDestra = 11880;
inline constexpr int kLarghezza = 6840;
inline constexpr int kMezza = 3360;
inline constexpr int kSeconda = kDestra + kLarghezza - kMezza;
inline constexpr int kRiga = 345;

constexpr ControlDesign riga(const char* nome, int top, Rgb sfondo = kSfondo) {
    return {.name = nome,
            .kind = Kind::Label,
            .place = {kDestra, top, kLarghezza, kRiga},
            .background = sfondo,
            .font = kTesto};
}

constexpr ControlDesign pulsante(const char* nome, const char* didascalia, TwipsRect posto,
                                 Rgb sfondo = kVerde, FontSpec font = kPulsante) {
    return {.name = nome,
            .kind = Kind::Button,
            .caption = didascalia,
            .place = posto,
            .background = sfondo,
            .font = font};
}

// What one event's block says, from its heading down.
struct Blocco {
    const char* titolo;
    const char* casi;
    const char* probabilita;
    const char* decimali;
    const char* frequenza;  // of a simulation, beside the probability
    const char* contrario;
    int top;
};
inline constexpr Blocco kBloccoA{"titoloA",    "casiA", "probabilitaA", "decimaliA", "frequenzaA",
                                 "contrarioA", 2850};
inline constexpr Blocco kBloccoB{"titoloB",    "casiB", "probabilitaB", "decimaliB", "frequenzaB",
                                 "contrarioB", 5010};

constexpr std::array<ControlDesign, 6> blocco(const Blocco& b, Rgb tinta) {
    return {{
        {.name = b.titolo,
         .kind = Kind::Label,
         .place = {kDestra, b.top, kLarghezza, 375},
         .background = tinta,
         .font = kIntestazione},
        riga(b.casi, b.top + 375),
        riga(b.probabilita, b.top + 375 + kRiga),
        riga(b.decimali, b.top + 375 + 2 * kRiga),
        riga(b.frequenza, b.top + 375 + 3 * kRiga),
        riga(b.contrario, b.top + 375 + 4 * kRiga),
    }};
}

inline constexpr int kPronti = 945;
inline constexpr int kPassoPronti = 435;
inline constexpr int kAltoPronto = 390;
inline constexpr int kInsieme = 7170;

// The button of a ready-made event, captioned with its name.
constexpr ControlDesign pronto(std::size_t i, int left, int top) {
    return pulsante(kEventiPronti[i].pulsante, kEventiPronti[i].nome,
                    {left, top, kMezza, kAltoPronto}, kVerde, kPronto);
}
inline constexpr int kLanci = 7980;
inline constexpr int kSimula = 9480;

inline constexpr std::array kFisse{
    ControlDesign{.name = "Label1",
                  .kind = Kind::Label,
                  .caption = "Un evento è un insieme di casi possibili: fai clic sulle coppie di "
                             "dadi favorevoli all'evento, oppure scegli un evento già pronto.",
                  .place = {1560, 0, 8175, 735},
                  .background = kBianco,
                  .font = kTitolo,
                  .align = Align::Centre},
    pulsante("eventoA", "evento A", {kDestra, 60, kMezza, 435}, kTintaA),
    pulsante("eventoB", "evento B", {kSeconda, 60, kMezza, 435}, kTintaB),
    // Which event the pupil is choosing, over the ready-made ones.
    ControlDesign{.name = "Label2",
                  .kind = Kind::Label,
                  .place = {kDestra, 555, kLarghezza, kRiga},
                  .background = kSfondo,
                  .font = kTesto},
    pronto(0, kDestra, kPronti),
    pronto(1, kSeconda, kPronti),
    pronto(2, kDestra, kPronti + kPassoPronti),
    pronto(3, kSeconda, kPronti + kPassoPronti),
    pronto(4, kDestra, kPronti + 2 * kPassoPronti),
    pronto(5, kSeconda, kPronti + 2 * kPassoPronti),
    pulsante("contrario", "EVENTO CONTRARIO", {kDestra, 2310, kMezza, 435}),
    pulsante("cancella", "CANCELLA", {kSeconda, 2310, kMezza, 435}),
    ControlDesign{.name = "titoloAB",
                  .kind = Kind::Label,
                  .caption = "A e B insieme",
                  .place = {kDestra, kInsieme, kLarghezza, 375},
                  .background = kBianco,
                  .font = kIntestazione},
    riga("eAB", kInsieme + 375),
    riga("frequenzaE", kInsieme + 375 + kRiga),
    riga("oAB", kInsieme + 375 + 2 * kRiga),
    riga("frequenzaO", kInsieme + 375 + 3 * kRiga),
    riga("regola", kInsieme + 375 + 4 * kRiga),
    riga("verifica", kInsieme + 375 + 5 * kRiga),
    riga("incompatibili", kInsieme + 375 + 6 * kRiga),
    pulsante("lancia", "LANCIA", {240, kLanci, 2055, 435}),
    pulsante("lancia10", "LANCIA 10 VOLTE", {240, kLanci + 540, 2055, 435}),
    // The table, its probabilities and the throws kept in a file or on paper, in the room left
    // under the throw's buttons.
    pulsante("salva", "SALVA", {240, kLanci + 1065, 990, 390}, kVerde, kPronto),
    pulsante("stampa", "STAMPA", {1305, kLanci + 1065, 990, 390}, kVerde, kPronto),
    ControlDesign{.name = "lancio",
                  .kind = Kind::Label,
                  .place = {5400, kLanci, 6240, 375},
                  .background = kSfondo,
                  .font = kIntestazione},
    ControlDesign{.name = "esito",
                  .kind = Kind::Label,
                  .place = {5400, kLanci + 375, 6240, 375},
                  .background = kSfondo,
                  .font = kIntestazione},
    ControlDesign{.name = "volteA",
                  .kind = Kind::Label,
                  .place = {5400, kLanci + 750, 6240, kRiga},
                  .background = kSfondo,
                  .font = kTesto},
    ControlDesign{.name = "volteB",
                  .kind = Kind::Label,
                  .place = {5400, kLanci + 750 + kRiga, 6240, kRiga},
                  .background = kSfondo,
                  .font = kTesto},
    // Many throws on the engine, as the simulation screen throws them.
    ControlDesign{.name = "Label3",
                  .kind = Kind::Label,
                  .caption = "Quanti lanci vuoi simulare?",
                  .place = {240, kSimula + 45, 3000, kRiga},
                  .background = kSfondo,
                  .font = kTesto},
    ControlDesign{.name = "n",
                  .kind = Kind::TextBox,
                  .place = {3300, kSimula + 30, 1500, 375},
                  .background = kBianco,
                  .font = kTesto,
                  .accessibleName = "Quanti lanci vuoi simulare?"},
    pulsante("simula", "SIMULA", {4920, kSimula, 1500, 435}),
    pulsante("ferma", "FERMA", {6540, kSimula, 1500, 435}),
    // The run's frequencies on a chart, followed as the run goes on.
    pulsante("grafico", "GRAFICO", {8160, kSimula, 1365, 435}),
    ControlDesign{.name = "avanzamento",
                  .kind = Kind::Label,
                  .place = {240, kSimula + 480, 11400, kRiga},
                  .background = kSfondo,
                  .font = kTesto},
    // At the right end of the table, clear of the run's buttons.
    pulsante("Ctorna", "TORNA", {9645, kSimula, 1800, 435}),
};

constexpr std::array<ControlDesign, kFisse.size() + 12> controlli() {
    std::array<ControlDesign, kFisse.size() + 12> tutti{};
    std::size_t k = 0;
    for (const ControlDesign& c : kFisse) {
        tutti[k++] = c;
    }
    for (const auto& [b, tinta] : {std::pair{kBloccoA, kTintaA}, std::pair{kBloccoB, kTintaB}}) {
        for (const ControlDesign& c : blocco(b, tinta)) {
            tutti[k++] = c;
        }
    }
    return tutti;
}

inline constexpr auto kControlli = controlli();

inline constexpr ControlNames kNome{kControlli};

constexpr std::array<const char*, kEventiPronti.size()> nomiPronti() {
    std::array<const char*, kEventiPronti.size()> nomi{};
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        nomi[i] = kEventiPronti[i].pulsante;
    }
    return nomi;
}
// In the order of kEventiPronti.
inline constexpr auto kPulsantiPronti = kNome(nomiPronti());

constexpr std::array<const char*, 6> nomiBlocco(const Blocco& b) {
    return {b.titolo, b.casi, b.probabilita, b.decimali, b.frequenza, b.contrario};
}
// Heading, cases, probability, decimals, frequency, contrary.
inline constexpr auto kNomiA = kNome(nomiBlocco(kBloccoA));
inline constexpr auto kNomiB = kNome(nomiBlocco(kBloccoB));

inline constexpr auto kOrdineFuoco = kNome(
    std::array{"eventoA", "eventoB", "sommaPari", "dadiUguali", "almenoUn6", "sommaMaggioreDi9",
               "prodottoPari", "nessunoSupera3", "contrario", "cancella", "lancia", "lancia10", "n",
               "simula", "ferma", "grafico", "salva", "stampa", "Ctorna"});

inline constexpr auto kDescrizione = kNome(std::array{"Label1"});

inline constexpr ScreenDesign kSchermo{{.caption = "Eventi",
                                        .background = kSfondo,
                                        .clientWidth = 18840,
                                        .clientHeight = 10320,
                                        .describedBy = kDescrizione},
                                       kControlli,
                                       kOrdineFuoco};

}  // namespace events::design
