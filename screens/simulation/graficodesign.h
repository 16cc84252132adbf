// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/testiparlati.h"
#include "screens/common/graficodesign.h"
#include "screens/simulation/form1design.h"
#include "toolkit/chart/chartdesign.h"

// The look of "Grafico": the two plots over the whole window, the buttons below them, in the
// colours of "Simulazione"; every text black and at least 12 points. A little lower than
// "Simulazione", so that at the scale that screen is fitted to it still fits with its title bar.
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

inline constexpr int kProve = int(common::kColoriProve.size());

inline constexpr FrequencyChartDesign kGrafico{
    .name = "grafico",
    .place = {120, 120, 11640, 6960},
    .accessibleName = "grafico delle frequenze",
    .background = kRosa,
    .plotArea = kBianco,
    .bars = {208, 96, 112},
    .chosenBar = {112, 16, 40},
    .theory = {0, 0, 128},
    .band = {200, 210, 240},
    .text = {0, 0, 0},
    .runs = common::kColoriProve,
    .titleFont = kGrande,
    .textFont = kGrande,
    .tickFont = kGrande,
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
            .chosenBar = "somma %1",
            .lineTitle = "legge dei grandi numeri: la somma %1",
            .lineSeries = "frequenza del %1",
            .throwsAxis = "numero di lanci",
            .band = "95 % delle prove",
            .offScale = "fuori scala",
            .runLine = "prova %1: %2 lanci",
            .stoppedRunLine = "prova %1: fermata a %2 lanci",
            .gapTitle = "legge dei grandi numeri: lo scarto della somma %1",
            .gapSeries = "scarto del %1",
            .copyTitle = "Lancio di due dadi: %1 lanci, somma %2, %3",
            .copyTitleEmpty = "Lancio di due dadi: nessun lancio, somma %1, %2",
            .outcomeLine = "somma %1: frequenza relativa %2, probabilità teorica %3",
            .outcomeLineEmpty = "somma %1: probabilità teorica %2",
            .lastPointLine = "somma %1 dopo %2 lanci: frequenza relativa %3",
            .gapLine = "somma %1 dopo %2 lanci: scarto dalla probabilità %3, fascia del 95 per "
                       "cento %4",
            .summary = "%1 lanci, somma %2: %3, in teoria %4, %5.",
            .summaryEmpty = "nessun lancio, somma %1: in teoria %2.",
            .insideBand = "dentro la fascia del 95 per cento delle prove",
            .outsideBand = "fuori dalla fascia del 95 per cento delle prove",
            .wholeOnRequest = "Invio: tutti i dati del grafico.",
            .unavailable = common::kGraficoNonDisponibile,
        },
    .spoken = &engine::testoParlato,
};

// "CANCELLA LE PROVE" under the plot it clears, and beside it the switch of that plot between the
// frequency and the gap; on the right, room for two more beside "COPIA".
inline constexpr std::array kControlliGrafico{
    ControlDesign{
        "cancella", Kind::FlatButton, "CANCELLA LE PROVE", {120, 7260, 2895, 435}, kRosa, kGrande},
    ControlDesign{"scarto",
                  Kind::FlatButton,
                  common::kMostraScarto.didascalia,
                  {3165, 7260, 1815, 435},
                  kRosa,
                  kGrande},
    ControlDesign{"salva", Kind::FlatButton, "SALVA", {5100, 7260, 1575, 435}, kRosa, kGrande},
    ControlDesign{"stampa", Kind::FlatButton, "STAMPA", {6795, 7260, 1575, 435}, kRosa, kGrande},
    ControlDesign{"copia", Kind::FlatButton, "COPIA", {8490, 7260, 1575, 435}, kRosa, kGrande},
    ControlDesign{"chiudi", Kind::FlatButton, "CHIUDI", {10185, 7260, 1575, 435}, kRosa, kGrande},
};

inline constexpr ControlNames kNomeGrafico{kControlliGrafico};

// Keeping the run is the last thing a lesson does with the chart: its two buttons come last.
inline constexpr std::array kOrdineFuocoGrafico{
    kGrafico.controlName(), kNomeGrafico("scarto"), kNomeGrafico("cancella"), kNomeGrafico("copia"),
    kNomeGrafico("chiudi"), kNomeGrafico("salva"),  kNomeGrafico("stampa")};

inline constexpr ScreenDesign kSchermoGrafico{{"Grafico", kRosa, false, 11880, 7800},
                                              kControlliGrafico,
                                              {}};  // focus order once the chart is in

}  // namespace simulation::design
