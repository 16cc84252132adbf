// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartview.h"

#include "toolkit/chart/percenttext.h"

#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QShortcut>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "toolkit/chart/percenttext.h"
#include "toolkit/layout/colour.h"

namespace toolkit {
namespace {

// Half the width of the interval that holds 95 % of a normal distribution, in deviations.
constexpr double kZ95 = 1.96;
// The early throws swing wildly: the axis follows the line from its tenth point on.
constexpr std::size_t kSettledFrom = 9;
// Points of the band per power of ten, besides those at the lines' own points.
constexpr int kBandSteps = 20;
// Around the plots, in pixels at the design's size.
constexpr int kMargin = 4;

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
    axis->setLabelFormat(QStringLiteral("%.2f"));
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setRange(0.0, std::max(top, step));
}

// The axis of the lower plot: from a round value below the lowest to one above the highest, in
// four to ten steps of 1, 2 or 5 times a power of ten, with as many decimals as a step needs.
void fitAround(QValueAxis* axis, double lowest, double highest) {
    const double span = std::max(highest - lowest, 0.01);
    lowest = std::max(0.0, lowest - span * 0.08);
    highest = std::min(1.0, highest + span * 0.08);
    double step = 0.001;
    for (const double s : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2}) {
        step = s;
        if ((highest - lowest) / s <= 8) {
            break;
        }
    }
    const double bottom = std::max(0.0, std::floor(lowest / step + 1e-9) * step);
    const double top = std::min(1.0, std::ceil(highest / step - 1e-9) * step);
    const int decimals = std::max(2, int(std::ceil(-std::log10(step) - 1e-9)));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    axis->setTickAnchor(bottom);
    axis->setTickInterval(step);
    axis->setRange(bottom, std::max(top, bottom + step));
}

