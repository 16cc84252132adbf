// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartview.h"

#include <QAccessibleWidget>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "toolkit/layout/colour.h"

namespace toolkit {
namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A screen reader hears the chart as a chart, its data in the description.
QAccessibleInterface* chartRole(const QString& className, QObject* object) {
    if (className != QLatin1String(FrequencyChartView::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Chart);
}

void installChartRole() {
    static const bool kInstalled = [] {
        QAccessible::installFactory(chartRole);
        return true;
    }();
    (void)kInstalled;
}

// Ticks at round steps from 0, a little room above the highest value, never beyond 1.
void fitFrequencies(QValueAxis* axis, double highest) {
    const double step = highest <= 0.2 ? 0.05 : highest <= 0.45 ? 0.1 : 0.2;
    const double top = std::min(1.0, std::ceil(highest * 1.05 / step) * step);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setRange(0.0, std::max(top, step));
}

QChart* newChart(const FrequencyChartDesign& design) {
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setBackgroundBrush(toQColor(design.background, Qt::white));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(toQColor(design.plotArea, Qt::white));
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);
    // The window is small: every pixel goes to the plots.
    chart->setMargins(QMargins(2, 0, 2, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QValueAxis* newFrequencyAxis(const FrequencyChartDesign& design) {
    auto* axis = new QValueAxis;
    axis->setTitleText(text(design.texts.frequencyAxis));
    axis->setLabelFormat(QStringLiteral("%.2f"));
    axis->setTickType(QValueAxis::TicksDynamic);
    fitFrequencies(axis, 0.0);
    return axis;
}

QChartView* newView(QChart* chart, const char* name, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    // Keys go to the chart as a whole, which chooses the outcome.
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

}  // namespace

FrequencyChartView::FrequencyChartView(const FrequencyChartDesign& design, const Fonts& fonts,
                                       QWidget* parent)
    : QWidget(parent), design_(design), fonts_(fonts), chosen_(design.chosenOutcome) {
    installChartRole();
    setFocusPolicy(Qt::StrongFocus);
    const QColor barColour = toQColor(design.bars, Qt::gray);
    const QColor theoryColour = toQColor(design.theory, Qt::black);

    barsChart_ = newChart(design);
    barSet_ = new QBarSet(text(design.texts.bars));
    barSet_->setColor(barColour);
    barSet_->setBorderColor(barColour.darker(130));
    barSet_->setSelectedColor(barColour.darker(160));
    auto* bars = new QBarSeries;
    bars->setName(text(design.texts.bars));
    bars->setBarWidth(0.7);
    bars->append(barSet_);
    theoryMarkers_ = new QLineSeries;
    theoryMarkers_->setName(text(design.texts.theory));
    theoryMarkers_->setPen(QPen(theoryColour, 2));
    theoryMarkers_->setPointsVisible(true);
    theoryMarkers_->setMarkerSize(7);
    auto* outcomeAxis = new QBarCategoryAxis;
    outcomeAxis->setTitleText(text(design.texts.outcomeAxis));
    QStringList categories;
    for (int i = 0; i < outcomes(); ++i) {
        categories << QString::number(design.firstOutcome + i);
        barSet_->append(0.0);
        theoryMarkers_->append(i, design.probabilities[std::size_t(i)]);
    }
    outcomeAxis->append(categories);
    barsFrequencyAxis_ = newFrequencyAxis(design);
    barsChart_->addSeries(bars);
    barsChart_->addSeries(theoryMarkers_);
    barsChart_->addAxis(outcomeAxis, Qt::AlignBottom);
    barsChart_->addAxis(barsFrequencyAxis_, Qt::AlignLeft);
    for (QAbstractSeries* s : barsChart_->series()) {
        s->attachAxis(outcomeAxis);
        s->attachAxis(barsFrequencyAxis_);
    }
    connect(barSet_, &QBarSet::clicked, this,
            [this](int index) { choose(design_.firstOutcome + index); });
    connect(theoryMarkers_, &QLineSeries::clicked, this, [this](const QPointF& point) {
        choose(design_.firstOutcome + int(std::lround(point.x())));
    });

    lineChart_ = newChart(design);
    running_ = new QLineSeries;
    running_->setPen(QPen(toQColor(design.line, Qt::blue), 2));
    running_->setPointsVisible(true);
    running_->setMarkerSize(5);
    theoryLine_ = new QLineSeries;
    theoryLine_->setName(text(design.texts.theory));
    theoryLine_->setPen(QPen(theoryColour, 2, Qt::DashLine));
    throwsAxis_ = new QLogValueAxis;
    throwsAxis_->setBase(10.0);
    throwsAxis_->setTitleText(text(design.texts.throwsAxis));
    throwsAxis_->setLabelFormat(QStringLiteral("%.0f"));
    lineFrequencyAxis_ = newFrequencyAxis(design);
    lineChart_->addSeries(running_);
    lineChart_->addSeries(theoryLine_);
    lineChart_->addAxis(throwsAxis_, Qt::AlignBottom);
    lineChart_->addAxis(lineFrequencyAxis_, Qt::AlignLeft);
    for (QAbstractSeries* s : lineChart_->series()) {
        s->attachAxis(throwsAxis_);
        s->attachAxis(lineFrequencyAxis_);
    }

    barsView_ = newView(barsChart_, "frequenze", this);
    lineView_ = newView(lineChart_, "legge", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barsView_, 1);
    layout->addWidget(lineView_, 1);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &FrequencyChartView::copyToClipboard);

    applyFonts(1.0);
    clear();
    choose(chosen_);
}

void FrequencyChartView::setScale(double scale) {
    applyFonts(scale);
}

// The faces come by pixel size, as every designed font does, so that they scale as the rest.
void FrequencyChartView::applyFonts(double scale) {
    const auto scaled = [scale](QFont font) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
        }
        return font;
    };
    const QFont title = scaled(fonts_.title);
    const QFont words = scaled(fonts_.words);
    const QFont ticks = scaled(fonts_.ticks);
    for (QChart* chart : {barsChart_, lineChart_}) {
        chart->setTitleFont(title);
        chart->legend()->setFont(words);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setTitleFont(words);
            axis->setLabelsFont(ticks);
        }
    }
}

