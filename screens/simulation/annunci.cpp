// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/annunci.h"

#include "engine/testiparlati.h"

namespace simulation {

QString annuncioFine(quint64 lanci, const QString& media, const QLocale& locale) {
    bool letta = false;
    const double valore = locale.toDouble(media, &letta);
    return QStringLiteral("Simulazione terminata: %1 lanci, media %2")
        .arg(locale.toString(lanci), letta ? engine::decimaleParlato(valore) : media);
}

}  // namespace simulation
