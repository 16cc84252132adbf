// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/simulation/datigrafico.h"
#include "screens/simulation/graficodesign.h"

// Counts that look like those of a real run without throwing: for each sum the expected count
// n p plus a deviation of up to about two standard deviations, fixed by n, the sum and the seed,
// then corrected so that they add up to n.
inline simulation::ConteggiSomme conteggiSintetici(quint64 n, quint64 seme = 0) {
    using simulation::design::kProbabilita;
    simulation::ConteggiSomme c{};
    quint64 somma = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double p = kProbabilita[i];
        const double z =
            2.0 * std::sin(double(n % 9973) * 0.7 + double(i) * 2.3 + double(seme) * 1.9);
        const double atteso = double(n) * p + z * std::sqrt(double(n) * p * (1.0 - p));
        c[i] = quint64(std::max(0.0, std::round(atteso)));
        somma += c[i];
    }
    while (somma > n) {
        --*std::max_element(c.begin(), c.end());
        --somma;
    }
    c[5] += n - somma;
    return c;
}

// Where a run records its checkpoints: every count up to 9, then ten to a decade.
inline std::vector<quint64> puntiSintetici(quint64 fino) {
    std::vector<quint64> lanci;
    for (quint64 k = 1; k < 10 && k <= fino; ++k) {
        lanci.push_back(k);
    }
    for (quint64 decade = 1; decade <= fino / 10; decade *= 10) {
        for (quint64 passo : {10, 12, 15, 20, 25, 30, 40, 50, 60, 80}) {
            if (decade * passo <= fino) {
                lanci.push_back(decade * passo);
            }
        }
    }
    return lanci;
}

// The checkpoints up to done, each with its own synthetic counts; `seme` moves every count, so
// that two runs of the same n differ.
inline simulation::DatiGrafico datiSintetici(quint64 fatti, quint64 totali, quint64 seme = 0) {
    simulation::DatiGrafico d{conteggiSintetici(fatti, seme), fatti, totali, {}};
    for (quint64 lanci : puntiSintetici(fatti)) {
        d.punti.push_back({lanci, conteggiSintetici(lanci, seme)});
    }
    if (d.punti.empty() || d.punti.back().lanci != fatti) {
        d.punti.push_back({fatti, d.conteggi});
    } else {
        d.punti.back().conteggi = d.conteggi;
    }
    return d;
}
