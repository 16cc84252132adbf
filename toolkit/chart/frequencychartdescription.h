// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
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
    std::span<const double> frequencies;  // empty before the first throw
    QString chosen;
    std::optional<QPointF> lastPoint;  // throws and relative frequency of the chosen outcome
};

// The title, a line per outcome and the chosen outcome's last point, one to a line, in the
// words of `texts`; frequencies as per cent with one decimal at most.
QString chartDescription(const FrequencyChartTexts& texts, const DescribedChart& chart);

}  // namespace toolkit
