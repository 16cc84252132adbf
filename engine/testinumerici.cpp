// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testinumerici.h"

#include <cmath>

namespace simulation {

namespace {

// Writes doubles as plain decimal text with the locale's separator and digits, never grouped.
// Whole values go through integer formatting, others are rounded and stripped of trailing zeros,
// and relative frequencies keep exactly five decimals.
QLocale senzaRaggruppamento(const QLocale& locale) {
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

constexpr int kCifreSignificative = 15;

}  // namespace

QString testoGenerale(double valore, const QLocale& locale) {
    const QLocale l = senzaRaggruppamento(locale);
    if (!std::isfinite(valore)) {
        return l.toString(valore);
    }
    // The bound also keeps the cast within the range of qlonglong.
    if (valore == std::trunc(valore) && std::fabs(valore) <= 0x1p53) {
        // Also turns -0 into 0.
        return l.toString(static_cast<qlonglong>(valore));
    }
    // The decimal exponent after rounding: 9.9999999999999995 rounds up to 10.
    const QString scientifica = QString::number(valore, 'e', kCifreSignificative - 1);
    const int esponente = scientifica.sliced(scientifica.indexOf(u'e') + 1).toInt();
    // 1234.5 has exponent 3, so 11 decimals; exponent 15 would give -1, hence the floor at 0.
    const int decimali = std::max(0, kCifreSignificative - 1 - esponente);
    QString testo = l.toString(valore, 'f', decimali);

    const QString separatore = l.decimalPoint();
    // Without a separator the final zeros are part of the whole number and must stay.
    if (testo.contains(separatore)) {
        const QString zero = l.zeroDigit();
        while (testo.endsWith(zero)) {
            testo.chop(zero.size());
        }
        if (testo.endsWith(separatore)) {
            testo.chop(separatore.size());
        }
    }
    return testo;
}

QString testoFrequenzaRelativa(double valore, const QLocale& locale) {
    return senzaRaggruppamento(locale).toString(valore, 'f', 5);
}

}  // namespace simulation