void FrequencyChartView::setData(const ChartData& data) {
    data_ = data;
    data_.counts.resize(std::size_t(outcomes()));
    refreshBars();
    refreshLine();
    refreshDescription();
}

void FrequencyChartView::clear() {
    setData({});
}

void FrequencyChartView::choose(int outcome) {
    if (outcome < design_.firstOutcome || outcome >= design_.firstOutcome + outcomes()) {
        return;
    }
    chosen_ = outcome;
    barSet_->deselectAllBars();
    barSet_->selectBar(outcome - design_.firstOutcome);
    refreshLine();
    refreshDescription();
}

QImage FrequencyChartView::image() {
    return grab().toImage();
}

void FrequencyChartView::copyToClipboard() {
    QGuiApplication::clipboard()->setImage(image());
}

void FrequencyChartView::keyPressEvent(QKeyEvent* event) {
    const int index = chosen_ - design_.firstOutcome;
    int outcome = -1;
    switch (event->key()) {
        case Qt::Key_Left:
            outcome = chosen_ - (index > 0 ? 1 : 0);
            break;
        case Qt::Key_Right:
            outcome = chosen_ + (index + 1 < outcomes() ? 1 : 0);
            break;
        case Qt::Key_Home:
            outcome = design_.firstOutcome;
            break;
        case Qt::Key_End:
            outcome = design_.firstOutcome + outcomes() - 1;
            break;
        default:
            outcome = outcomeFor(event->key());
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier).toInt() == 0;
    if (outcome < 0 || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    choose(outcome);
}

// A digit names its outcome; where there is none, it stands for the outcome ten above it.
int FrequencyChartView::outcomeFor(int key) const {
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        return -1;
    }
    const auto exists = [this](int o) {
        return o >= design_.firstOutcome && o < design_.firstOutcome + outcomes();
    };
    const int digit = key - Qt::Key_0;
    if (exists(digit)) {
        return digit;
    }
    return exists(digit + 10) ? digit + 10 : -1;
}

