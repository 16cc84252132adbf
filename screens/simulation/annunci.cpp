// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/annunci.h"

namespace simulation {

QString annuncioFine(quint64 lanci, const QString& media, const QLocale& locale) {
    return QStringLiteral("Simulazione terminata: %1 lanci, media %2")
        .arg(locale.toString(lanci), media);
}

}  // namespace simulation
