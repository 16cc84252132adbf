// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartgeometry.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace toolkit {
namespace {

// Points of the band per power of ten, besides those at the lines' own points.
constexpr int kBandSteps = 20;
// The early throws swing wildly: the axis follows a line from its tenth point on.
constexpr qsizetype kSettledFrom = 9;

// Ticks are counted from the bottom of the scale, so that one falls on its lower edge. Qt Charts
// heeds anchor and interval only on an axis with dynamic ticks, so the axis must be of that type.
// With 2 decimals the label format becomes "%.2f".
void applyScale(QValueAxis* axis, const FrequencyScale& scale, int decimals) {
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    axis->setTickAnchor(scale.bottom);
    axis->setTickInterval(scale.step);
    axis->setRange(scale.bottom, scale.top);
}

}  // namespace

std::vector<RunLine> runLines(const ChartData& data, std::size_t index, std::size_t most) {
    const auto lineOf = [index](const std::vector<ChartCheckpoint>& checkpoints, quint64 done,
                                const std::vector<quint64>* counts) {
        // A checkpoint without the chosen outcome's count is passed over, as one of 0 throws.
        std::vector<quint64> throws;
        // One entry per checkpoint, even for those passed over, so that the indices linePoints
        // returns fit the checkpoints too.
        throws.reserve(checkpoints.size());
        for (const ChartCheckpoint& c : checkpoints) {
            throws.push_back(index < c.counts.size() ? c.throws : 0);
        }
        const LinePoints kept = linePoints(throws, done);
        QList<QPointF> points;
        for (const std::size_t i : kept.checkpoints) {
            const ChartCheckpoint& c = checkpoints[i];
            points.append({double(c.throws), double(c.counts[index]) / double(c.throws)});
        }
        // The current run may have gone on since its last checkpoint, so its line is carried to
        // the present from the live counts: 26 hits in 130 throws add the point (130, 0.2).
        // Earlier runs pass no counts, as their last checkpoint is already at their end.
        if (counts && kept.endsWithDone && index < counts->size()) {
            points.append({double(done), double((*counts)[index]) / double(done)});
        }
        return points;
    };
    std::vector<RunLine> all;
    for (const ChartRun& run : data.earlierRuns) {
        all.push_back({.points = lineOf(run.checkpoints, run.throwsDone, nullptr),
                       .throwsTotal = run.throwsTotal,
                       .colour = run.colour,
                       .throwsDone = run.throwsDone,
                       .number = run.number,
                       .stopped = run.throwsDone < run.throwsTotal});
    }
    // Before the first throw the current run has no line. Otherwise it goes in last, which keeps
    // it from being dropped below.
    if (data.throwsDone > 0) {
        all.push_back({.points = lineOf(data.checkpoints, data.throwsDone, &data.counts),
                       .throwsTotal = std::max(data.throwsTotal, data.throwsDone),
                       .colour = data.colour,
                       .throwsDone = data.throwsDone,
                       .number = data.number,
                       .stopped = !data.running && data.throwsDone < data.throwsTotal,
                       .current = true});
    }
    // Lines without a point go before the count is taken, so they use up none of the places. Of 7
    // left with `most` at 5, the first 2, the oldest, are dropped.
    std::erase_if(all, [](const RunLine& l) { return l.points.isEmpty(); });
    if (all.size() > most) {
        all.erase(all.begin(), all.end() - qsizetype(most));
    }
    return all;
}

void fitBarsAxis(QValueAxis* axis, double highest) {
    applyScale(axis, barsScale(highest), 2);
}

void fitLineAxis(QValueAxis* axis, double probability, std::span<const RunLine> lines, int parts) {
    // Starting from the probability keeps it on the axis even when the settled points all lie to
    // one side of it.
    double lowest = probability;
    double highest = probability;
    for (const RunLine& line : lines) {
        // A line of fewer than ten points counts by its last point alone: with 4 points, k starts
        // at 3. Each line needs at least one point, which runLines sees to.
        for (qsizetype k = std::min(kSettledFrom, line.points.size() - 1); k < line.points.size();
             ++k) {
            lowest = std::min(lowest, line.points[k].y());
            highest = std::max(highest, line.points[k].y());
        }
    }
    const FrequencyScale scale = scaleAround(lowest, highest, parts);
    // A step of 0.001 needs 3 decimals; the small subtraction keeps a rounding error in the
    // logarithm from lifting that to 4. Coarser steps still get 2.
    applyScale(axis, scale, std::max(2, int(std::ceil(-std::log10(scale.step) - 1e-9))));
}