QChart* newChart(const FrequencyChartDesign& design) {
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setBackgroundBrush(toQColor(design.background, Qt::white));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(toQColor(design.plotArea, Qt::white));
    chart->setPlotAreaBackgroundVisible(true);
    // On the right, a legend has room for a line per run without cutting its words short.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setLabelColor(toQColor(design.text, Qt::black));
    chart->setTitleBrush(toQColor(design.text, Qt::black));
    chart->setMargins(QMargins(kMargin, 0, kMargin, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

QValueAxis* newFrequencyAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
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

// A triangle pointing down, for the marks at the bottom edge.
QImage downwardTriangle(const QColor& colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{{0.0, 0.0}, {double(size), 0.0}, {size / 2.0, double(size)}});
    return image;
}

void hideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

}  // namespace

double FrequencyChartView::bandHalfWidth(double p, double throws) {
    return kZ95 * std::sqrt(p * (1.0 - p) / throws);
}

FrequencyChartView::FrequencyChartView(const FrequencyChartDesign& design, const Fonts& fonts,
                                       QWidget* parent)
    : QWidget(parent),
      design_(design),
      probabilities_(design.probabilities.begin(), design.probabilities.end()),
      fonts_(fonts),
      chosen_(design.chosenOutcome) {
    installChartRole();
    setFocusPolicy(Qt::StrongFocus);
    const QColor textColour = toQColor(design.text, Qt::black);
    const QColor theoryColour = toQColor(design.theory, Qt::black);

    barsChart_ = newChart(design);
    const auto newSet = [](const QString& name, const QColor& colour) {
        auto* set = new QBarSet(name);
        set->setColor(colour);
        // No outline: an empty segment would draw one as a speck at the foot of a bar.
        set->setPen(Qt::NoPen);
        return set;
    };
    barSet_ = newSet(text(design.texts.bars), toQColor(design.bars, Qt::gray));
    chosenSet_ = newSet({}, toQColor(design.chosenBar, Qt::darkGray));
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(0.7);
    bars->append(barSet_);
    bars->append(chosenSet_);
    theoryMarkers_ = new QLineSeries;
    theoryMarkers_->setName(text(design.texts.theory));
    theoryMarkers_->setPen(QPen(theoryColour, 2));
    theoryMarkers_->setPointsVisible(true);
    theoryMarkers_->setMarkerSize(7);
    auto* outcomeAxis = new QBarCategoryAxis;
    outcomeAxis->setTitleText(text(design.texts.outcomeAxis));
    QStringList categories;
    for (int i = 0; i < outcomes(); ++i) {
        categories << outcomeName(design.firstOutcome + i);
        barSet_->append(0.0);
        chosenSet_->append(0.0);
        theoryMarkers_->append(i, probabilities_[std::size_t(i)]);
    }
    outcomeAxis->append(categories);
    barsFrequencyAxis_ = newFrequencyAxis(text(design.texts.frequencyAxis));
    barsChart_->addSeries(bars);
    barsChart_->addSeries(theoryMarkers_);
    if (design.theoryMarksAlone) {
        theoryMarks_ = new QScatterSeries;
        theoryMarks_->setName(theoryMarkers_->name());
        theoryMarks_->setColor(theoryColour);
        theoryMarks_->setBorderColor(theoryColour);
        theoryMarks_->setMarkerSize(10);
        theoryMarks_->replace(theoryMarkers_->points());
        barsChart_->addSeries(theoryMarks_);
        theoryMarkers_->setVisible(false);
        hideFromLegend(barsChart_, theoryMarkers_);
        connect(theoryMarks_, &QScatterSeries::clicked, this, [this](const QPointF& point) {
            choose(design_.firstOutcome + int(std::lround(point.x())));
        });
    }
    barsChart_->addAxis(outcomeAxis, Qt::AlignBottom);
    barsChart_->addAxis(barsFrequencyAxis_, Qt::AlignLeft);
    for (QAbstractSeries* s : barsChart_->series()) {
        s->attachAxis(outcomeAxis);
        s->attachAxis(barsFrequencyAxis_);
    }
    for (QBarSet* set : {barSet_, chosenSet_}) {
        connect(set, &QBarSet::clicked, this,
                [this](int index) { choose(design_.firstOutcome + index); });
    }
    connect(theoryMarkers_, &QLineSeries::clicked, this, [this](const QPointF& point) {
        choose(design_.firstOutcome + int(std::lround(point.x())));
    });

    lineChart_ = newChart(design);
    bandTop_ = new QLineSeries(this);
    bandBottom_ = new QLineSeries(this);
    band_ = new QAreaSeries(bandTop_, bandBottom_);
    band_->setName(text(design.texts.band));
    band_->setColor(toQColor(design.band, Qt::lightGray));
    band_->setBorderColor(toQColor(design.band, Qt::lightGray));
    theoryLine_ = new QLineSeries;
    theoryLine_->setName(text(design.texts.theory));
    theoryLine_->setPen(QPen(theoryColour, 2, Qt::DashLine));
    lineChart_->addSeries(band_);
    lineChart_->addSeries(theoryLine_);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        runs_[r] = new QLineSeries;
        lineChart_->addSeries(runs_[r]);
    }
    above_ = new QScatterSeries;
    above_->setName(text(design.texts.offScale));
    above_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    above_->setColor(textColour);
    above_->setBorderColor(textColour);
    below_ = new QScatterSeries;
    below_->setColor(textColour);
    below_->setBorderColor(textColour);
    lineChart_->addSeries(above_);
    lineChart_->addSeries(below_);
    throwsAxis_ = new QLogValueAxis;
    throwsAxis_->setBase(10.0);
    throwsAxis_->setTitleText(text(design.texts.throwsAxis));
    throwsAxis_->setLabelFormat(QStringLiteral("%.0f"));
    lineFrequencyAxis_ = newFrequencyAxis({});
    lineChart_->addAxis(throwsAxis_, Qt::AlignBottom);
    lineChart_->addAxis(lineFrequencyAxis_, Qt::AlignLeft);
    for (QAbstractSeries* s : lineChart_->series()) {
        s->attachAxis(throwsAxis_);
        s->attachAxis(lineFrequencyAxis_);
    }
    hideFromLegend(lineChart_, below_);

    for (QChart* chart : {barsChart_, lineChart_}) {
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsBrush(textColour);
            axis->setTitleBrush(textColour);
        }
        // A new label or legend entry moves a plot's edges; the other follows once it is laid out.
        connect(chart, &QChart::plotAreaChanged, this, &FrequencyChartView::scheduleAlignment);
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
    scale_ = scale;
    const int mark = std::max(6, ticks.pixelSize() * 2 / 3);
    above_->setMarkerSize(mark);
    below_->setMarkerSize(mark);
    below_->setLightMarker(downwardTriangle(toQColor(design_.text, Qt::black), mark));
    if (theoryMarks_) {
        theoryMarks_->setMarkerSize(std::max(10.0, 10.0 * scale));
    }
    scheduleAlignment();
}

