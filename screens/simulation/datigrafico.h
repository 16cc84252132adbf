// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace simulation {

// The counts of the sums 2..12, the sum s at index s - 2.
using ConteggiSomme = std::array<quint64, 11>;

// The counts after the first `lanci` throws of a run.
struct PuntoGrafico {
    quint64 lanci = 0;
    ConteggiSomme conteggi{};
};

// What "Grafico" draws: the counts so far, how many of how many throws are done, and the counts
// recorded along the way, by growing throws.
struct DatiGrafico {
    ConteggiSomme conteggi{};
    quint64 lanciFatti = 0;
    quint64 lanciTotali = 0;
    std::vector<PuntoGrafico> punti;
};

}  // namespace simulation