double FrequencyChartView::frequency(int index) const {
    if (data_.throwsDone == 0) {
        return 0.0;
    }
    return double(data_.counts[std::size_t(index)]) / double(data_.throwsDone);
}

void FrequencyChartView::refreshBars() {
    const QLocale locale;
    double highest = 0.0;
    for (int i = 0; i < outcomes(); ++i) {
        const double f = frequency(i);
        barSet_->replace(i, f);
        highest = std::max({highest, f, design_.probabilities[std::size_t(i)]});
    }
    fitFrequencies(barsFrequencyAxis_, highest);
    barsChart_->setTitle(
        data_.throwsDone == 0
            ? text(design_.texts.emptyTitle)
            : text(design_.texts.title)
                  .arg(locale.toString(data_.throwsDone),
                       locale.toString(std::max(data_.throwsTotal, data_.throwsDone))));
}

void FrequencyChartView::refreshLine() {
    const std::size_t index = std::size_t(chosen_ - design_.firstOutcome);
    const double probability = design_.probabilities[index];
    const QString outcome = QString::number(chosen_);
    lineChart_->setTitle(text(design_.texts.lineTitle).arg(outcome));
    running_->setName(text(design_.texts.lineSeries).arg(outcome));

    QList<QPointF> points;
    double highest = probability;
    const auto add = [&](quint64 throws, quint64 count) {
        const double f = double(count) / double(throws);
        points.append({double(throws), f});
        highest = std::max(highest, f);
    };
    quint64 last = 0;
    for (const ChartCheckpoint& c : data_.checkpoints) {
        if (c.throws > last && c.throws <= data_.throwsDone && index < c.counts.size()) {
            add(c.throws, c.counts[index]);
            last = c.throws;
        }
    }
    if (data_.throwsDone > last) {
        add(data_.throwsDone, data_.counts[index]);
    }
    running_->replace(points);

    const double end = double(std::max<quint64>({data_.throwsTotal, data_.throwsDone, 2}));
    // Beyond a hundred thousand, every power of ten would not leave its label room to be read;
    // minor lines between powers of a hundred would not fall on round numbers.
    const bool ampia = end > 1e5;
    throwsAxis_->setBase(ampia ? 100.0 : 10.0);
    throwsAxis_->setMinorTickCount(ampia ? 0 : 8);
    throwsAxis_->setRange(1.0, end);
    theoryLine_->replace(QList<QPointF>{{1.0, probability}, {end, probability}});
    fitFrequencies(lineFrequencyAxis_, highest);
}

void FrequencyChartView::refreshDescription() {
    const QLocale locale;
    const auto decimals = [&locale](double v) { return locale.toString(v, 'f', 5); };
    QStringList lines{barsChart_->title()};
    for (int i = 0; i < outcomes(); ++i) {
        const QString outcome = QString::number(design_.firstOutcome + i);
        const QString probability = decimals(design_.probabilities[std::size_t(i)]);
        lines << (data_.throwsDone == 0
                      ? text(design_.texts.outcomeLineEmpty).arg(outcome, probability)
                      : text(design_.texts.outcomeLine)
                            .arg(outcome, decimals(frequency(i)), probability));
    }
    if (const QList<QPointF> points = running_->points(); !points.isEmpty()) {
        lines << text(design_.texts.lastPointLine)
                     .arg(QString::number(chosen_), locale.toString(quint64(points.last().x())),
                          decimals(points.last().y()));
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

}  // namespace toolkit

QWidget* duedadiNewFrequencyChart(const toolkit::FrequencyChartDesign* design,
                                  const toolkit::FrequencyChartView::Fonts* fonts,
                                  QWidget* parent) {
    return new toolkit::FrequencyChartView(*design, *fonts, parent);
}