void FrequencyChartView::setData(const ChartData& data) {
    data_ = data;
    data_.counts.resize(std::size_t(outcomes()));
    refreshBars();
    refreshLine();
    refreshDescription();
}

void FrequencyChartView::setProbabilities(const std::vector<double>& probabilities) {
    if (probabilities.size() != probabilities_.size()) {
        return;
    }
    probabilities_ = probabilities;
    for (int i = 0; i < outcomes(); ++i) {
        theoryMarkers_->replace(i, QPointF(i, probabilities_[std::size_t(i)]));
    }
    if (theoryMarks_) {
        theoryMarks_->replace(theoryMarkers_->points());
    }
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
    refreshBars();
    refreshLine();
    refreshDescription();
}

QImage FrequencyChartView::image() {
    alignPlots();
    return grab().toImage();
}

QString FrequencyChartView::copyTitle() const {
    const QLocale locale;
    const QString outcome = outcomeName(chosen_);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (data_.throwsDone == 0) {
        return text(design_.texts.copyTitleEmpty).arg(outcome, today);
    }
    return text(design_.texts.copyTitle).arg(locale.toString(data_.throwsDone), outcome, today);
}

// Drawn again rather than grabbed, so that the texts stay sharp at any scale.
QImage FrequencyChartView::printable(double scale) {
    alignPlots();
    // Above the plots' own titles, and told from them.
    QFont font = barsChart_->titleFont();
    font.setBold(true);
    const int titleHeight = QFontMetrics(font).height() * 2;
    const QSize size(width(), height() + titleHeight);
    QImage page((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    const QBrush background = barsChart_->backgroundBrush();
    for (QChart* chart : {barsChart_, lineChart_}) {
        chart->setBackgroundBrush(Qt::white);
    }
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(toQColor(design_.text, Qt::black));
        painter.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, copyTitle());
        render(&painter, QPoint(0, titleHeight), QRegion(), QWidget::DrawChildren);
    }
    for (QChart* chart : {barsChart_, lineChart_}) {
        chart->setBackgroundBrush(background);
    }
    // A PNG keeps it as its title.
    page.setText(QStringLiteral("Title"), copyTitle());
    return page;
}

void FrequencyChartView::copyToClipboard() {
    QImage copy = printable(devicePixelRatioF());
    copy.setDevicePixelRatio(devicePixelRatioF());
    QGuiApplication::clipboard()->setImage(copy);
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

void FrequencyChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scheduleAlignment();
}

void FrequencyChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scheduleAlignment();
}

// Its name in the design, or its number.
QString FrequencyChartView::outcomeName(int outcome) const {
    const auto index = std::size_t(outcome - design_.firstOutcome);
    if (index < design_.outcomeNames.size()) {
        return text(design_.outcomeNames[index]);
    }
    return QString::number(outcome);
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
    const int chosenIndex = chosen_ - design_.firstOutcome;
    double highest = 0.0;
    for (int i = 0; i < outcomes(); ++i) {
        const double f = frequency(i);
        barSet_->replace(i, i == chosenIndex ? 0.0 : f);
        chosenSet_->replace(i, i == chosenIndex ? f : 0.0);
        highest = std::max({highest, f, probabilities_[std::size_t(i)]});
    }
    chosenSet_->setLabel(text(design_.texts.chosenBar).arg(outcomeName(chosen_)));
    fitFrequencies(barsFrequencyAxis_, highest);
    barsChart_->setTitle(
        data_.throwsDone == 0
            ? text(design_.texts.emptyTitle)
            : text(design_.texts.title)
                  .arg(locale.toString(data_.throwsDone),
                       locale.toString(std::max(data_.throwsTotal, data_.throwsDone))));
}

