// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/frequencychartview.h"

#include "toolkit/chart/percenttext.h"

#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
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

#include "toolkit/chart/chartarithmetic.h"
#include "toolkit/chart/frequencychartdescription.h"
#include "toolkit/chart/frequencychartgeometry.h"
#include "toolkit/layout/colour.h"

namespace toolkit {
namespace {

// Builds a widget of two stacked Qt Charts plots: bars with the frequency of each outcome above,
// and below them how the chosen outcome's frequency moved as the throws went on, with a line per
// run. The constructor creates the series and axes once; later calls change the stored data,
// probabilities, choice or gap mode and then refill those same objects through the refresh
// methods. Mouse clicks and keys both end in choose(). Aligning the two plots is put off to the
// event loop and done once for many changes, except for pictures, which align at once. Two C
// symbols at the end let a loader make the widget.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A screen reader hears the chart as a chart, its data in the description.
QAccessibleInterface* chartRole(const QString& className, QObject* object) {
    // Qt offers each object to the installed factories by class name; null passes it on, so other
    // widgets keep their usual role.
    if (className != QLatin1String(FrequencyChartView::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Chart);
}

// The initialiser of a local static runs once, so the constructor can call this for each new chart
// and the factory is still registered a single time.
void installChartRole() {
    static const bool kInstalled = [] {
        QAccessible::installFactory(chartRole);
        return true;
    }();
    (void)kInstalled;
}

QChart* newChart(const FrequencyChartDesign& design) {
    auto* chart = new QChart;
    // Axis labels follow the chart's locale only while number localisation is on, so this call and
    // the next go together.
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setBackgroundBrush(toQColor(design.background, Qt::white));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(toQColor(design.plotArea, Qt::white));
    // Qt Charts leaves the plot area's background hidden by default; without this the brush above
    // would not show.
    chart->setPlotAreaBackgroundVisible(true);
    // On the right, a legend has room for a line per run without cutting its words short.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setLabelColor(toQColor(design.text, Qt::black));
    chart->setTitleBrush(toQColor(design.text, Qt::black));
    chart->setMargins(QMargins(kChartMargin, 0, kChartMargin, 0));
    // The chart's inner layout has margins of its own, added to those set above; they are taken
    // away so that the plots get the room.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

// Used for both plots. Dynamic ticks stand at steps from an anchor instead of being a fixed
// number; fitBarsAxis gives the axis a first range here, and later refreshes fit it to the data.
QValueAxis* newFrequencyAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTickType(QValueAxis::TicksDynamic);
    fitBarsAxis(axis, 0.0);
    return axis;
}

QChartView* newView(QChart* chart, const char* name, QWidget* parent) {
    // The view takes ownership of the chart, and the parent widget owns the view, so neither is
    // deleted by hand.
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
    // A new QImage holds undefined pixels; they are cleared so that only the triangle shows.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The y axis grows downwards, so the corner at y = size is the lowest. For size 6 the corners
    // are (0,0), (6,0) and (3,6).
    painter.drawPolygon(QPolygonF{{0.0, 0.0}, {double(size), 0.0}, {size / 2.0, double(size)}});
    return image;
}

// Qt Charts keeps this much room above and below each axis label; a label given less is cut short.
constexpr double kLabelPadding = 4.0;

// How tall Qt Charts draws a label in `font`, its document's margins included.
double labelHeight(const QFont& font) {
    QGraphicsTextItem item(QStringLiteral("0,25"));
    item.setFont(font);
    return item.boundingRect().height();
}

// The entries of a legend as Qt Charts lays them out, one under another; those not drawn count
// nothing.
double legendEntriesHeight(QLegend* legend) {
    double height = 0.0;
    // Entries are looked for among the legend's graphics items, one level down inside its item
    // group. Those that hideFromLegend switched off are not visible and add no height.
    for (QGraphicsItem* child : legend->childItems()) {
        if (child->type() != QGraphicsItemGroup::Type) {
            continue;
        }
        for (QGraphicsItem* entry : child->childItems()) {
            if (entry->isVisible()) {
                height += entry->boundingRect().height();
            }
        }
    }
    return height;
}

// Rebuilds the axis from nothing for a new scale: old labels out, start value, new labels, then
// the range, which is symmetric about zero.
void fitGapAxis(QCategoryAxis* axis, const GapScale& scale, int most) {
    // categoriesLabels returns a copy, so removing labels does not disturb the loop.
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    const QLocale locale;
    const double reach = scale.reach();
    // Labels stand at the ends of their categories: the first end lies at the plot's bottom.
    axis->setStartValue(-reach * (1.0 + 1e-9));
    // QCategoryAxis drops a label it already has and an end not above the last one, so the ticks
    // must come in rising order with distinct labels.
    for (const double gap : gapTicks(scale, most)) {
        axis->append(gapTickLabel(gap, locale), scale.toPlot(gap));
    }
    axis->setRange(-reach, reach);
}

// Takes away the legend entry alone; the series itself stays drawn.
void hideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

}  // namespace

// Series and axes come first, then the fonts, which are set on them, then the data. Outcomes are
// numbered without gaps from the design's first one: with a first outcome of 2 and 11
// probabilities, digits can name 2 to 12.
FrequencyChartView::FrequencyChartView(const FrequencyChartDesign& design, const Fonts& fonts,
                                       QWidget* parent)
    : QWidget(parent),
      design_(design),
      probabilities_(design.probabilities.begin(), design.probabilities.end()),
      fonts_(fonts),
      chosen_(design.chosenOutcome),
      typed_(design.firstOutcome, design.firstOutcome + int(design.probabilities.size()) - 1) {
    installChartRole();
    // Focus by tab and by click, which keyPressEvent needs, since the two inner views refuse
    // focus.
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
    // In each category one of the two sets holds the frequency and the other zero, so the stack
    // looks like a single bar in the colour of whichever set holds it.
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
        // On a bar category axis the categories stand at x = 0, 1, 2 and so on, so the index, not
        // the outcome's number, puts the point over the middle of its bar.
        theoryMarkers_->append(i, probabilities_[std::size_t(i)]);
    }
    outcomeAxis->append(categories);
    barsFrequencyAxis_ = newFrequencyAxis(text(design.texts.frequencyAxis));
    barsChart_->addSeries(bars);
    barsChart_->addSeries(theoryMarkers_);
    // The line series stays even when hidden: setProbabilities updates its points first and copies
    // them into the marks.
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
    // An axis can be attached only to a series of the same chart, so series and axes are all added
    // before the loop below.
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
    // A click on the line may fall between two outcomes; the nearest one is taken. With a first
    // outcome of 2, x = 3.4 rounds to index 3 and chooses 5.
    connect(theoryMarkers_, &QLineSeries::clicked, this, [this](const QPointF& point) {
        choose(design_.firstOutcome + int(std::lround(point.x())));
    });

