// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sorgentexoshiro.h"

#include "engine/lanciveloci.h"

#include <bit>

namespace engine {

SorgenteXoshiro::SorgenteXoshiro() : SorgenteXoshiro(lanciveloci::lanciaBlocchi) {}

SorgenteXoshiro::SorgenteXoshiro(FormaBlocchi formaBlocchi) : formaBlocchi_(formaBlocchi) {
    semina(0.0f);
}

Seme SorgenteXoshiro::semeDa(float seme) {
    // Consecutive splitmix64 outputs are distinct, so the state cannot be all zero.
    quint64 x = std::bit_cast<quint32>(seme);
    Seme s;
    for (quint64& parola : s.parole) {
        parola = flussi::splitmix64(x);
    }
    return s;
}

void SorgenteXoshiro::semina(float seme) {
    seminaPezzo(semeDa(seme), 0);
}

void SorgenteXoshiro::seminaPezzo(const Seme& seme, quint64 pezzo) {
    StatoXoshiro s = seme.parole;
    flussi::saltaVolte(s, pezzo * kFlussi);
    for (int j = 0; j < kFlussi; ++j) {
        if (j > 0) {
            flussi::salta(s);
        }
        for (int w = 0; w < 4; ++w) {
            stato_[std::size_t(w)][std::size_t(j)] = s[std::size_t(w)];
        }
    }
    quanti_ = 0;
    prossimo_ = 0;
}

void SorgenteXoshiro::passo() {
    quanti_ = 0;
    for (int j = 0; j < kFlussi; ++j) {
        StatoXoshiro s = {stato_[0][j], stato_[1][j], stato_[2][j], stato_[3][j]};
        const quint64 uscita = flussi::prossimo(s);
        for (int w = 0; w < 4; ++w) {
            stato_[std::size_t(w)][std::size_t(j)] = s[std::size_t(w)];
        }
        const auto alto = static_cast<quint32>(uscita >> 40);
        const auto basso = static_cast<quint32>((uscita >> 8) & 0xFFFFFF);
        if (alto < kValoriAccettati && basso < kValoriAccettati) {
            valori_[std::size_t(quanti_++)] = alto;
            valori_[std::size_t(quanti_++)] = basso;
        }
    }
    prossimo_ = 0;
}

double SorgenteXoshiro::prossimoValore() {
    while (prossimo_ == quanti_) {
        passo();
    }
    return valori_[std::size_t(prossimo_++)] / double(kValoriAccettati);
}

void SorgenteXoshiro::lanciaCoppie(quint64 m, ConteggiCoppie& conteggi) {
    // The blocks start from a fresh step; the throws around them take the plain way. After an odd
    // number of single values the pairs straddle the outputs and all go the plain way.
    while (m > 0 && prossimo_ != quanti_) {
        SorgenteCasuale::lanciaCoppie(1, conteggi);
        --m;
    }
    while (prossimo_ == quanti_ && m >= quint64(lanciveloci::kLanciPerBlocco)) {
        const quint64 blocchi = m / lanciveloci::kLanciPerBlocco;
        m -= blocchi * lanciveloci::kLanciPerBlocco - formaBlocchi_(stato_, blocchi, conteggi);
    }
    SorgenteCasuale::lanciaCoppie(m, conteggi);
}

}  // namespace engine
