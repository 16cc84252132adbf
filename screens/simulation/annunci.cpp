// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/annunci.h"

#include "engine/statistiche.h"
#include "engine/testiparlati.h"

namespace simulation {

// Joins the number of throws, written for `locale` and then made speakable, and the mean of the
// histogram into one sentence.
QString annuncioFine(quint64 lanci, const engine::IstogrammaSomme& conteggi,
                     const QLocale& locale) {
    // The mean is written for Italian whatever `locale` is.
    return QStringLiteral("Simulazione terminata: %1 lanci, media %2")
        .arg(engine::testoParlato(locale.toString(lanci)),
             engine::testoMediaArrotondata(conteggi, 3, QLocale(QLocale::Italian, QLocale::Italy)));
}

}  // namespace simulation
