// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

#include "screens/simulation/datigrafico.h"
#include "screens/simulation/graficodesign.h"

// Counts that look like those of a real run without throwing: for each sum the expected count
// n p plus a deviation of up to about two standard deviations, fixed by n and the sum, then
// corrected so that they add up to n.
inline simulation::ConteggiSomme conteggiSintetici(quint64 n) {
    using simulation::design::kProbabilita;
    simulation::ConteggiSomme c{};
    quint64 somma = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double p = kProbabilita[i];
        const double z = 2.0 * std::sin(double(n % 9973) * 0.7 + double(i) * 2.3);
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

// The checkpoints at 1, 2, 5, 10, 20, 50, ... up to done, each with its own synthetic counts.
inline simulation::DatiGrafico datiSintetici(quint64 fatti, quint64 totali) {
    simulation::DatiGrafico d{conteggiSintetici(fatti), fatti, totali, {}};
    for (quint64 decade = 1; decade <= fatti; decade *= 10) {
        for (quint64 passo : {1, 2, 5}) {
            if (decade * passo <= fatti) {
                d.punti.push_back({decade * passo, conteggiSintetici(decade * passo)});
            }
        }
    }
    if (d.punti.empty() || d.punti.back().lanci != fatti) {
        d.punti.push_back({fatti, d.conteggi});
    }
    return d;
}
