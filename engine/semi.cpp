// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/semi.h"

#include <QRandomGenerator>

#include <atomic>
#include <bit>

namespace simulation {

namespace {

std::atomic<quint64> corseDelProgramma{0};

}  // namespace

Seme mescolaSeme(float secondiDallaMezzanotte, const StatoXoshiro& entropia, quint64 corsa) {
    constexpr quint64 kAureo = 0x9E3779B97F4A7C15ULL;
    const quint64 tempo = std::bit_cast<quint32>(secondiDallaMezzanotte);
    const StatoXoshiro chiave = {entropia[0] ^ corsa, entropia[1] ^ tempo, entropia[2],
                                 entropia[3] ^ (tempo << 32)};
    StatoXoshiro mescolate;
    for (std::size_t i = 0; i < 4; ++i) {
        mescolate[i] = flussi::mescola64(chiave[i] + (i + 1) * kAureo);
    }
    // Word 0 stays a bijection of the counter, which no two runs of a program share; the others
    // take every input.
    Seme seme;
    seme.parole = {mescolate[0], flussi::mescola64(mescolate[1] + mescolate[0]),
                   mescolate[2] ^ flussi::mescola64(mescolate[0] ^ std::rotl(mescolate[1], 32)),
                   mescolate[3] ^ flussi::mescola64(mescolate[0] + mescolate[1] + mescolate[2])};
    if (seme.parole == StatoXoshiro{}) {
        seme.parole[0] = 1;  // the one state xoshiro cannot leave
    }
    return seme;
}

const StatoXoshiro& entropiaDiAvvio() {
    static const StatoXoshiro kEntropia = [] {
        StatoXoshiro e;
        for (quint64& parola : e) {
            parola = QRandomGenerator::system()->generate64();
        }
        return e;
    }();
    return kEntropia;
}

SeminatoreDiSistema::SeminatoreDiSistema(std::unique_ptr<Orologio> orologio)
    : orologio_(std::move(orologio)) {}

Seme SeminatoreDiSistema::prossimoSeme() {
    const auto secondi = static_cast<float>(orologio_->secondiDallaMezzanotte());
    return mescolaSeme(secondi, entropiaDiAvvio(), corseDelProgramma.fetch_add(1));
}

}  // namespace simulation
