// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <span>

#include "toolkit/chart/chartdesign.h"

namespace toolkit {

// What the chart shows, as its description tells it.
struct DescribedChart {
    QString title;
    std::span<const QString> outcomes;  // their names
    std::span<const double> probabilities;
    std::span<const quint64> counts;  // one per outcome; empty before the first throw
    quint64 throws = 0;               // that the counts are of
    QString chosen;
    std::optional<quint64> lastPointCount;  // the chosen outcome's, where its line ends
    std::size_t chosenIndex = 0;            // among the outcomes
};

// The title, a line per outcome, the chosen outcome's last point and its gap from the probability
// beside the band there, one to a line, in the words of `texts`; frequencies as per cent with one
// decimal at most, rounded half up from the exact fractions of the counts.
QString chartDescription(const FrequencyChartTexts& texts, const DescribedChart& chart);

// One sentence, what a screen reader hears first of the chart: the throws, the chosen outcome's
// relative frequency beside its probability and whether it lies inside the band where 95 % of
// runs lie; then how to hear the whole description.
QString chartSummary(const FrequencyChartTexts& texts, const DescribedChart& chart);

}  // namespace toolkit
