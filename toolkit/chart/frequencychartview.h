// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>

#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/scalable.h"

class QChart;
class QChartView;
class QBarSet;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace toolkit {

// The chart drawn by Qt Charts; only the plugin holds this code.
class FrequencyChartView : public QWidget, public FrequencyChart, public Scalable {
    Q_OBJECT
    Q_INTERFACES(toolkit::FrequencyChart)
  public:
    struct Fonts {
        QFont title;
        QFont words;  // legends and axis titles
        QFont ticks;
    };

    FrequencyChartView(const FrequencyChartDesign& design, const Fonts& fonts, QWidget* parent);

    void setData(const ChartData& data) override;
    void clear() override;
    void choose(int outcome) override;
    int chosen() const override { return chosen_; }
    QImage image() override;
    void copyToClipboard() override;
    // The session's zoom: the texts Qt Charts draws grow with the window.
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
    void applyFonts(double scale);

    FrequencyChartDesign design_;
    Fonts fonts_;  // at the design's size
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

}  // namespace toolkit

// What the loader looks up in the plugin.
extern "C" Q_DECL_EXPORT QWidget* duedadiNewFrequencyChart(
    const toolkit::FrequencyChartDesign* design, const toolkit::FrequencyChartView::Fonts* fonts,
    QWidget* parent);
