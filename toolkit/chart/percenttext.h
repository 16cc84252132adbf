// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace toolkit {

// A number of one decimal without its decimal where that is a zero: "30", not "30,0".
inline QString withoutZeroDecimal(QString digits, const QLocale& locale) {
    const QString zero = locale.decimalPoint() + locale.zeroDigit();
    if (digits.endsWith(zero)) {
        digits.chop(zero.size());
    }
    return digits;
}

// `part` of `whole` as per cent with at most one decimal, rounded half up from the exact
// fraction (as the boxes round their digits), without a trailing zero decimal: "18,6 per cento",
// "30 per cento". A voice reads the digits after a comma as one number, so one is all it gets.
inline QString perCentText(quint64 part, quint64 whole, const QLocale& locale) {
    __extension__ typedef unsigned __int128 Wide;
    const quint64 tenths =
        whole == 0 ? 0 : quint64((Wide(2000) * part + whole) / (Wide(2) * whole));
    QString text = locale.toString(tenths / 10);
    if (tenths % 10 != 0) {
        text += locale.decimalPoint() + locale.toString(tenths % 10);
    }
    return text + QStringLiteral(" per cento");
}

}  // namespace toolkit
