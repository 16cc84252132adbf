// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a run of n throws must count, worked out apart from the run: its seed's pieces thrown one
// after another with the plain loop.

#include "engine/esecuzione.h"
#include "engine/sorgentexoshiro.h"

#include <algorithm>
#include <numeric>

namespace engine {

inline const Seme kSemeDiProva{
    {0x0123456789abcdefULL, 0x0fedcba987654321ULL, 0x5555aaaa5555aaaaULL, 3}};

inline quint64 totale(const ConteggiCoppie& conteggi) {
    return std::accumulate(conteggi.celle.begin(), conteggi.celle.end(), quint64(0));
}

// Piece by piece with the plain loop, as the run defines its throws.
inline ConteggiCoppie pezzoPerPezzo(const Seme& seme, quint64 n) {
    ConteggiCoppie conteggi{};
    for (quint64 p = 0; p * Esecuzione::kLanciPerPezzo < n; ++p) {
        SorgenteXoshiro sorgente;
        sorgente.seminaPezzo(seme, p);
        sorgente.SorgenteCasuale::lanciaCoppie(
            std::min(Esecuzione::kLanciPerPezzo, n - p * Esecuzione::kLanciPerPezzo), conteggi);
    }
    return conteggi;
}

}  // namespace engine
