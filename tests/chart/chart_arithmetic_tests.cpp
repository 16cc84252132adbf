// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the charts compute before they draw, as the chart on the screen and the printed page both
// ask it: the band where 95 % of runs lie, the round steps of the scales, the room they leave,
// which checkpoints a line joins and where the band is drawn; the scale of the gap, its labels
// and its words.
#include <QList>
#include <QTest>
#include <cmath>
#include <vector>

#include "toolkit/chart/chartarithmetic.h"

using toolkit::FrequencyScale;
using toolkit::GapScale;

// QtTest keeps the cells of its data tables by meta type, so these four types are declared before
// the first addColumn or QFETCH that names them. The macro specialises a Qt template and has to
// stand outside the unnamed namespace below. Two declarations of one and the same type would not
// compile.
Q_DECLARE_METATYPE(FrequencyScale)
Q_DECLARE_METATYPE(GapScale)
Q_DECLARE_METATYPE(std::vector<quint64>)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Steps come out of a division and a product: a few units in the last place apart.
bool near(double a, double b) {
    // The tolerance is relative above 1 and absolute below it: 1e-8 for an expected 1e4, but still
    // 1e-12 for an expected 1e-7. That is fine enough to tell neighbouring decades of the gap's
    // ticks apart. A NaN on either side compares false, so it fails the test.
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

QString written(const FrequencyScale& s) {
    // Seventeen significant digits tell any two doubles apart, so a failure in the last places
    // shows as two different texts.
    return QStringLiteral("%1 to %2 by %3")
        .arg(s.bottom, 0, 'g', 17)
        .arg(s.top, 0, 'g', 17)
        .arg(s.step, 0, 'g', 17);
}

// A failed QVERIFY2 marks the test as failed but returns from this helper alone. The calling slot
// goes on with its own checks, which therefore must not rely on the scale having matched.
void compareScales(const FrequencyScale& got, const FrequencyScale& expected) {
    QVERIFY2(near(got.bottom, expected.bottom) && near(got.top, expected.top) &&
                 near(got.step, expected.step),
             qPrintable(written(got) + QStringLiteral(", not ") + written(expected)));
}

}  // namespace

