// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <optional>

#include "toolkit/chart/frequencychart.h"
#include "toolkit/chart/frequencychartgeometry.h"
#include "toolkit/layout/scalable.h"
#include "toolkit/widgets/typednumber.h"

class QAreaSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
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
    void setProbabilities(const std::vector<double>& probabilities) override;
    void clear() override;
    void choose(int outcome) override;
    int chosen() const override { return chosen_; }
    void showGap(bool gap) override;
    bool showsGap() const override { return gap_; }
    QString description() const override { return description_; }
    QImage image() override;
    QImage printable(double scale) override;
    void copyToClipboard() override;
    // The session's zoom: the texts Qt Charts draws grow with the window.
    void setScale(double scale) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int outcomes() const { return int(design_.probabilities.size()); }
    int outcomeFor(int key);
    QString outcomeName(int outcome) const;
    double frequency(int index) const;
    std::vector<RunLine> lines() const;
    void refreshBars();
    void refreshLine();
    void refreshDescription();
    // How many labels one above another the lower plot's height holds whole.
    int lineLabelsThatFit() const;
    // Every entry of the lower legend drawn: the lower plot grows into the upper one's room when
    // its entries are more than its height holds.
    void keepLegendWhole();
    void applyFonts(double scale);
    // Both plot areas from the same left to the same right, whatever their labels and legends.
    void alignPlots();
    void scheduleAlignment();
    QString copyTitle() const;

    FrequencyChartDesign design_;
    std::vector<double> probabilities_;  // one per outcome
    Fonts fonts_;                        // at the design's size
    ChartData data_;
    int chosen_;
    TypedNumber typed_;
    QString description_;  // the whole one, as spoken
    double scale_ = 1.0;
    bool aligning_ = false;
    bool alignmentDue_ = false;
    bool gap_ = false;
    int lineLabels_ = 0;  // that fitted when the lower plot was last drawn
    // A label's height in the font it was last measured in: the lower plot is drawn again at
    // every update of a run, its font changes only with the zoom.
    mutable std::optional<QFont> measuredFont_;
    mutable double measuredHeight_ = 0.0;

    QChartView* barsView_;
    QChart* barsChart_;
    QBarSet* barSet_;     // every outcome but the chosen one
    QBarSet* chosenSet_;  // the chosen one alone, in its own colour and legend entry
    QLineSeries* theoryMarkers_;
    QScatterSeries* theoryMarks_ = nullptr;  // in the markers' place, when they stand alone
    QValueAxis* barsFrequencyAxis_;

    QChartView* lineView_;
    QChart* lineChart_;
    QAreaSeries* band_;
    QLineSeries* bandTop_;
    QLineSeries* bandBottom_;
    QLineSeries* theoryLine_;
    std::array<QLineSeries*, kRuns> runs_{};
    QScatterSeries* above_;  // where a line leaves the plot by its top
    QScatterSeries* below_;  // and by its bottom
    QLogValueAxis* throwsAxis_;
    QValueAxis* lineFrequencyAxis_;
    QCategoryAxis* gapAxis_;  // in the frequency axis' place while the gap is shown
};

}  // namespace toolkit

// What the loader looks up in the plugin: the interface it was built for, read before anything
// in it is called, and the chart's maker.
// NOLINTNEXTLINE(readability-identifier-naming): a C name, looked up by the loader
extern "C" Q_DECL_EXPORT const int duedadiFrequencyChartInterface;
extern "C" Q_DECL_EXPORT QWidget* duedadiNewFrequencyChart(
    const toolkit::FrequencyChartDesign* design, const toolkit::FrequencyChartView::Fonts* fonts,
    QWidget* parent);