    lineChart_ = newChart(design);
    // An area series does not own its edges, and these two are never added to the chart by
    // themselves, so this widget is made their parent.
    bandTop_ = new QLineSeries(this);
    bandBottom_ = new QLineSeries(this);
    band_ = new QAreaSeries(bandTop_, bandBottom_);
    band_->setName(text(design.texts.band));
    band_->setColor(toQColor(design.band, Qt::lightGray));
    band_->setBorderColor(toQColor(design.band, Qt::lightGray));
    theoryLine_ = new QLineSeries;
    theoryLine_->setName(text(design.texts.theory));
    theoryLine_->setPen(QPen(theoryColour, 2, Qt::DashLine));
    // Series are painted in the order they are added: the band lies under everything, then the
    // theory line, then the runs, with later runs over earlier ones.
    lineChart_->addSeries(band_);
    lineChart_->addSeries(theoryLine_);
    // One empty line is made for each run that can be shown; refreshLine fills those it needs and
    // hides the rest.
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
    // A logarithmic axis cannot show zero, so the lower plot begins at one throw.
    throwsAxis_ = new QLogValueAxis;
    throwsAxis_->setBase(10.0);
    throwsAxis_->setTitleText(text(design.texts.throwsAxis));
    throwsAxis_->setLabelFormat(QStringLiteral("%.0f"));
    lineFrequencyAxis_ = newFrequencyAxis({});
    gapAxis_ = new QCategoryAxis;
    gapAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    gapAxis_->setVisible(false);
    lineChart_->addAxis(throwsAxis_, Qt::AlignBottom);
    lineChart_->addAxis(lineFrequencyAxis_, Qt::AlignLeft);
    lineChart_->addAxis(gapAxis_, Qt::AlignLeft);
    // The gap axis is in the chart but attached to nothing yet; showGap exchanges it with the
    // frequency axis.
    for (QAbstractSeries* s : lineChart_->series()) {
        s->attachAxis(throwsAxis_);
        s->attachAxis(lineFrequencyAxis_);
    }
    // The marks at the top edge already carry the legend entry for points off the scale; a second
    // one would repeat it.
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
    // Equal stretch gives each plot half the height, until keepLegendWhole asks for more for the
    // lower one.
    layout->addWidget(barsView_, 1);
    layout->addWidget(lineView_, 1);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    // The copy keys work wherever the focus is in the window, not just on the chart.
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &FrequencyChartView::copyToClipboard);