// Each slot ending in _data fills a table, and QtTest then calls the slot of the same name without
// the suffix once for each row. The pairing is by name, so both must be renamed together. The
// column names and types given to addColumn must also agree with those that QFETCH asks for. No
// state is kept in the class, so rows and slots do not depend on their order.
class ChartArithmeticTests : public QObject {
    Q_OBJECT
  private slots:
    void band_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("throws");
        QTest::addColumn<double>("halfWidth");
        // 1,96 √(p (1 − p) / k), worked out apart from the program.
        QTest::newRow("a seven, 100 throws") << 1.0 / 6 << 100.0 << 0.07304488726499313;
        // A hundredth of the throws makes the band ten times as wide, because the width goes with
        // 1/√k: 0.073 becomes 0.73.
        QTest::newRow("a seven, one throw") << 1.0 / 6 << 1.0 << 0.7304488726499313;
        QTest::newRow("even odds, one throw") << 0.5 << 1.0 << 0.98;
        QTest::newRow("a two, a million throws") << 1.0 / 36 << 1e6 << 0.000322097677079868;
        // At p = 0 and p = 1 the product p (1 − p) is zero, so the width is zero whatever the
        // number of throws.
        QTest::newRow("impossible: no band") << 0.0 << 10.0 << 0.0;
        QTest::newRow("certain: no band") << 1.0 << 10.0 << 0.0;
    }

    void band() {
        QFETCH(double, p);
        QFETCH(double, throws);
        QFETCH(double, halfWidth);
        const double got = toolkit::bandHalfWidth(p, throws);
        QVERIFY2(near(got, halfWidth), qPrintable(QString::number(got, 'g', 17)));
    }

    // The step is the smallest of 1, 2, 5 or 10 times a power of ten that is not below span /
    // parts. For 0.81 in 8 parts the quotient is 0.10125, already past 0.1, so 0.2 is taken; for
    // 0.044 in 6 it is about 0.0073, so 0.01.
    void roundStep_data() {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("step");
        QTest::newRow("exactly a tenth") << 0.8 << 8 << 0.1;
        QTest::newRow("just over a tenth: two") << 0.81 << 8 << 0.2;
        QTest::newRow("an eighth: two tenths") << 1.0 << 8 << 0.2;
        QTest::newRow("a fifth over: five") << 0.35 << 7 << 0.05;
        QTest::newRow("small") << 0.044 << 6 << 0.01;
        QTest::newRow("thousandths") << 0.0016 << 8 << 0.0002;
        QTest::newRow("above five: ten") << 9.0 << 1 << 10.0;
    }

    void roundStep() {
        QFETCH(double, span);
        QFETCH(int, parts);
        QFETCH(double, step);
        const double got = toolkit::roundStep(span, parts);
        QVERIFY2(near(got, step), qPrintable(QString::number(got, 'g', 17)));
        // This catches a step too small to cover the span in the parts allowed. The slack is for
        // the division: a quotient that is whole on paper, such as 0.35 / 0.05, may come out
        // slightly off 7.
        QVERIFY(span / got <= parts + 1e-9);
    }

    // One table serves three functions, and the kind says how a and b are read: the tallest bar
    // with b unused, the lowest and highest value of the lines, or a centre and the spread either
    // side of it.
    void scales_data() {
        QTest::addColumn<int>("kind");  // 0 the bars, 1 around, 2 about
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<FrequencyScale>("scale");
        // The bars: a twentieth up to 0,2, a tenth up to 0,45, a fifth beyond; 5 % room above.
        QTest::newRow("bars, nothing yet: one step")
            << 0 << 0.0 << 0.0 << FrequencyScale{0, 0.05, 0.05};
        QTest::newRow("bars, a seven") << 0 << 1.0 / 6 << 0.0 << FrequencyScale{0, 0.2, 0.05};
        // The 5 % room decides here: 0.2 × 1.05 = 0.21 no longer fits under 0.2, so one more step
        // of 0.05 is added.
        QTest::newRow("bars, room above 0,2") << 0 << 0.2 << 0.0 << FrequencyScale{0, 0.25, 0.05};
        QTest::newRow("bars, tenths") << 0 << 0.3 << 0.0 << FrequencyScale{0, 0.4, 0.1};
        QTest::newRow("bars, 0,45") << 0 << 0.45 << 0.0 << FrequencyScale{0, 0.5, 0.1};
        QTest::newRow("bars, fifths") << 0 << 0.46 << 0.0 << FrequencyScale{0, 0.6, 0.2};
        // With its room the bar would need 1.05, but a frequency cannot exceed 1, so the scale is
        // cut there.
        QTest::newRow("bars, never beyond 1") << 0 << 1.0 << 0.0 << FrequencyScale{0, 1, 0.2};
        // Around the lines: 8 % room either side, at most eight steps, none below a thousandth.
        QTest::newRow("around, a flat line")
            << 1 << 1.0 / 6 << 1.0 / 6 << FrequencyScale{0.165, 0.168, 0.001};
        // The swing of 0.2 takes 0.016 of room at each end, giving 0.084 to 0.316. That span over
        // eight parts is 0.029, rounded up to a step of 0.05, and the ends then move outwards to
        // 0.05 and 0.35.
        QTest::newRow("around, a wide swing")
            << 1 << 0.1 << 0.3 << FrequencyScale{0.05, 0.35, 0.05};
        QTest::newRow("around, everything") << 1 << 0.0 << 1.0 << FrequencyScale{0, 1, 0.2};
        QTest::newRow("around, at 0: one step")
            << 1 << 0.0 << 0.0 << FrequencyScale{0, 0.001, 0.001};
        // About the probability on paper: a tenth more than the spread either side, six steps.
        QTest::newRow("about a seven") << 2 << 1.0 / 6 << 0.02 << FrequencyScale{0.14, 0.19, 0.01};
        // The spread with its tenth is 0.055, so the interval is about -0.027 to 0.083. The step
        // comes out at 0.02, the top rounds up to 0.1 and the bottom is held at 0.
        QTest::newRow("about a two: not below 0")
            << 2 << 1.0 / 36 << 0.05 << FrequencyScale{0, 0.1, 0.02};
        QTest::newRow("about even odds: not beyond 1")
            << 2 << 0.5 << 0.5 << FrequencyScale{0, 1, 0.2};
    }

    void scales() {
        QFETCH(int, kind);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(FrequencyScale, scale);
        const FrequencyScale got = kind == 0   ? toolkit::barsScale(a)
                                   : kind == 1 ? toolkit::scaleAround(a, b)
                                               : toolkit::scaleAbout(a, b);
        compareScales(got, scale);
        // Whatever the values, the scale holds them on whole steps.
        const double low = kind == 2 ? a - b : a;
        // Together with low, this rebuilds the interval the scale was asked to show, without the
        // room added around it, from the meaning that a and b have for each kind.
        const double high = kind == 0 ? a : kind == 1 ? b : a + b;
        // The asked interval is clipped to 0 and 1 first, since the scales stop there. For a two
        // with spread 0.05 the low end is about -0.022, and a bottom of 0 is right.
        QVERIFY(got.bottom <= std::max(0.0, low) + 1e-12);
        QVERIFY(got.top >= std::min(1.0, high) - 1e-12);
        const double steps = (got.top - got.bottom) / got.step;
        QVERIFY2(std::fabs(steps - std::round(steps)) < 1e-9, qPrintable(QString::number(steps)));
    }

    // A checkpoint is kept if its throws are above zero, above those of the one kept before it and
    // not beyond the throws done. The line needs the extra point at the throws done when there are
    // some and the last kept checkpoint does not already stand there.
    void linePoints_data() {
        QTest::addColumn<std::vector<quint64>>("throws");
        QTest::addColumn<quint64>("done");
        // Indices as a list of their own type: on Windows std::size_t is quint64, whose vector is a
        // column above already.
        QTest::addColumn<QList<qsizetype>>("kept");
        QTest::addColumn<bool>("endsWithDone");
        using T = std::vector<quint64>;
        using K = QList<qsizetype>;
        QTest::newRow("no throw") << T{} << quint64(0) << K{} << false;
        QTest::newRow("no checkpoint yet") << T{} << quint64(5) << K{} << true;
        QTest::newRow("done on the last")
            << T{10, 100, 1000} << quint64(1000) << K{0, 1, 2} << false;
        // The checkpoint at 1000 lies beyond the 500 throws done and is dropped; the line goes
        // through 10 and 100 and ends at 500.
        QTest::newRow("stopped between two") << T{10, 100, 1000} << quint64(500) << K{0, 1} << true;
        QTest::newRow("stopped before the first") << T{10, 100} << quint64(5) << K{} << true;
        // Of two equal checkpoints the first stays, so index 1 is missing and not index 0.
        QTest::newRow("twice the same") << T{10, 10, 100} << quint64(100) << K{0, 2} << false;
        QTest::newRow("one going back")
            << T{10, 100, 50, 1000} << quint64(1000) << K{0, 1, 3} << false;
        // The axis of the throws is logarithmic and has no place for zero.
        QTest::newRow("one at no throws") << T{0, 10} << quint64(10) << K{1} << false;
    }

    void linePoints() {
        QFETCH(std::vector<quint64>, throws);
        QFETCH(quint64, done);
        QFETCH(QList<qsizetype>, kept);
        QFETCH(bool, endsWithDone);
        const toolkit::LinePoints got = toolkit::linePoints(throws, done);
        // The indices are copied into a QList because QCOMPARE needs both sides to be of one type.
        QCOMPARE(QList<qsizetype>(got.checkpoints.begin(), got.checkpoints.end()), kept);
        QCOMPARE(got.endsWithDone, endsWithDone);
    }

    // The rows come in pairs either side of each limit: 100,000 throws still have base 10, one
    // more throw has base 100, and past a billion it is 10,000. Powers of the base therefore stay
    // few: 10^12 throws have 1, 10^4, 10^8 and 10^12. The eight minor ticks of base 10 are the
    // places of 2 to 9 between two powers.
    void throwsAxis_data() {
        QTest::addColumn<quint64>("end");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("minorTicks");
        QTest::newRow("two throws") << quint64(2) << 10.0 << 8;
        QTest::newRow("a hundred thousand") << quint64(100'000) << 10.0 << 8;
        QTest::newRow("one more") << quint64(100'001) << 100.0 << 0;
        QTest::newRow("a billion") << quint64(1'000'000'000) << 100.0 << 0;
        QTest::newRow("beyond a billion") << quint64(1'000'000'001) << 1e4 << 0;
        QTest::newRow("a trillion") << quint64(1'000'000'000'000) << 1e4 << 0;
    }

    void throwsAxis() {
        QFETCH(quint64, end);
        QFETCH(double, base);
        QFETCH(int, minorTicks);
        // The inner parentheses keep the comma between the braces from splitting the macro's
        // argument in two.
        QCOMPARE(toolkit::throwsAxis(end), (toolkit::ThrowsAxis{base, minorTicks}));
    }

    void bandThrows_data() {
        QTest::addColumn<quint64>("end");
        QTest::addColumn<int>("perDecade");
        QTest::addColumn<std::vector<double>>("alsoAt");
        QTest::addColumn<std::vector<double>>("at");
        const double r10 = std::sqrt(10.0);
        // The extra throws arrive unsorted, with 50 twice and 10 already among the steps. The
        // result is sorted and holds each once: 1, 3.16, 10, 31.6, 50, 100.
        QTest::newRow("two a decade, with the lines' throws")
            << quint64(100) << 2 << std::vector<double>{50, 10, 50}
            << std::vector<double>{1, r10, 10, 10 * r10, 50, 100};
        // The step after 1 would be 10, beyond the end, so the end itself closes the list.
        QTest::newRow("an end that is no power of ten")
            << quint64(2) << 1 << std::vector<double>{} << std::vector<double>{1, 2};
        QTest::newRow("one throw: one point")
            << quint64(1) << 20 << std::vector<double>{1} << std::vector<double>{1};
    }

    void bandThrows() {
        QFETCH(quint64, end);
        QFETCH(int, perDecade);
        QFETCH(std::vector<double>, alsoAt);
        QFETCH(std::vector<double>, at);
        const std::vector<double> got = toolkit::bandThrows(end, perDecade, alsoAt);
        // The sizes are compared first because a failed QCOMPARE leaves the slot, which keeps the
        // loop from reading past the shorter list. Each row expects at least one point, so back()
        // has something to return.
        QCOMPARE(got.size(), at.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            QVERIFY2(near(got[i], at[i]), qPrintable(QString::number(got[i], 'g', 17)));
        }
        // The band reaches the axis' end exactly, whatever the rounding of the steps before it.
        QCOMPARE(got.back(), double(end));
    }

    // Rounded out to whole steps, the ends may add a step: then the next round step, so that no
    // more labels are asked for than the axis has room for.
    void scaleAroundInItsRoom_data() {
        // In the first row 8 % room widens 0.10 to 0.2379 to about 0.089 to 0.249. A span of 0.16
        // in eight parts asks for just under 0.02, but rounding the ends outwards makes nine steps
        // of it. The next round step, 0.05, gives 0.05 to 0.25.
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("parts");
        QTest::addColumn<FrequencyScale>("scale");
        // By hundredths of two this would be 0,08 to 0,26: nine steps.
        QTest::newRow("nine steps become four")
            << 0.10 << 0.2379 << 8 << FrequencyScale{0.05, 0.25, 0.05};
        // With room the span is 0.1476 to 0.1824; steps of 0.01 would run from 0.14 to 0.19, five
        // of them. Steps of 0.02 need three.
        QTest::newRow("five steps where four fit")
            << 0.15 << 0.18 << 4 << FrequencyScale{0.14, 0.20, 0.02};
        QTest::newRow("fewer than two parts are two")
            << 0.1 << 0.3 << 1 << FrequencyScale{0.0, 0.4, 0.2};
        QTest::newRow("a wide swing still fits eight")
            << 0.1 << 0.3 << 8 << FrequencyScale{0.05, 0.35, 0.05};
    }

    void scaleAroundInItsRoom() {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(int, parts);
        QFETCH(FrequencyScale, scale);
        const FrequencyScale got = toolkit::scaleAround(lowest, highest, parts);
        compareScales(got, scale);
        // The quotient is rounded before it is compared, since it may come out a hair above a
        // whole number. The limit is never below two, as a scale asked for one part is given two.
        QVERIFY(std::round((got.top - got.bottom) / got.step) <= std::max(2, parts));
    }

    // Qt Charts gives each label of an axis its length divided among them, less its padding.
    void labelsThatFit_data() {
        // The count is the length divided by the label's height plus padding on both sides,
        // rounded down: 228 / (21 + 2 × 4) = 7.86 gives 7. A negative length, or a label with
        // neither height nor padding, gives 0 and not a negative count or a division by zero.
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("padding");
        QTest::addColumn<int>("labels");
        QTest::newRow("the design's lower plot") << 228.0 << 21.0 << 4.0 << 7;
        QTest::newRow("a chart at 0,81 on a laptop") << 185.0 << 17.0 << 4.0 << 7;
        QTest::newRow("exactly eight") << 200.0 << 17.0 << 4.0 << 8;
        QTest::newRow("a hair short of eight") << 199.9 << 17.0 << 4.0 << 7;
        QTest::newRow("not laid out yet") << -4.0 << 21.0 << 4.0 << 0;
        QTest::newRow("no label height") << 100.0 << 0.0 << 0.0 << 0;
    }

    void labelsThatFit() {
        QFETCH(double, length);
        QFETCH(double, height);
        QFETCH(double, padding);
        QFETCH(int, labels);
        QCOMPARE(toolkit::labelsThatFit(length, height, padding), labels);
    }

    // The core's decade is the power of ten at or below the band's half width after the last
    // throw. For a seven after 1000 throws the band is 0.0231, so the core is 10^-2.
    void gapScale_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<quint64>("end");
        QTest::addColumn<double>("largest");
        QTest::addColumn<GapScale>("scale");
        // The band at the end, 1,96 sqrt(p (1 - p) / k): 7,3 x 10^-7 for a seven after 10^12.
        QTest::newRow("a seven, 10^12") << 1.0 / 6 << quint64(1'000'000'000'000) << 0.5
                                        << GapScale{.coreDecade = -7, .topDecade = 0};
        QTest::newRow("a seven, 1000: band 0,023")
            << 1.0 / 6 << quint64(1000) << 0.02 << GapScale{.coreDecade = -2, .topDecade = 0};
        QTest::newRow("even odds, 100: band 0,098")
            << 0.5 << quint64(100) << 0.0 << GapScale{.coreDecade = -2, .topDecade = 0};
        QTest::newRow("a two, 10^6: band 3,2 x 10^-4")
            << 1.0 / 36 << quint64(1'000'000) << 0.0 << GapScale{.coreDecade = -4, .topDecade = 0};
        QTest::newRow("a seven, 10^18") << 1.0 / 6 << quint64(1'000'000'000'000'000'000) << 0.1
                                        << GapScale{.coreDecade = -10, .topDecade = 0};
        // Without a band there is no logarithm to take, yet the top must still lie above the core
        // for the axis to have a length.
        QTest::newRow("impossible: no band, a decade all the same")
            << 0.0 << quint64(100) << 0.0 << GapScale{.coreDecade = -3, .topDecade = -2};
        QTest::newRow("before the first throw")
            << 1.0 / 6 << quint64(2) << 0.0 << GapScale{.coreDecade = -1, .topDecade = 0};
    }

    void gapScale() {
        QFETCH(double, p);
        QFETCH(quint64, end);
        QFETCH(double, largest);
        QFETCH(GapScale, scale);
        const GapScale got = toolkit::gapScale(p, end, largest);
        QVERIFY2(
            got == scale,
            qPrintable(
                QStringLiteral("core 10^%1, top 10^%2").arg(got.coreDecade).arg(got.topDecade)));
        // The band is drawn whole: at one throw within the top, at the end beyond the core.
        const double atEnd = toolkit::bandHalfWidth(p, double(end));
        // A band of zero would be drawn at 0, inside the core, so the impossible row is left out
        // of these checks. For a seven after 1000 throws, 0.0231 with the core at 10^-2 is drawn
        // at 1 + log10(2.31) = 1.36, and the band at one throw, 0.73, at 2.86 within a reach of 3.
        if (atEnd > 0.0) {
            QVERIFY(got.toPlot(atEnd) >= 1.0 && got.toPlot(atEnd) < 2.0);
            QVERIFY(got.toPlot(toolkit::bandHalfWidth(p, 1.0)) <= got.reach());
        }
    }

    // Up to the core the plot is linear, beyond it one unit a decade, and the two pieces meet at
    // 1. This lets zero and both signs have a place, which a plain logarithm could not give. For
    // -0.01 the size is five decades above 10^-7, so y is -(1 + 5) = -6.
    void gapOnThePlot_data() {
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("y");
        // With the core at 10^-7 and the top at 1: eight units either side.
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("half the core, evenly") << 5e-8 << 0.5;
        QTest::newRow("the core") << 1e-7 << 1.0;
        QTest::newRow("below zero alike") << -1e-7 << -1.0;
        QTest::newRow("a decade a unit") << 1e-6 << 2.0;
        QTest::newRow("between decades") << 3e-7 << 1.0 + std::log10(3.0);
        QTest::newRow("a hundredth below") << -0.01 << -6.0;
        QTest::newRow("the top") << 1.0 << 8.0;
    }

    void gapOnThePlot() {
        QFETCH(double, gap);
        QFETCH(double, y);
        const GapScale scale{.coreDecade = -7, .topDecade = 0};
        // One unit for the core and seven for the decades from 10^-7 to 1.
        QCOMPARE(scale.reach(), 8.0);
        QVERIFY2(near(scale.toPlot(gap), y),
                 qPrintable(QString::number(scale.toPlot(gap), 'g', 17)));
    }

    // On 10^12 throws the band narrows half a unit a decade: the same on the plot from the first
    // decade to the last, where the frequency's own scale would leave it flat.
    void bandNarrowsEveryDecade() {
        const double p = 1.0 / 6;
        const GapScale scale = toolkit::gapScale(p, 1'000'000'000'000, 0.0);
        for (int decade = 1; decade <= 12; ++decade) {
            const double before =
                scale.toPlot(toolkit::bandHalfWidth(p, std::pow(10.0, decade - 1)));
            const double after = scale.toPlot(toolkit::bandHalfWidth(p, std::pow(10.0, decade)));
            // Ten times the throws divide the band by √10, and log10(√10) is the half unit
            // expected. That holds on the logarithmic part alone, hence the way out for a band
            // already inside the core.
            QVERIFY2(std::fabs(before - after - 0.5) < 1e-9 || after < 1.0,
                     qPrintable(QString::number(decade)));
        }
    }

    // Ticks start at the top and go down by the smallest number of decades that keeps to the
    // limit, mirrored below zero. With room for five, every third decade would give three a side
    // and zero, seven in all; every fourth gives 1 and 10^-4 a side, five in all.
    void gapTicks_data() {
        QTest::addColumn<GapScale>("scale");
        QTest::addColumn<int>("most");
        QTest::addColumn<std::vector<double>>("ticks");
        const GapScale twelve{.coreDecade = -7, .topDecade = 0};
        QTest::newRow("10^12, room for five: every fourth decade")
            << twelve << 5 << std::vector<double>{-1, -1e-4, 0, 1e-4, 1};
        QTest::newRow("10^12, room for seven: every third")
            << twelve << 7 << std::vector<double>{-1, -1e-3, -1e-6, 0, 1e-6, 1e-3, 1};
        QTest::newRow("10^12, room for all seventeen")
            << twelve << 17
            << std::vector<double>{-1,   -0.1, -0.01, -1e-3, -1e-4, -1e-5, -1e-6, -1e-7, 0,
                                   1e-7, 1e-6, 1e-5,  1e-4,  1e-3,  0.01,  0.1,   1};
        QTest::newRow("1000 throws, room for nine")
            << GapScale{.coreDecade = -2, .topDecade = 0} << 9
            << std::vector<double>{-1, -0.1, -0.01, 0, 0.01, 0.1, 1};
        QTest::newRow("no room: the ends and zero") << twelve << 0 << std::vector<double>{-1, 0, 1};
    }

    void gapTicks() {
        QFETCH(GapScale, scale);
        QFETCH(int, most);
        QFETCH(std::vector<double>, ticks);
        const std::vector<double> got = toolkit::gapTicks(scale, most);
        QCOMPARE(got.size(), ticks.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            QVERIFY2(near(got[i], ticks[i]), qPrintable(QString::number(got[i], 'g', 17)));
        }
        // The two ends and zero are kept even when less room is given, so three is the least the
        // limit can be.
        QVERIFY(int(got.size()) <= std::max(3, most));
    }

    // Down to a hundredth the label is a decimal in the locale's writing; from a thousandth on it
    // is a power of ten with superscript digits, which reads alike in both locales. Zero has no
    // sign, the others carry theirs, plus included.
    void gapTickLabel_data() {
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("c");
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("one") << 1.0 << "+1"
                             << "+1";
        QTest::newRow("a tenth") << 0.1 << "+0,1"
                                 << "+0.1";
        QTest::newRow("a hundredth below") << -0.01 << "-0,01"
                                           << "-0.01";
        QTest::newRow("a thousandth, a power") << 0.001 << "+10\u207B\u00B3"
                                               << "+10\u207B\u00B3";
        QTest::newRow("beyond, a power") << 1e-4 << "+10\u207B\u2074"
                                         << "+10\u207B\u2074";
        QTest::newRow("a millionth below") << -1e-6 << "-10\u207B\u2076"
                                           << "-10\u207B\u2076";
        // Each digit of the exponent has its own superscript character, so 12 is two of them after
        // the superscript minus.
        QTest::newRow("two digits") << 1e-12 << "+10\u207B\u00B9\u00B2"
                                    << "+10\u207B\u00B9\u00B2";
    }

    void gapTickLabel() {
        QFETCH(double, gap);
        QFETCH(QString, italian);
        QFETCH(QString, c);
        QCOMPARE(toolkit::gapTickLabel(gap, QLocale(QLocale::Italian, QLocale::Italy)), italian);
        QCOMPARE(toolkit::gapTickLabel(gap, QLocale::c()), c);
    }

    // The band picks the largest unit in which it is at least 1: 0.0023 is 0.23 per cent, so it is
    // said as 2.3 per mille. Below one per milliard there is no smaller unit and it becomes 0. Per
    // cent and per mille take one decimal, dropped when it is zero; the smaller units are said
    // whole.
    void gapSpoken_data() {
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("band");
        QTest::addColumn<QString>("gapSaid");
        QTest::addColumn<QString>("bandSaid");
        QTest::newRow("per cento") << 0.019 << 0.0231 << "più 1,9 per cento"
                                   << "più o meno 2,3 per cento";
        QTest::newRow("below zero, per cento, no decimal above 100")
            << -0.13889 << 0.30795 << "meno 13,9 per cento"
            << "più o meno 30,8 per cento";
        QTest::newRow("per mille") << -0.0012 << 0.0023 << "meno 1,2 per mille"
                                   << "più o meno 2,3 per mille";
        // The gap is 0.04 per mille and rounds to 0.0, so it loses its sign too: "più 0" would
        // claim a direction.
        QTest::newRow("too small to say: 0") << 0.00004 << 0.0023 << "0 per mille"
                                             << "più o meno 2,3 per mille";
        // The gap alone would be 12 per cent, but it follows the band's unit and is said as
        // 120.833, where the point is the Italian separator of thousands.
        QTest::newRow("per milione, a large gap")
            << 0.1208333 << 7.3045e-5 << "più 120.833 per milione"
            << "più o meno 73 per milione";
        QTest::newRow("per miliardo, 10^12 throws")
            << -3.6e-7 << 7.3045e-7 << "meno 360 per miliardo"
            << "più o meno 730 per miliardo";
        QTest::newRow("per miliardo, the smallest unit") << 5e-12 << 2.3e-11 << "0 per miliardo"
                                                         << "più o meno 0 per miliardo";
        QTest::newRow("no gap") << 0.0 << 0.02 << "0 per cento"
                                << "più o meno 2 per cento";
    }

    // One unit, the band's, for both: a pupil hears which is larger.
    void gapSpoken() {
        QFETCH(double, gap);
        QFETCH(double, band);
        QFETCH(QString, gapSaid);
        QFETCH(QString, bandSaid);
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        QCOMPARE(toolkit::gapSpoken(gap, band, italiano), gapSaid);
        QCOMPARE(toolkit::bandSpoken(band, italiano), bandSaid);
    }

    // As many points a decade as asked, so that the band is a curve on the logarithmic axis.
    void bandThrowsEveryDecade() {
        const std::vector<double> at = toolkit::bandThrows(1'000'000, 20, {});
        // Six decades of twenty steps each, and the end point at a million.
        QCOMPARE(at.size(), std::size_t(6 * 20 + 1));
        for (int decade = 0; decade < 6; ++decade) {
            // Each decade takes its lower power of ten and leaves the upper to the next, so no
            // point is counted twice. The slack keeps a step rounded just under the next power out
            // of the decade it closes.
            const auto inDecade = std::count_if(at.begin(), at.end(), [decade](double k) {
                return k >= std::pow(10.0, decade) && k < std::pow(10.0, decade + 1) * (1 - 1e-12);
            });
            QCOMPARE(inDecade, 20);
        }
    }
};

// The functions under test need no window, so a main without a GUI application is enough and the
// suite runs without a display.
QTEST_GUILESS_MAIN(ChartArithmeticTests)
#include "chart_arithmetic_tests.moc"
