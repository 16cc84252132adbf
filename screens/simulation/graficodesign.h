// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "screens/simulation/form1design.h"
#include "toolkit/chart/chartdesign.h"

// The look of "Grafico": the two plots over the whole window, the two buttons below them, in the
// colours of "Simulazione".
namespace simulation::design {

// The sum s comes out in 6 - |s - 7| of the 36 cases.
constexpr std::array<double, kRighe> probabilita() {
    std::array<double, kRighe> p{};
    for (int i = 0; i < kRighe; ++i) {
        const int s = i + kPrimaSomma;
        p[std::size_t(i)] = (6 - (s > 7 ? s - 7 : 7 - s)) / 36.0;
    }
    return p;
}

inline constexpr auto kProbabilita = probabilita();

inline constexpr FrequencyChartDesign kGrafico{
    .name = "grafico",
    .place = {120, 120, 9360, 6480},
    .accessibleName = "grafico delle frequenze",
    .background = kRosa,
    .plotArea = kBianco,
    .bars = {208, 96, 112},
    .theory = {0, 0, 128},
    .line = {176, 32, 64},
    .titleFont = kNormale,
    .textFont = kPiccolo,
    .tickFont = kPiccolo,
    .firstOutcome = kPrimaSomma,
    .probabilities = kProbabilita,
    .chosenOutcome = 7,
    .texts =
        {
            .title = "%1 lanci su %2",
            .emptyTitle = "nessun lancio",
            .bars = "frequenza relativa",
            .theory = "probabilità teorica",
            .outcomeAxis = "somma dei due dadi",
            .frequencyAxis = "frequenza relativa",
            .lineTitle = "legge dei grandi numeri: la somma %1",
            .lineSeries = "frequenza relativa della somma %1",
            .throwsAxis = "numero di lanci",
            .outcomeLine = "somma %1: frequenza relativa %2, probabilità teorica %3",
            .outcomeLineEmpty = "somma %1: probabilità teorica %2",
            .lastPointLine = "somma %1 dopo %2 lanci: frequenza relativa %3",
            .unavailable =
                {
                    .line = "Il grafico non è disponibile: %1.",
                    .missing = "manca il file che lo disegna",
                    .notAFile = "al posto del file che lo disegna c'è una cartella o altro",
                    .unreadable = "il file che lo disegna non si può leggere",
                    .empty = "il file che lo disegna è vuoto",
                    .notALibrary = "il file che lo disegna non è una libreria",
                    .notThisMachine = "il file che lo disegna non è fatto per questo computer",
                    .truncated = "il file che lo disegna è incompleto",
                    .foreignOwner = "il file che lo disegna appartiene a un altro utente",
                    .writable = "il file che lo disegna può essere cambiato da altri utenti",
                    .refused = "il sistema non riesce a caricare il file che lo disegna",
                    .noChart = "il file che lo disegna non contiene il grafico",
                },
        },
};

inline constexpr std::array kControlliGrafico{
    ControlDesign{"copia", Kind::FlatButton, "COPIA", {5280, 6720, 1815, 375}, kRosa, kGrande},
    ControlDesign{"chiudi", Kind::FlatButton, "CHIUDI", {7440, 6720, 1815, 375}, kRosa, kGrande},
};

inline constexpr ControlNames kNomeGrafico{kControlliGrafico};

inline constexpr std::array kOrdineFuocoGrafico{kGrafico.controlName(), kNomeGrafico("copia"),
                                                kNomeGrafico("chiudi")};

inline constexpr ScreenDesign kSchermoGrafico{{"Grafico", kRosa, false, 9600, 7200},
                                              kControlliGrafico,
                                              {}};  // focus order once the chart is in

}  // namespace simulation::design