    // The fonts go first because the number of labels on the lower plot depends on them; clear
    // then gives data_ one zero count per outcome.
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
        // A font sized in points reports a pixel size of -1 and is left as it is.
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
    // Kept for alignPlots and keepLegendWhole, whose margins grow with the zoom.
    scale_ = scale;
    // Two thirds of the tick font in whole pixels, at least 6: a 12-pixel font gives 8, an 8-pixel
    // one gives 5 and so 6.
    const int mark = std::max(6, ticks.pixelSize() * 2 / 3);
    above_->setMarkerSize(mark);
    below_->setMarkerSize(mark);
    // The scatter series has no shape for a triangle pointing down, so an image stands in; being
    // pixels, it is drawn anew for each size.
    below_->setLightMarker(downwardTriangle(toQColor(design_.text, Qt::black), mark));
    if (theoryMarks_) {
        // The marks grow with the zoom but do not shrink below their design size: 15 at 1.5, still
        // 10 at 0.5.
        theoryMarks_->setMarkerSize(std::max(10.0, 10.0 * scale));
    }
    // Larger labels, fewer of them.
    if (lineLabelsThatFit() != lineLabels_) {
        refreshLine();
    }
    scheduleAlignment();
}

void FrequencyChartView::setData(const ChartData& data) {
    data_ = data;
    // One count per outcome from here on: missing ones become zero and extra ones are dropped, so
    // the rest of the class can index counts by outcome.
    data_.counts.resize(std::size_t(outcomes()));
    refreshBars();
    refreshLine();
    refreshDescription();
}

void FrequencyChartView::setProbabilities(const std::vector<double>& probabilities) {
    // The number of outcomes is fixed by the design; a list of another length is ignored and the
    // old probabilities stay.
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

// The series move from one vertical axis to the other: the hidden one takes no room.
void FrequencyChartView::showGap(bool gap) {
    if (gap == gap_) {
        return;
    }
    gap_ = gap;
    // One branch is cast to the base class because the two axis types have no common type that the
    // conditional could find.
    QAbstractAxis* from = gap ? static_cast<QAbstractAxis*>(lineFrequencyAxis_) : gapAxis_;
    QAbstractAxis* to = gap ? static_cast<QAbstractAxis*>(gapAxis_) : lineFrequencyAxis_;
    // All series change axis together, the band and the marks included; one left behind would be
    // drawn to another scale than the rest.
    for (QAbstractSeries* s : lineChart_->series()) {
        s->detachAxis(from);
        s->attachAxis(to);
    }
    from->setVisible(false);
    to->setVisible(true);
    // The points themselves differ between the two modes, so they are computed again. The bars and
    // the description do not depend on the mode.
    refreshLine();
}

void FrequencyChartView::clear() {
    setData({});
}

// Clicks, keys and callers all come through here. An outcome outside the design's range is
// ignored, so chosen_ minus the first outcome stays a valid index.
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
    // An alignment may still be waiting in the event loop; the picture cannot wait for it.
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
    // Giving all the values to one arg call fills the places in a single pass, so a percent sign
    // and digit inside an outcome's name are not taken for a place.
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
    // newChart gave both charts the same brush, so one saved copy restores both after they have
    // been white for the page.
    const QBrush background = barsChart_->backgroundBrush();
    for (QChart* chart : {barsChart_, lineChart_}) {
        chart->setBackgroundBrush(Qt::white);
    }
    {
        // The inner block ends the painter before the page is changed again and returned.
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // From here on, positions are in the widget's own pixels, whatever the page's size.
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(toQColor(design_.text, Qt::black));
        painter.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, copyTitle());
        // Only the children are drawn, below the strip; the widget's own background would cover
        // the white page.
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
    // Tells how many image pixels make one logical pixel: a copy 1200 pixels wide at ratio 2
    // counts as 600 wide.
    copy.setDevicePixelRatio(devicePixelRatioF());
    QGuiApplication::clipboard()->setImage(copy);
}