// The earlier runs first, the current one last, at most kRuns of them.
std::vector<FrequencyChartView::Line> FrequencyChartView::lines() const {
    const std::size_t index = std::size_t(chosen_ - design_.firstOutcome);
    const auto lineOf = [index](const std::vector<ChartCheckpoint>& checkpoints, quint64 done,
                                const std::vector<quint64>* counts) {
        QList<QPointF> points;
        quint64 last = 0;
        for (const ChartCheckpoint& c : checkpoints) {
            if (c.throws > last && c.throws <= done && index < c.counts.size()) {
                points.append({double(c.throws), double(c.counts[index]) / double(c.throws)});
                last = c.throws;
            }
        }
        if (counts && done > last && index < counts->size()) {
            points.append({double(done), double((*counts)[index]) / double(done)});
        }
        return points;
    };
    std::vector<Line> all;
    for (const ChartRun& run : data_.earlierRuns) {
        all.push_back(
            {lineOf(run.checkpoints, run.throwsDone, nullptr), run.throwsTotal, run.colour});
    }
    if (data_.throwsDone > 0) {
        all.push_back({lineOf(data_.checkpoints, data_.throwsDone, &data_.counts),
                       std::max(data_.throwsTotal, data_.throwsDone), data_.colour});
    }
    std::erase_if(all, [](const Line& l) { return l.points.isEmpty(); });
    if (all.size() > std::size_t(kRuns)) {
        all.erase(all.begin(), all.end() - kRuns);
    }
    return all;
}

void FrequencyChartView::refreshLine() {
    const std::size_t index = std::size_t(chosen_ - design_.firstOutcome);
    const double probability = probabilities_[index];
    const QString outcome = outcomeName(chosen_);
    const QLocale locale;
    lineChart_->setTitle(text(design_.texts.lineTitle).arg(outcome));
    lineFrequencyAxis_->setTitleText(text(design_.texts.lineSeries).arg(outcome));

    const std::vector<Line> drawn = lines();
    quint64 end = std::max<quint64>({data_.throwsTotal, data_.throwsDone, 2});
    double lowest = probability;
    double highest = probability;
    for (const Line& line : drawn) {
        end = std::max(end, line.throwsTotal);
        for (qsizetype k = std::min<qsizetype>(kSettledFrom, line.points.size() - 1);
             k < line.points.size(); ++k) {
            lowest = std::min(lowest, line.points[k].y());
            highest = std::max(highest, line.points[k].y());
        }
    }
    fitAround(lineFrequencyAxis_, lowest, highest);
    const double bottom = lineFrequencyAxis_->min();
    const double top = lineFrequencyAxis_->max();

    QList<QPointF> over;
    QList<QPointF> under;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        QLineSeries* series = runs_[r];
        if (r >= drawn.size()) {
            series->clear();
            series->setVisible(false);
            continue;
        }
        const Line& line = drawn[r];
        series->replace(line.points);
        const Rgb colour = design_.runs.empty()
                               ? Rgb{}
                               : design_.runs[std::size_t(line.colour) % design_.runs.size()];
        series->setPen(QPen(toQColor(colour, Qt::blue), 2));
        series->setName(text(design_.texts.runLine).arg(locale.toString(line.throwsTotal)));
        series->setVisible(true);
        for (const QPointF& p : line.points) {
            if (p.y() > top) {
                over.append({p.x(), top});
            } else if (p.y() < bottom) {
                under.append({p.x(), bottom});
            }
        }
    }
    above_->replace(over);
    below_->replace(under);
    above_->setVisible(!over.isEmpty());
    below_->setVisible(!under.isEmpty());
    hideFromLegend(lineChart_, below_);

    // Beyond a hundred thousand, every power of ten would not leave its label room to be read,
    // nor every hundredth beyond a billion; minor lines between them would not fall on round
    // numbers.
    const double decades = std::log10(double(end));
    const double base = decades <= 5 ? 10.0 : decades <= 9 ? 100.0 : 1e4;
    throwsAxis_->setBase(base);
    throwsAxis_->setMinorTickCount(base > 10.0 ? 0 : 8);
    throwsAxis_->setRange(1.0, double(end));
    theoryLine_->replace(QList<QPointF>{{1.0, probability}, {double(end), probability}});

    // Evenly on the log axis, and at every point of the lines, so that the band is exact there.
    std::vector<double> at;
    const int steps = std::max(1, int(std::ceil(decades * kBandSteps)));
    for (int s = 0; s <= steps; ++s) {
        at.push_back(std::min(double(end), std::pow(10.0, decades * s / steps)));
    }
    for (const Line& line : drawn) {
        for (const QPointF& p : line.points) {
            at.push_back(p.x());
        }
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    QList<QPointF> upper;
    QList<QPointF> lower;
    upper.reserve(qsizetype(at.size()));
    lower.reserve(qsizetype(at.size()));
    for (const double k : at) {
        const double half = bandHalfWidth(probability, k);
        upper.append({k, std::min(1.0, probability + half)});
        lower.append({k, std::max(0.0, probability - half)});
    }
    bandTop_->replace(upper);
    bandBottom_->replace(lower);
    scheduleAlignment();
}

