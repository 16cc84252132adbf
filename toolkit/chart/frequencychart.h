// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>

#include "toolkit/chart/chartdesign.h"

class QWidget;

namespace toolkit {

class ScreenWindow;

// The plugin exports this number as duedadiFrequencyChartInterface, and the program loads only a
// plugin whose number is its own. One more whenever the entry point, FrequencyChart, its design
// or its fonts change in a way that a plugin built before would read wrongly.
inline constexpr int kFrequencyChartInterface = 2;

// Two plots one above the other: a bar per outcome with its probability marked on it, and the
// running relative frequency of the chosen outcome against the throws, on a logarithmic axis.
// A click on a bar, or a key, chooses the outcome: its digits name it, typed as TypedNumber reads
// them ("1" then "2" for 12, "0" for 10 where there is no 0), the arrows step to a neighbour,
// Home and End go to the ends. A screen reader hears one sentence of it first, and can ask for
// the whole description.
// Below the bars, the lines of the last few runs against a band where 95 % of runs lie, each
// named by its number and its throws, the current one drawn over the others and stronger; or, on
// request, their gaps from the probability against the band.
// Ctrl + C copies both plots to the clipboard as one image, on white, under a title.
//
// Its code is a plugin, loaded the first time a chart is made, so that the program starts
// without loading Qt Charts.
class FrequencyChart {
  public:
    // The lines drawn at once: the current run and the last ones before it.
    static constexpr int kRuns = 5;

    virtual ~FrequencyChart() = default;

    virtual void setData(const ChartData& data) = 0;
    // Outcomes whose probabilities change with what the screen chooses: one per outcome, in
    // place of the design's.
    virtual void setProbabilities(const std::vector<double>& probabilities) = 0;
    // Back to before the first throw: no bars, no line, the probabilities still marked.
    virtual void clear() = 0;

    virtual void choose(int outcome) = 0;
    virtual int chosen() const = 0;

    // The lower plot shows the gap, frequency minus probability, against its band on a signed
    // logarithmic scale instead of the frequency itself.
    virtual void showGap(bool gap) = 0;
    virtual bool showsGap() const = 0;

    // Every outcome's frequency beside its probability and the chosen one's last point, a line
    // each, as a voice says them: what a screen reader is told on request, beyond the one
    // sentence it hears first.
    virtual QString description() const = 0;

    // Both plots as the window shows them.
    virtual QImage image() = 0;
    // Both plots on white under a title that says what they show, `scale` times as many pixels
    // each way as the chart has: what a copy, a file or a page gets.
    virtual QImage printable(double scale) = 0;
    virtual void copyToClipboard() = 0;
};

// Adds the chart to a built screen at its designed place, after the table's controls, named as
// its design. When the plugin cannot be loaded, the log says why in full, a line under the same
// name in the chart's place says why in the design's words, and the result is nullptr.
FrequencyChart* addFrequencyChart(ScreenWindow* window, const FrequencyChartDesign& design);

// The chart that `widget` is, or nullptr.
FrequencyChart* asFrequencyChart(QObject* widget);
// The widget that `chart` is, to place things beside it among its window's controls.
QWidget* widgetOf(FrequencyChart* chart);

}  // namespace toolkit

Q_DECLARE_INTERFACE(toolkit::FrequencyChart, "org.example.duedadi.FrequencyChart")
