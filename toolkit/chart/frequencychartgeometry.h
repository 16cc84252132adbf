// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>
#include <span>
#include <vector>

#include "toolkit/chart/chartarithmetic.h"
#include "toolkit/chart/chartdesign.h"

class QChart;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

// Where the chart's axes, band and marks go, on the Qt Charts objects that draw them.
namespace toolkit {

// Around the plots, in pixels at the design's size.
inline constexpr int kChartMargin = 4;

// One line of the lower plot: a run's relative frequency of the chosen outcome.
struct RunLine {
    QList<QPointF> points;
    quint64 throwsTotal = 0;
    int colour = 0;
    quint64 throwsDone = 0;
    int number = 0;
    bool stopped = false;  // over before its throws in all
    bool current = false;
};

// The lines of outcome `index` in `data`: the earlier runs first, the current one last, the
// last `most` of those that have a point.
std::vector<RunLine> runLines(const ChartData& data, std::size_t index, std::size_t most);

// The bars' axis, for values up to `highest`, with two decimals.
void fitBarsAxis(QValueAxis* axis, double highest);
// The running frequency's axis around the probability and the settled part of each line, with
// as many decimals as its step needs, in at most `parts` steps.
void fitLineAxis(QValueAxis* axis, double probability, std::span<const RunLine> lines, int parts);

// The lines as gaps from `probability`, placed on `scale`.
std::vector<RunLine> gapLines(std::span<const RunLine> lines, double probability,
                              const GapScale& scale);

// The throws' axis from 1 to `end`.
void fitThrowsAxis(QLogValueAxis* axis, quint64 end);

// The band of probability p from 1 to `end` throws, exact at the lines' own throws; with `gap`,
// as the gap from p on that scale.
void fitBand(QLineSeries* top, QLineSeries* bottom, double p, quint64 end,
             std::span<const double> lineThrows, const GapScale* gap = nullptr);

// The points beyond `bottom` or `top`, moved onto that edge, where a line leaves the plot.
void markOffScale(std::span<const QPointF> points, double bottom, double top, QList<QPointF>& over,
                  QList<QPointF>& under);

// Both plot areas from the same left to the same right, whatever their labels and legends,
// each `margin` pixels from its chart's edges at least.
void alignPlotAreas(QChart* upper, QChart* lower, int margin);

}  // namespace toolkit