// The range starts at 1 because a logarithmic axis has no place for 0.
void fitThrowsAxis(QLogValueAxis* axis, quint64 end) {
    const ThrowsAxis fit = throwsAxis(end);
    axis->setBase(fit.base);
    axis->setMinorTickCount(fit.minorTicks);
    axis->setRange(1.0, double(end));
}

void fitBand(QLineSeries* top, QLineSeries* bottom, double p, quint64 end,
             std::span<const double> lineThrows, const GapScale* gap) {
    const std::vector<double> at = bandThrows(end, kBandSteps, lineThrows);
    QList<QPointF> upper;
    QList<QPointF> lower;
    upper.reserve(qsizetype(at.size()));
    lower.reserve(qsizetype(at.size()));
    // A frequency stays within 0 and 1, and so its gap within -p and 1 - p.
    const auto place = [p, gap](double frequency) {
        return gap ? gap->toPlot(frequency - p) : frequency;
    };
    for (const double k : at) {
        const double half = bandHalfWidth(p, k);
        // The limit is applied to the frequency before it is turned into a gap. With p 0.1 and a
        // half-width of 0.3 the edges are 0.4 and 0, or gaps of 0.3 and -0.1.
        upper.append({k, place(std::min(1.0, p + half))});
        lower.append({k, place(std::max(0.0, p - half))});
    }
    top->replace(upper);
    bottom->replace(lower);
}

std::vector<RunLine> gapLines(std::span<const RunLine> lines, double probability,
                              const GapScale& scale) {
    // Works on a copy, so the caller's lines keep their frequencies.
    std::vector<RunLine> gaps(lines.begin(), lines.end());
    for (RunLine& line : gaps) {
        for (QPointF& point : line.points) {
            point.setY(scale.toPlot(point.y() - probability));
        }
    }
    return gaps;
}

// Adds to both lists without emptying them, so the marks of several lines can be gathered in turn.
// A point exactly on an edge gets no mark.
void markOffScale(std::span<const QPointF> points, double bottom, double top, QList<QPointF>& over,
                  QList<QPointF>& under) {
    for (const QPointF& p : points) {
        if (p.y() > top) {
            over.append({p.x(), top});
        } else if (p.y() < bottom) {
            under.append({p.x(), bottom});
        }
    }
}

void alignPlotAreas(QChart* upper, QChart* lower, int margin) {
    const std::array charts{upper, lower};
    const auto layOut = [&charts] {
        for (QChart* chart : charts) {
            chart->layout()->activate();
        }
    };
    // Pending layout is done first, since the plot areas read below would otherwise be out of
    // date.
    layOut();
    std::array<double, 2> left{};
    std::array<double, 2> right{};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const QRectF area = charts[i]->plotArea();
        const QMargins margins = charts[i]->margins();
        // What labels and titles take up, without the margin now set, so that calling this again
        // does not add up earlier corrections.
        left[i] = area.left() - margins.left();
        right[i] = charts[i]->size().width() - area.right() - margins.right();
    }
    const double widestLeft = std::max(left[0], left[1]);
    const double widestRight = std::max(right[0], right[1]);
    bool moved = false;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        QMargins margins = charts[i]->margins();
        // The chart with the narrower labels gets the difference as margin. With labels of 40 and
        // 55 pixels and a margin of 4, the margins become 19 and 4, and both plots start at 59.
        margins.setLeft(margin + int(std::lround(widestLeft - left[i])));
        margins.setRight(margin + int(std::lround(widestRight - right[i])));
        if (margins != charts[i]->margins()) {
            charts[i]->setMargins(margins);
            moved = true;
        }
    }
    // Laid out again so that the caller finds the aligned plot areas at once; when no margin
    // changed, the first layout still holds.
    if (moved) {
        layOut();
    }
}

}  // namespace toolkit
