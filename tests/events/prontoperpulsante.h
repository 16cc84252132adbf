// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "screens/events/evento.h"

namespace support {

// A ready-made event by the object name of its button, as a test names the pupil's step.
inline const events::EventoPronto& pronto(const QString& pulsante) {
    for (const events::EventoPronto& p : events::kEventiPronti) {
        if (pulsante == QLatin1String(p.pulsante)) {
            return p;
        }
    }
    qFatal("no ready-made event %s", qPrintable(pulsante));
}

}  // namespace support
