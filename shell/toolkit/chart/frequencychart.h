// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include "shell/toolkit/chart/chartdesign.h"
#include "shell/toolkit/scalable.h"

class QChart;
class QChartView;
class QBarSet;
class QBarCategoryAxis;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace toolkit {

class ScreenWindow;

// Two plots one above the other: a bar per outcome with its probability marked on it, and the
// running relative frequency of the chosen outcome against the throws, on a logarithmic axis.
// A click on a bar, or a key, chooses the outcome: a digit names it (0 and 1 stand for 10 and 11
// where no outcome 0 or 1 exists), the arrows step to a neighbour, Home and End go to the ends.
// Ctrl + C copies both plots to the clipboard as one image.
class FrequencyChart : public QWidget, public Scalable {
    Q_OBJECT
  public:
    FrequencyChart(const FrequencyChartDesign& design, QWidget* parent);

    void setData(const ChartData& data);
    // Back to before the first throw: no bars, no line, the probabilities still marked.
    void clear();

    void choose(int outcome);
    int chosen() const { return chosen_; }

    QImage image();
    void copyToClipboard();

    void setScale(double scale) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int outcomes() const { return int(design_.probabilities.size()); }
    int outcomeFor(int key) const;
    double frequency(int index) const;
    void refreshBars();
    void refreshLine();
    void refreshDescription();

    FrequencyChartDesign design_;
    ChartData data_;
    int chosen_;

    QChartView* barsView_;
    QChart* barsChart_;
    QBarSet* barSet_;
    QLineSeries* theoryMarkers_;
    QValueAxis* barsFrequencyAxis_;

    QChartView* lineView_;
    QChart* lineChart_;
    QLineSeries* running_;
    QLineSeries* theoryLine_;
    QLogValueAxis* throwsAxis_;
    QValueAxis* lineFrequencyAxis_;
};

// Adds the chart to a built screen at its designed place, after the table's controls.
FrequencyChart* addFrequencyChart(ScreenWindow* window, const FrequencyChartDesign& design);

}  // namespace toolkit
