// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/risultatilanci.h"
#include "screens/simulation/graficodesign.h"

namespace sintetici {

// The counts of the sums 2..12, the sum s at index s - 2: how a test writes a run down.
using ConteggiSomme = std::array<quint64, 11>;

// Such counts as a run's 36 cells: each sum's throws all on one of its pairs, a run that can
// happen, and all that a chart of the sums reads of it.
inline engine::ConteggiCoppie celleDelleSomme(const ConteggiSomme& somme) {
    engine::ConteggiCoppie c;
    for (int s = 2; s <= 12; ++s) {
        const int primo = std::max(1, s - engine::ConteggiCoppie::kFacce);
        c.aggiungi(primo, s - primo, somme[std::size_t(s - 2)]);
    }
    return c;
}

struct PuntoSomme {
    quint64 lanci = 0;
    ConteggiSomme conteggi{};
};

struct CorsaSomme {
    ConteggiSomme conteggi{};
    quint64 lanciFatti = 0;
    quint64 lanciTotali = 0;
    std::vector<PuntoSomme> punti;

    // NOLINTNEXTLINE(google-explicit-constructor): a run written down is a run.
    operator engine::RisultatiLanci() const {
        engine::RisultatiLanci r{celleDelleSomme(conteggi), lanciFatti, lanciTotali, {}};
        for (const PuntoSomme& p : punti) {
            r.punti.push_back({p.lanci, celleDelleSomme(p.conteggi)});
        }
        return r;
    }
};

}  // namespace sintetici

// Counts that look like those of a real run without throwing: for each sum the expected count
// n p plus a deviation of up to about two standard deviations, fixed by n, the sum and the seed,
// then corrected so that they add up to n.
// With `lente`, the deviation wanders slowly with the decades instead, as a real run's does
// from one checkpoint to the next.
inline sintetici::ConteggiSomme conteggiSintetici(quint64 n, quint64 seme = 0, bool lente = false) {
    using simulation::design::kProbabilita;
    sintetici::ConteggiSomme c{};
    quint64 somma = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double p = kProbabilita[i];
        const double fase =
            lente ? std::log10(double(std::max<quint64>(n, 1))) * 1.3 : double(n % 9973) * 0.7;
        const double z =
            (lente ? 1.2 : 2.0) * std::sin(fase + double(i) * 2.3 + double(seme) * 1.9);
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
// that two runs of the same n differ; `lente` as above.
inline sintetici::CorsaSomme datiSintetici(quint64 fatti, quint64 totali, quint64 seme = 0,
                                           bool lente = false) {
    sintetici::CorsaSomme d{conteggiSintetici(fatti, seme, lente), fatti, totali, {}};
    for (quint64 lanci : puntiSintetici(fatti)) {
        d.punti.push_back({lanci, conteggiSintetici(lanci, seme, lente)});
    }
    if (d.punti.empty() || d.punti.back().lanci != fatti) {
        d.punti.push_back({fatti, d.conteggi});
    } else {
        d.punti.back().conteggi = d.conteggi;
    }
    return d;
}
