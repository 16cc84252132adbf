// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sorgentecasuale.h"

#include <QTime>

#include <cmath>

namespace engine {

// Turns uniform values into die faces, tallies throws from two consecutive values each, and reads
// the time of day.
int facciaDado(double u) {
    return static_cast<int>(std::floor(u * 6.0)) + 1;
}

void SorgenteCasuale::lanciaCoppie(quint64 m, ConteggiCoppie& conteggi) {
    for (quint64 i = 0; i < m; ++i) {
        const int primo = facciaDado(prossimoValore());
        const int secondo = facciaDado(prossimoValore());
        // A first value of 1.0 would give face 7 and cell 36, which at() rejects with an
        // exception.
        conteggi.celle.at(ConteggiCoppie::cella(primo, secondo)) += 1;
    }
}

double OrologioDiSistema::secondiDallaMezzanotte() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace engine
