// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "toolkit/chart/chartdesign.h"

// What every chart of frequencies has alike, whichever screen's run it follows.
namespace common {

// Five runs side by side, each told from the others and from the band behind them; a run keeps
// its colour on every chart.
inline constexpr std::array<toolkit::Rgb, 5> kColoriProve{{
    {176, 32, 64},
    {0, 90, 170},
    {0, 120, 50},
    {190, 100, 0},
    {110, 40, 150},
}};

// The switch of the lower plot between the running frequency and its gap from the probability:
// its caption says what a press shows, its description what that is, and what is said after it.
struct Vista {
    const char* didascalia;
    const char* descrizione;
    const char* detto;
};
inline constexpr Vista kMostraScarto{
    "SCARTO", "mostra in basso lo scarto tra frequenza e probabilità, con la sua fascia",
    "In basso lo scarto tra frequenza e probabilità, in scala logaritmica"};
inline constexpr Vista kMostraFrequenza{"FREQUENZA", "mostra in basso la frequenza relativa",
                                        "In basso la frequenza relativa"};

// Why a chart could not be drawn, told in its place.
inline constexpr toolkit::ChartUnavailableTexts kGraficoNonDisponibile{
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
    .otherInterface = "il file che lo disegna è di un'altra versione del programma",
};

}  // namespace common
