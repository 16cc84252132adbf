// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartdescription.h"

#include <QLocale>
#include <QStringList>

#include "toolkit/chart/chartarithmetic.h"
#include "toolkit/chart/percenttext.h"

namespace toolkit {
namespace {

// A voice reads the digits after a comma as one number: one decimal at most.
QString perCent(double v, const QLocale& locale) {
    // The value is a fraction: 1/6 becomes 16.7, with the locale's decimal sign.
    return withoutZeroDecimal(locale.toString(v * 100.0, 'f', 1), locale) +
           QStringLiteral(" per cento");
}

}  // namespace

QString chartDescription(const FrequencyChartTexts& texts, const DescribedChart& chart) {
    const QLocale locale;
    QStringList lines{chart.title};
    // One index runs through names, probabilities and counts. There must be a probability for each
    // name; the counts may be fewer, and an outcome without one gets the line without a frequency.
    for (std::size_t i = 0; i < chart.outcomes.size(); ++i) {
        const QString& outcome = chart.outcomes[i];
        const QString probability = perCent(chart.probabilities[i], locale);
        // The test for 0 throws also keeps the division in perCentText from having nothing to
        // divide by. Passing the texts to one arg call fills the places in a single pass, so a
        // "%2" inside an outcome's name is not taken for a place.
        lines << (i >= chart.counts.size() || chart.throws == 0
                      ? QString::fromUtf8(texts.outcomeLineEmpty).arg(outcome, probability)
                      : QString::fromUtf8(texts.outcomeLine)
                            .arg(outcome, perCentText(chart.counts[i], chart.throws, locale),
                                 probability));
    }
    if (chart.lastPointCount && chart.throws > 0) {
        lines << QString::fromUtf8(texts.lastPointLine)
                     .arg(chart.chosen, locale.toString(chart.throws),
                          perCentText(*chart.lastPointCount, chart.throws, locale));
        if (chart.chosenIndex < chart.probabilities.size()) {
            const double p = chart.probabilities[chart.chosenIndex];
            const double band = bandHalfWidth(p, double(chart.throws));
            // Positive when the outcome came out more often than its probability: 30 in 100 throws
            // against 0.25 gives 0.05.
            const double gap = double(*chart.lastPointCount) / double(chart.throws) - p;
            lines << QString::fromUtf8(texts.gapLine)
                         .arg(chart.chosen, locale.toString(chart.throws),
                              gapSpoken(gap, band, locale), bandSpoken(band, locale));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString chartSummary(const FrequencyChartTexts& texts, const DescribedChart& chart) {
    const QLocale locale;
    const std::size_t i = chart.chosenIndex;
    // Tested before the probability is read; a chosen outcome outside the list gives an empty
    // text, without the closing hint either.
    if (i >= chart.probabilities.size()) {
        return {};
    }
    const double p = chart.probabilities[i];
    QString sentence;
    if (i >= chart.counts.size() || chart.throws == 0) {
        sentence = QString::fromUtf8(texts.summaryEmpty).arg(chart.chosen, perCent(p, locale));
    } else {
        const quint64 count = chart.counts[i];
        // This rounded quotient serves only the test against the band; the spoken percentage is
        // made from the count and the throws themselves.
        const double f = double(count) / double(chart.throws);
        const char* band = insideBand(p, chart.throws, f) ? texts.insideBand : texts.outsideBand;
        sentence = QString::fromUtf8(texts.summary)
                       .arg(locale.toString(chart.throws), chart.chosen,
                            perCentText(count, chart.throws, locale), perCent(p, locale),
                            QString::fromUtf8(band));
    }
    return sentence + u' ' + QString::fromUtf8(texts.wholeOnRequest);
}

}  // namespace toolkit
