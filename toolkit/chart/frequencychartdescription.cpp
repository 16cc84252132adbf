// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartdescription.h"

#include <QLocale>
#include <QStringList>

namespace toolkit {
namespace {

// A voice reads the digits after a comma as one number: one decimal at most.
QString perCent(double v, const QLocale& locale) {
    QString t = locale.toString(v * 100.0, 'f', 1);
    if (t.endsWith(locale.decimalPoint() + locale.zeroDigit())) {
        t.chop(locale.decimalPoint().size() + locale.zeroDigit().size());
    }
    return t + QStringLiteral(" per cento");
}

}  // namespace

QString chartDescription(const FrequencyChartTexts& texts, const DescribedChart& chart) {
    const QLocale locale;
    QStringList lines{chart.title};
    for (std::size_t i = 0; i < chart.outcomes.size(); ++i) {
        const QString& outcome = chart.outcomes[i];
        const QString probability = perCent(chart.probabilities[i], locale);
        lines << (chart.frequencies.empty()
                      ? QString::fromUtf8(texts.outcomeLineEmpty).arg(outcome, probability)
                      : QString::fromUtf8(texts.outcomeLine)
                            .arg(outcome, perCent(chart.frequencies[i], locale), probability));
    }
    if (chart.lastPoint) {
        lines << QString::fromUtf8(texts.lastPointLine)
                     .arg(chart.chosen, locale.toString(quint64(chart.lastPoint->x())),
                          perCent(chart.lastPoint->y(), locale));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace toolkit
