// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of a run's results, computed exactly from its counts: every digit shown is the
// correctly rounded one (halves up). The mean and the variance come from the integer sums
// S1 = sum of s * c and S2 = sum of s^2 * c: mean = S1 / n, standard deviation
// = sqrt(n * S2 - S1^2) / n, the population one.

#include "engine/sorgentecasuale.h"

#include <QLocale>
#include <QString>

namespace engine {

// Digits of the mean and the deviation in their boxes, and in the full form (a tooltip).
inline constexpr int kCifreMediaESqm = 8;
inline constexpr int kCifreComplete = 15;

// A count as the general form writes it: every digit, no grouping.
QString testoConteggio(quint64 conteggio, const QLocale& locale = QLocale());
// The same for the eye: from seven digits on grouped in threes by the locale's separator
// ("1.666.666.667"); six digits or fewer as the general form writes them.
QString testoConteggioLeggibile(quint64 conteggio, const QLocale& locale = QLocale());
// Three significant digits and the word for the power of a thousand ("16,7 mld", "1,67 bilioni"),
// for a box too narrow for every digit; under a million, every digit.
QString testoConteggioBreve(quint64 conteggio, const QLocale& locale = QLocale());
// c / n in the pattern #0.00000, from the integer c * 10^5 / n rounded half up.
QString testoFrequenzaRelativaEsatta(quint64 conteggio, quint64 lanci,
                                     const QLocale& locale = QLocale());
// part / whole with `cifre` places, every one written, rounded half up; empty for no whole.
QString testoQuota(quint64 parte, quint64 tutto, int cifre, const QLocale& locale = QLocale());
// With at most `cifre` significant digits, in plain decimals without trailing zeros ("7",
// "7,0012346"). A run of no throws has neither, and gives an empty text.
QString testoMedia(const IstogrammaSomme& conteggi, int cifre = kCifreMediaESqm,
                   const QLocale& locale = QLocale());
QString testoSqm(const IstogrammaSomme& conteggi, int cifre = kCifreMediaESqm,
                 const QLocale& locale = QLocale());
// With at most `decimali` places, rounded half up, trailing zeros dropped ("7,06", "7"): what a
// voice reads. Empty for no throws.
QString testoMediaArrotondata(const IstogrammaSomme& conteggi, int decimali,
                              const QLocale& locale = QLocale());
QString testoSqmArrotondato(const IstogrammaSomme& conteggi, int decimali,
                            const QLocale& locale = QLocale());
// The doubles nearest the exact values (read from their first 20 correct digits); 0 for no throws.
double valoreMedia(const IstogrammaSomme& conteggi);
double valoreSqm(const IstogrammaSomme& conteggi);

}  // namespace engine
