// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "engine/testiparlati.h"
#include "screens/common/graficodesign.h"
#include "screens/events/eventidesign.h"
#include "toolkit/chart/chartdesign.h"

// The look of "Grafico degli eventi": the chart of the simulation screen over the four events of
// "Eventi", in that screen's colours, its buttons below; every text black and 12 points.
namespace events::design {

// The outcomes of the chart, 1 to 4: the two events and what they make together.
inline constexpr std::array<const char*, 4> kEventiDelGrafico{"A", "B", "A e B", "A o B"};
// The chart numbers its outcomes from here, so an index into the array above is the outcome less
// this: outcome 3 gives index 2, "A e B". GraficoEvento does that subtraction on the chart's
// chosen() and then indexes the events of quattro() too, so the two orders must stay the same.
inline constexpr int kGraficoA = 1;

// Until the screen says which pairs each event holds.
inline constexpr std::array<double, kEventiDelGrafico.size()> kNessunaProbabilita{};

// The probabilities start at zero and are replaced when GraficoEvento::disegna calls
// setProbabilities, before it hands over the data. The chart ends at 120 + 11640 = 11760 across
// and 120 + 6960 = 7080 down, which leaves the strip beneath for the buttons.
inline constexpr FrequencyChartDesign kGraficoEventi{
    .name = "grafico",
    .place = {120, 120, 11640, 6960},
    .accessibleName = "grafico delle frequenze degli eventi",
    .background = kSfondo,
    .plotArea = kBianco,
    .bars = {140, 200, 140},
    .chosenBar = {0, 110, 60},
    .theory = {0, 0, 128},
    .band = {200, 210, 240},
    .text = {0, 0, 0},
    .runs = common::kColoriProve,
    .titleFont = kTesto,
    .textFont = kTesto,
    .tickFont = kTesto,
    .firstOutcome = kGraficoA,
    .probabilities = kNessunaProbabilita,
    .chosenOutcome = kGraficoA,
    .outcomeNames = kEventiDelGrafico,
    .theoryMarksAlone = true,
    .texts =
        {
            .title = "%1 lanci su %2",
            .emptyTitle = "nessun lancio",
            .bars = "frequenza relativa",
            .theory = "probabilità teorica",
            .outcomeAxis = "evento",
            .frequencyAxis = "frequenza relativa",
            .chosenBar = "evento %1",
            .lineTitle = "legge dei grandi numeri: l'evento %1",
            .lineSeries = "frequenza di %1",
            .throwsAxis = "numero di lanci",
            .band = "95 % delle prove",
            .offScale = "fuori scala",
            .runLine = "prova %1: %2 lanci",
            .stoppedRunLine = "prova %1: fermata a %2 lanci",
            .gapTitle = "legge dei grandi numeri: lo scarto dell'evento %1",
            .gapSeries = "scarto di %1",
            .copyTitle = "Eventi di due dadi: %1 lanci, evento %2, %3",
            .copyTitleEmpty = "Eventi di due dadi: nessun lancio, evento %1, %2",
            .outcomeLine = "evento %1: frequenza relativa %2, probabilità teorica %3",
            .outcomeLineEmpty = "evento %1: probabilità teorica %2",
            .lastPointLine = "evento %1 dopo %2 lanci: frequenza relativa %3",
            .gapLine = "evento %1 dopo %2 lanci: scarto dalla probabilità %3, fascia del 95 per "
                       "cento %4",
            .summary = "%1 lanci, evento %2: %3, in teoria %4, %5.",
            .summaryEmpty = "nessun lancio, evento %1: in teoria %2.",
            .insideBand = "dentro la fascia del 95 per cento delle prove",
            .outsideBand = "fuori dalla fascia del 95 per cento delle prove",
            .wholeOnRequest = "Invio: tutti i dati del grafico.",
            .unavailable = common::kGraficoNonDisponibile,
        },
    .spoken = &engine::testoParlato,
};

// The short names are what kNomeGraficoEventi is asked for, in the focus order below and in
// GraficoEvento::build, so a name changed here must change there as well. The last button ends at
// 10185 + 1575 = 11760, level with the right edge of the chart.
inline constexpr std::array kControlliGraficoEventi{
    pulsante("cancella", "CANCELLA LE PROVE", {120, 7260, 2895, 435}),
    pulsante("scarto", common::kMostraScarto.didascalia, {3165, 7260, 1815, 435}),
    pulsante("copia", "COPIA", {8490, 7260, 1575, 435}),
    pulsante("chiudi", "CHIUDI", {10185, 7260, 1575, 435}),
};

// Turns a button's short name into its control name by way of the array above.
inline constexpr ControlNames kNomeGraficoEventi{kControlliGraficoEventi};

// The chart comes first, then "scarto" ahead of "cancella", although "cancella" stands further
// left: the keyboard order is not the order on the screen.
inline constexpr std::array kOrdineFuocoGraficoEventi{
    kGraficoEventi.controlName(), kNomeGraficoEventi("scarto"), kNomeGraficoEventi("cancella"),
    kNomeGraficoEventi("copia"), kNomeGraficoEventi("chiudi")};

// The list of buttons does not hold the chart, so the order that includes it is passed separately
// to costruisci in GraficoEvento::build. The width of 11880 leaves 120 to the right of the chart,
// as on its left.
inline constexpr ScreenDesign kSchermoGraficoEventi{
    {"Grafico degli eventi", kSfondo, false, 11880, 7800},
    kControlliGraficoEventi,
    {}};  // focus order once the chart is in

}  // namespace events::design