// Arrows, Home and End move the choice, digits name an outcome, and anything else goes to the base
// class. The value -1 means that the key named nothing, so outcomes must not be negative.
void FrequencyChartView::keyPressEvent(QKeyEvent* event) {
    const int index = chosen_ - design_.firstOutcome;
    int outcome = -1;
    switch (event->key()) {
        case Qt::Key_Left:
            // At the first outcome the choice stays put but the key is still taken; the right
            // arrow does the same at the last one.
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
            break;
    }
    // Keys on the numeric pad carry a modifier of their own, which is masked out so that they
    // count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier).toInt() == 0;
    if (plain && outcome < 0) {
        outcome = outcomeFor(event->key());
    } else {
        // A movement key or a key with a modifier breaks off a number being typed, so a later
        // digit starts afresh.
        typed_.forget();
    }
    // An arrow held with a modifier did set an outcome above, but it is left to the base class and
    // the choice does not move.
    if (outcome < 0 || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    choose(outcome);
}

void FrequencyChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Another height may hold more or fewer labels; the lower plot is refilled only when their
    // number changes.
    if (lineLabelsThatFit() != lineLabels_) {
        refreshLine();
    }
    scheduleAlignment();
}

void FrequencyChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scheduleAlignment();
}

// Its name in the design, or its number.
QString FrequencyChartView::outcomeName(int outcome) const {
    // An outcome below the first would wrap to a huge index here, fail the test and be given as
    // its number.
    const auto index = std::size_t(outcome - design_.firstOutcome);
    if (index < design_.outcomeNames.size()) {
        return text(design_.outcomeNames[index]);
    }
    return QString::number(outcome);
}

// The outcome the digits typed so far name, if any; a digit that only begins one chooses nothing
// yet, and is taken.
int FrequencyChartView::outcomeFor(int key) {
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        typed_.forget();
        return -1;
    }
    // The digit keys are consecutive, so the difference is the digit. Returning the present choice
    // for an unfinished number marks the key as taken and changes nothing.
    return typed_.typeNow(key - Qt::Key_0).value_or(chosen_);
}

double FrequencyChartView::frequency(int index) const {
    // Before the first throw every frequency is zero, which also avoids dividing by zero.
    if (data_.throwsDone == 0) {
        return 0.0;
    }
    return double(data_.counts[std::size_t(index)]) / double(data_.throwsDone);
}

// Splits the frequencies between the two stacked sets and fits the axis to the highest of bars and
// probabilities, so a theory point above all the bars still fits in the plot.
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
    fitBarsAxis(barsFrequencyAxis_, highest);
    barsChart_->setTitle(
        data_.throwsDone == 0
            ? text(design_.texts.emptyTitle)
            : text(design_.texts.title)
                  .arg(locale.toString(data_.throwsDone),
                       locale.toString(std::max(data_.throwsTotal, data_.throwsDone))));
}

// Works the lines out afresh at each call from data_ and the choice; refreshLine draws them and
// refreshDescription looks at the last.
std::vector<RunLine> FrequencyChartView::lines() const {
    return runLines(data_, std::size_t(chosen_ - design_.firstOutcome), std::size_t(kRuns));
}

int FrequencyChartView::lineLabelsThatFit() const {
    const QFont font = lineFrequencyAxis_->labelsFont();
    // An empty optional differs from any font, so the first call measures.
    if (measuredFont_ != font) {
        measuredFont_ = font;
        measuredHeight_ = labelHeight(font);
    }
    // The axis is given the plot's height less a few pixels of the chart's edges.
    return labelsThatFit(lineView_->height() - 4.0, measuredHeight_, kLabelPadding);
}

