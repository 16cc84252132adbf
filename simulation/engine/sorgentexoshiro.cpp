// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/engine/sorgentexoshiro.h"

#include "simulation/engine/lanciveloci.h"

#include <bit>

namespace simulation {

namespace {

quint64 splitmix64(quint64& x) {
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

SorgenteXoshiro::SorgenteXoshiro() : SorgenteXoshiro(lanciveloci::lanciaBlocchi) {}

SorgenteXoshiro::SorgenteXoshiro(FormaBlocchi formaBlocchi) : formaBlocchi_(formaBlocchi) {
    semina(0.0f);
}

void SorgenteXoshiro::semina(float seme) {
    // Consecutive splitmix64 outputs are distinct, so no stream can start all zero.
    quint64 x = std::bit_cast<quint32>(seme);
    for (int j = 0; j < kFlussi; ++j) {
        for (auto& parola : stato_) {
            parola[j] = splitmix64(x);
        }
    }
    prossimo_ = 2 * kFlussi;
}

void SorgenteXoshiro::passo() {
    auto& [s0, s1, s2, s3] = stato_;
    for (int j = 0; j < kFlussi; ++j) {
        const quint64 uscita = std::rotl(s0[j] + s3[j], 23) + s0[j];
        const quint64 spinta = s1[j] << 17;
        s2[j] ^= s0[j];
        s3[j] ^= s1[j];
        s1[j] ^= s2[j];
        s0[j] ^= s3[j];
        s2[j] ^= spinta;
        s3[j] = std::rotl(s3[j], 45);

        valori_[2 * j] = static_cast<quint32>(uscita >> 40);
        valori_[2 * j + 1] = static_cast<quint32>((uscita >> 8) & 0xFFFFFF);
    }
    prossimo_ = 0;
}

double SorgenteXoshiro::prossimoValore() {
    if (prossimo_ == 2 * kFlussi) {
        passo();
    }
    return valori_[prossimo_++] * 0x1p-24;
}

void SorgenteXoshiro::lanciaCoppie(quint64 m, IstogrammaSomme& conteggi) {
    // The blocks start from a fresh step; the throws around them take the plain way.
    // After an odd number of single values the pairs straddle the outputs and all go the plain way.
    while (m > 0 && prossimo_ != 2 * kFlussi) {
        SorgenteCasuale::lanciaCoppie(1, conteggi);
        --m;
    }
    const quint64 blocchi = m / lanciveloci::kLanciPerBlocco;
    formaBlocchi_(stato_, blocchi, conteggi);
    SorgenteCasuale::lanciaCoppie(m - blocchi * lanciveloci::kLanciPerBlocco, conteggi);
}

}  // namespace simulation