// Once the plots have been laid out for what changed, as they are before they are painted: a
// live run changes them four times a second, and laying them out at each change would cost more
// than painting them.
void FrequencyChartView::scheduleAlignment() {
    if (alignmentDue_) {
        return;
    }
    alignmentDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            alignmentDue_ = false;
            alignPlots();
        },
        Qt::QueuedConnection);
}

void FrequencyChartView::alignPlots() {
    if (aligning_) {
        return;
    }
    aligning_ = true;
    const std::array charts{barsChart_, lineChart_};
    const auto layOut = [&charts] {
        for (QChart* chart : charts) {
            chart->layout()->activate();
        }
    };
    layOut();
    std::array<double, 2> left{};
    std::array<double, 2> right{};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const QRectF area = charts[i]->plotArea();
        const QMargins margins = charts[i]->margins();
        left[i] = area.left() - margins.left();
        right[i] = charts[i]->size().width() - area.right() - margins.right();
    }
    const double widestLeft = std::max(left[0], left[1]);
    const double widestRight = std::max(right[0], right[1]);
    const int margin = std::max(1, int(std::lround(kMargin * scale_)));
    bool moved = false;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        QMargins margins = charts[i]->margins();
        margins.setLeft(margin + int(std::lround(widestLeft - left[i])));
        margins.setRight(margin + int(std::lround(widestRight - right[i])));
        if (margins != charts[i]->margins()) {
            charts[i]->setMargins(margins);
            moved = true;
        }
    }
    if (moved) {
        layOut();
    }
    aligning_ = false;
}

void FrequencyChartView::refreshDescription() {
    const QLocale locale;
    // As per cent with one decimal at most: a voice reads the digits after a comma as one number.
    const auto decimals = [&locale](double v) {
        QString t = locale.toString(v * 100.0, 'f', 1);
        if (t.endsWith(locale.decimalPoint() + locale.zeroDigit())) {
            t.chop(locale.decimalPoint().size() + locale.zeroDigit().size());
        }
        return t + QStringLiteral(" per cento");
    };
    QStringList lines{barsChart_->title()};
    for (int i = 0; i < outcomes(); ++i) {
        const QString outcome = outcomeName(design_.firstOutcome + i);
        const QString probability = decimals(probabilities_[std::size_t(i)]);
        // A frequency from its counts, exactly: a double would round its ties either way.
        const auto count = std::size_t(i);
        lines << (data_.throwsDone == 0 || count >= data_.counts.size()
                      ? text(design_.texts.outcomeLineEmpty).arg(outcome, probability)
                      : text(design_.texts.outcomeLine)
                            .arg(outcome,
                                 perCentText(data_.counts[count], data_.throwsDone, locale),
                                 probability));
    }
    // The current line ends at the throws done, with the counts so far.
    const std::vector<Line> drawn = this->lines();
    const auto chosen = std::size_t(chosen_ - design_.firstOutcome);
    if (data_.throwsDone > 0 && !drawn.empty() && !drawn.back().points.isEmpty() &&
        chosen < data_.counts.size()) {
        lines << text(design_.texts.lastPointLine)
                     .arg(outcomeName(chosen_), locale.toString(data_.throwsDone),
                          perCentText(data_.counts[chosen], data_.throwsDone, locale));
    }
    const QString description = lines.join(QLatin1Char('\n'));
    setAccessibleDescription(design_.spoken ? design_.spoken(description) : description);
}

}  // namespace toolkit

const int duedadiFrequencyChartInterface = toolkit::kFrequencyChartInterface;

QWidget* duedadiNewFrequencyChart(const toolkit::FrequencyChartDesign* design,
                                  const toolkit::FrequencyChartView::Fonts* fonts,
                                  QWidget* parent) {
    return new toolkit::FrequencyChartView(*design, *fonts, parent);
}