// Refills the whole lower plot in order: titles, the length of the throws axis, the vertical
// scale, the runs with their marks off the scale, the theory line and the band. The vertical scale
// must be known before the runs, because the marks are placed at its ends.
void FrequencyChartView::refreshLine() {
    const std::size_t index = std::size_t(chosen_ - design_.firstOutcome);
    const double probability = probabilities_[index];
    const QString outcome = outcomeName(chosen_);
    const QLocale locale;
    lineChart_->setTitle(
        text(gap_ ? design_.texts.gapTitle : design_.texts.lineTitle).arg(outcome));
    lineFrequencyAxis_->setTitleText(text(design_.texts.lineSeries).arg(outcome));
    gapAxis_->setTitleText(text(design_.texts.gapSeries).arg(outcome));

    const std::vector<RunLine> runs = lines();
    // At least 2, since the axis starts at 1 and needs some width. Earlier runs may be longer than
    // the current one, so the loop below takes them in too.
    quint64 end = std::max<quint64>({data_.throwsTotal, data_.throwsDone, 2});
    for (const RunLine& line : runs) {
        end = std::max(end, line.throwsTotal);
    }
    // The true number is stored, even when too small to use, because resizeEvent and applyFonts
    // compare with it to decide on a redraw.
    lineLabels_ = lineLabelsThatFit();
    // Before the plot has a height, as many as it will hold at its design.
    const int labels = lineLabels_ >= 3 ? lineLabels_ : 9;
    std::vector<RunLine> drawn;
    double bottom = 0.0;
    double top = 0.0;
    GapScale gaps;
    if (gap_) {
        // The largest distance from the probability over all runs sets the gap scale: points at
        // 0.15 and 0.20 around 0.17 give 0.03. The scale then turns the points into plot
        // positions.
        double largest = 0.0;
        for (const RunLine& line : runs) {
            for (const QPointF& p : line.points) {
                largest = std::max(largest, std::abs(p.y() - probability));
            }
        }
        gaps = gapScale(probability, end, largest);
        drawn = gapLines(runs, probability, gaps);
        fitGapAxis(gapAxis_, gaps, labels);
        bottom = -gaps.reach();
        top = gaps.reach();
    } else {
        drawn = runs;
        fitLineAxis(lineFrequencyAxis_, probability, drawn, labels - 1);
        // fitLineAxis has just set the range, so the limits are read back from the axis itself.
        bottom = lineFrequencyAxis_->min();
        top = lineFrequencyAxis_->max();
    }

    QList<QPointF> over;
    QList<QPointF> under;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        QLineSeries* series = runs_[r];
        // A series with no run is emptied as well as hidden, so no points of earlier data remain
        // in it.
        if (r >= drawn.size()) {
            series->clear();
            series->setVisible(false);
            continue;
        }
        const RunLine& line = drawn[r];
        series->replace(line.points);
        // Colours repeat when there are more runs than colours: with three, number 4 takes index
        // 1. An empty list is handled first, as a remainder by zero is undefined.
        const Rgb colour = design_.runs.empty()
                               ? Rgb{}
                               : design_.runs[std::size_t(line.colour) % design_.runs.size()];
        // The current run over the others and stronger; the runs before it lighter and thinner.
        QColor pen = toQColor(colour, Qt::blue);
        if (!line.current) {
            pen.setAlpha(150);
        }
        series->setPen(QPen(pen, line.current ? 2.0 : 1.5));
        series->setName(
            text(line.stopped ? design_.texts.stoppedRunLine : design_.texts.runLine)
                .arg(line.number)
                .arg(locale.toString(line.stopped ? line.throwsDone : line.throwsTotal)));
        series->setVisible(true);
        // Adds to the same two lists for every run, so one series of marks per edge serves all the
        // lines.
        markOffScale(line.points, bottom, top, over, under);
    }
    above_->replace(over);
    below_->replace(under);
    above_->setVisible(!over.isEmpty());
    below_->setVisible(!under.isEmpty());
    // Making a series visible brings its legend entry back, so this has to follow setVisible.
    hideFromLegend(lineChart_, below_);

    fitThrowsAxis(throwsAxis_, end);
    // In gap mode the theory is the zero line, since positions there are distances from the
    // probability.
    const double zero = gap_ ? 0.0 : probability;
    theoryLine_->replace(QList<QPointF>{{1.0, zero}, {double(end), zero}});

    std::vector<double> lineThrows;
    for (const RunLine& line : drawn) {
        for (const QPointF& p : line.points) {
            lineThrows.push_back(p.x());
        }
    }
    fitBand(bandTop_, bandBottom_, probability, end, lineThrows, gap_ ? &gaps : nullptr);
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
    // With this widget as context, the queued call is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a plot moved by the alignment itself can ask for
            // one more pass.
            alignmentDue_ = false;
            alignPlots();
        },
        Qt::QueuedConnection);
}

