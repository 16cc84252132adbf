// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace simulation {

// The general form, for the counts, the mean and the deviation: plain decimals with the locale's
// separator, never an exponent, no grouping. Whole values up to 2^53 show every digit; others
// are rounded to 15 significant digits and lose their trailing zeros ("1,4142135623731").
QString testoGenerale(double valore, const QLocale& locale = QLocale());

// The pattern #0.00000, for the relative frequencies ("0,16667").
QString testoFrequenzaRelativa(double valore, const QLocale& locale = QLocale());

}  // namespace simulation