// The flag turns away a call that arrives while an alignment is under way. The legend is measured
// after the plot areas have been set.
void FrequencyChartView::alignPlots() {
    if (aligning_) {
        return;
    }
    aligning_ = true;
    alignPlotAreas(barsChart_, lineChart_, std::max(1, int(std::lround(kChartMargin * scale_))));
    keepLegendWhole();
    aligning_ = false;
}

// Measures what the entries need and sets a minimum height on the lower view when half the widget
// is too little; the layout then takes the room from the upper plot.
void FrequencyChartView::keepLegendWhole() {
    QLegend* legend = lineChart_->legend();
    // What the lower plot needs besides its legend stays as it is: its title and its edges.
    const double besides = lineView_->height() - legend->geometry().height();
    // A few pixels more: the legend clips what touches its edge.
    const int needed =
        int(std::ceil(besides + legendEntriesHeight(legend) + 2 * kChartMargin * scale_));
    // Zero lifts an earlier minimum, so the plots go back to equal halves when the entries fit
    // again.
    const int least = needed > height() / 2 ? needed : 0;
    // Setting a minimum makes the layout run again, so it is done only on a change.
    if (least != lineView_->minimumHeight()) {
        lineView_->setMinimumHeight(least);
    }
}

// Takes the title from the upper chart, so refreshBars must have run first. The counts are passed
// as a view into data_, not as a copy, and are left out before the first throw.
void FrequencyChartView::refreshDescription() {
    const auto chosen = std::size_t(chosen_ - design_.firstOutcome);
    std::vector<QString> names;
    for (int i = 0; i < outcomes(); ++i) {
        names.push_back(outcomeName(design_.firstOutcome + i));
    }
    // Frequencies from their counts: a double would round their ties either way.
    DescribedChart described{.title = barsChart_->title(),
                             .outcomes = names,
                             .probabilities = probabilities_,
                             .counts = data_.throwsDone > 0 ? std::span<const quint64>(data_.counts)
                                                            : std::span<const quint64>(),
                             .throws = data_.throwsDone,
                             .chosen = outcomeName(chosen_),
                             .lastPointCount = std::nullopt,
                             .chosenIndex = chosen};
    // The current line ends at the throws done, with the counts so far.
    const std::vector<RunLine> drawn = lines();
    // Without a point on the current line there is no last count to tell, and the value stays
    // empty.
    if (data_.throwsDone > 0 && !drawn.empty() && !drawn.back().points.isEmpty() &&
        chosen < data_.counts.size()) {
        described.lastPointCount = data_.counts[chosen];
    }
    // The design may carry a function that rewords text for speech; without one the text is used
    // as written.
    const auto spoken = [this](const QString& t) { return design_.spoken ? design_.spoken(t) : t; };
    description_ = spoken(chartDescription(design_.texts, described));
    // The sentence a reader hears as the chart takes the focus; the rest on request.
    const QString summary = spoken(chartSummary(design_.texts, described));
    // A live run comes here often; the accessible description is set again only when the sentence
    // differs.
    if (summary != accessibleDescription()) {
        setAccessibleDescription(summary);
    }
}

}  // namespace toolkit

// A constant at namespace scope is normally private to its source; the extern declaration in the
// header is what exports it.
const int duedadiFrequencyChartInterface = toolkit::kFrequencyChartInterface;

// Neither pointer may be null, as both are dereferenced. The widget keeps its own design and fonts
// objects, and belongs to the parent, or to the caller if there is none.
QWidget* duedadiNewFrequencyChart(const toolkit::FrequencyChartDesign* design,
                                  const toolkit::FrequencyChartView::Fonts* fonts,
                                  QWidget* parent) {
    return new toolkit::FrequencyChartView(*design, *fonts, parent);
}
