// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/chartarithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/chart/percenttext.h"

namespace toolkit {

// Works out the numbers behind the frequency charts: the 95 % band, the scales and ticks, the
// points of a line, and the words for a gap. The functions keep no state and draw nothing. The
// band's half-width is the common base: it decides whether a frequency is inside, where the gap
// scale has its core and which unit a gap is spoken in. The frequency scales share roundStep()
// instead, except that of the bars, which picks from three fixed steps.
double bandHalfWidth(double p, double throws) {
    // For p = 0.5 and 100 throws this is 1.96 × 0.05 = 0.098. It is 0 when p is 0 or 1; `throws`
    // must be above 0.
    return kZ95 * std::sqrt(p * (1.0 - p) / throws);
}

bool insideBand(double p, quint64 throws, double frequency) {
    // The count is tested first, so that no throws never reach the division. A frequency exactly
    // on the edge is inside.
    return throws > 0 && std::abs(frequency - p) <= bandHalfWidth(p, double(throws));
}

// Needs a span and a number of parts above 0, as it takes a logarithm. A span of 0.37 in 8 parts
// gives 0.04625 raw, a power of 0.01 and a step of 0.05; a raw 0.06 passes all three and gives
// 0.1.
double roundStep(double span, int parts) {
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10.0 * power;
}

// A highest of 0.3 takes steps of 0.1: with 5 % of room it is 0.315, rounded up to 0.4. A highest
// of 0 still gets one step, 0.05.
FrequencyScale barsScale(double highest) {
    const double step = highest <= 0.2 ? 0.05 : highest <= 0.45 ? 0.1 : 0.2;
    const double top = std::min(1.0, std::ceil(highest * 1.05 / step) * step);
    return {.bottom = 0.0, .top = std::max(top, step), .step = step};
}

FrequencyScale scaleAround(double lowest, double highest, int parts) {
    // Equal values would leave a span of 0, which roundStep() cannot take.
    const double span = std::max(highest - lowest, 0.01);
    lowest = std::max(0.0, lowest - span * 0.08);
    highest = std::min(1.0, highest + span * 0.08);
    parts = std::max(2, parts);
    // Rounding the ends out to whole steps may add one: the next round step then.
    double step = std::clamp(roundStep(highest - lowest, parts), 0.001, 0.2);
    for (;;) {
        // The 1e-9 absorbs rounding: 0.3 / 0.1 comes out just under 3, and a bare floor would take
        // a whole step too many.
        const double bottom = std::max(0.0, std::floor(lowest / step + 1e-9) * step);
        const double top =
            std::max(std::min(1.0, std::ceil(highest / step - 1e-9) * step), bottom + step);
        if ((top - bottom) / step <= parts + 1e-9 || step >= 0.2) {
            return {.bottom = bottom, .top = top, .step = step};
        }
        // Half as much again lies past the present step, so the next round one is found: 0.02
        // becomes 0.03, then 0.05. The step grows each time and 0.2 ends the loop.
        step = std::min(0.2, roundStep(step * 1.5, 1));
    }
}

FrequencyScale scaleAbout(double centre, double spread) {
    // A centre of 0.5 and a spread of 0.1 cut 0.22 into 6, which gives steps of 0.05 and a scale
    // from 0.35 to 0.65.
    const double step = roundStep(2.2 * spread, 6);
    return {.bottom = std::max(0.0, std::floor((centre - 1.1 * spread) / step) * step),
            .top = std::min(1.0, std::ceil((centre + 1.1 * spread) / step) * step),
            .step = step};
}

LinePoints linePoints(std::span<const quint64> throws, quint64 done) {
    LinePoints points;
    quint64 last = 0;
    for (std::size_t i = 0; i < throws.size(); ++i) {
        // As `last` starts at 0, a checkpoint at 0 drops out, and so does a repeated one. Throws
        // of 10, 100, 50 and 1000 with 500 done keep the first two, and the line then ends with
        // `done`.
        if (throws[i] > last && throws[i] <= done) {
            points.checkpoints.push_back(i);
            last = throws[i];
        }
    }
    points.endsWithDone = done > last;
    return points;
}

// Beyond a hundred thousand, every power of ten would not leave its label room to be read, nor
// every hundredth beyond a billion; minor lines between them would not fall on round numbers.
ThrowsAxis throwsAxis(quint64 end) {
    const double decades = std::log10(double(end));
    const double base = decades <= 5 ? 10.0 : decades <= 9 ? 100.0 : 1e4;
    return {.base = base, .minorTicks = base > 10.0 ? 0 : 8};
}

std::vector<double> bandThrows(quint64 end, int perDecade, std::span<const double> alsoAt) {
    const double decades = std::log10(double(end));
    std::vector<double> at;
    // At least one step, since an end of 1 has no decades and would divide by 0 below.
    const int steps = std::max(1, int(std::ceil(decades * perDecade)));
    for (int s = 0; s <= steps; ++s) {
        // The power may round to just above `end`; the minimum holds the last point on it.
        at.push_back(std::min(double(end), std::pow(10.0, decades * s / steps)));
    }
    at.insert(at.end(), alsoAt.begin(), alsoAt.end());
    // Sorting comes first because unique() drops only equal neighbours.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

int labelsThatFit(double length, double labelHeight, double padding) {
    const double each = labelHeight + 2.0 * padding;
    return each > 0.0 && length > 0.0 ? int(std::floor(length / each)) : 0;
}

// Both branches give 1 at the core, so the scale has no jump there. With a core of 0.001, a gap of
// 0.0005 goes to 0.5 and one of 0.01 to 2.
double GapScale::toPlot(double gap) const {
    const double core = std::pow(10.0, coreDecade);
    const double size = std::abs(gap);
    const double y = size <= core ? size / core : 1.0 + std::log10(size / core);
    return gap < 0.0 ? -y : y;
}

// For p = 0.5 and 10000 throws the band is 0.0098, so the core is 10^-3; the top is 10^0, as the
// gap at one throw is 0.5.
GapScale gapScale(double p, quint64 end, double largestGap) {
    const double band = bandHalfWidth(p, double(std::max<quint64>(end, 1)));
    // With no band (an impossible or a certain outcome) the gap is always 0: any core will do.
    const int core = band > 0.0 ? int(std::floor(std::log10(band) + 1e-12)) : -3;
    // The band's formula gives 0.98 at one throw for p = 0.5, but no frequency can lie further
    // from p than the larger of p and 1 - p.
    const double atOne = std::min(bandHalfWidth(p, 1.0), std::max(p, 1.0 - p));
    const double largest = std::max(atOne, std::abs(largestGap));
    int top = largest > 0.0 ? int(std::ceil(std::log10(largest) - 1e-12)) : core + 1;
    // The bounds cannot cross: for a probability the band is at most 0.98, so the core is at most
    // -1.
    top = std::clamp(top, core + 1, 0);
    return {.coreDecade = std::min(core, top - 1), .topDecade = top};
}

std::vector<double> gapTicks(const GapScale& scale, int most) {
    const int decades = scale.topDecade - scale.coreDecade + 1;
    const int perSide = std::max(1, (std::max(3, most) - 1) / 2);
    // Division rounded up: six decades with four labels a side take every second power, so 1, 0.01
    // and 0.0001.
    const int every = (decades + perSide - 1) / perSide;
    std::vector<double> above;
    for (int d = scale.topDecade; d >= scale.coreDecade; d -= every) {
        above.push_back(std::pow(10.0, d));
    }
    std::vector<double> ticks;
    // `above` runs from the largest down, so negating it in order gives the lowest first; the
    // positive half is then added in reverse.
    for (auto it = above.begin(); it != above.end(); ++it) {
        ticks.push_back(-*it);
    }
    ticks.push_back(0.0);
    ticks.insert(ticks.end(), above.rbegin(), above.rend());
    return ticks;
}

QString gapTickLabel(double gap, const QLocale& locale) {
    if (gap == 0.0) {
        return locale.toString(0);
    }
    const QString sign = gap < 0.0 ? locale.negativeSign() : locale.positiveSign();
    // Rounded to the nearest whole, as the logarithm of a power of ten may come out a hair off.
    const int decade = int(std::lround(std::log10(std::abs(gap))));
    if (decade >= -2) {
        return sign + locale.toString(std::abs(gap), 'f', std::max(0, -decade));
    }
    static constexpr std::array<char16_t, 10> kSuperscript{
        u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
        u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    QString power = QStringLiteral("10\u207B");
    for (const QChar digit : QString::number(-decade)) {
        power += QChar(kSuperscript[std::size_t(digit.digitValue())]);
    }
    return sign + power;
}

namespace {

// A size in the unit that suits `band`, with one decimal at most.
QString inBandsUnit(double size, double band, const QLocale& locale) {
    struct Unit {
        double size;
        const char* name;
    };
    static constexpr std::array kUnits{Unit{1e-2, "per cento"}, Unit{1e-3, "per mille"},
                                       Unit{1e-6, "per milione"}, Unit{1e-9, "per miliardo"}};
    // The search stops short of the last unit, so a band smaller than all of them, even 0, still
    // finds "per miliardo".
    const auto* unit = std::find_if(kUnits.begin(), kUnits.end() - 1,
                                    [band](const Unit& u) { return band >= u.size; });
    const double value = size / unit->size;
    return withoutZeroDecimal(locale.toString(value, 'f', value < 100.0 ? 1 : 0), locale) + u' ' +
           QString::fromUtf8(unit->name);
}

}  // namespace

QString gapSpoken(double gap, double band, const QLocale& locale) {
    const QString size = inBandsUnit(std::abs(gap), band, locale);
    // Tests the rounded words, not the gap, so that a gap too small to show takes no sign. The
    // space keeps "0,4" from matching.
    if (size.startsWith(locale.zeroDigit() + u' ')) {
        return size;
    }
    return (gap < 0.0 ? QStringLiteral("meno ") : QStringLiteral("più ")) + size;
}

QString bandSpoken(double band, const QLocale& locale) {
    return QStringLiteral("più o meno ") + inBandsUnit(band, band, locale);
}

QString gapAndBandSpoken(double p, quint64 throws, quint64 count, const QLocale& locale) {
    // Before the first throw the band is that of one throw and the gap is 0. With 519 in 1000 at p
    // = 0.5, the gap is 1.9 and the band 3.1 per cent.
    const double band = bandHalfWidth(p, double(std::max<quint64>(throws, 1)));
    const double gap = throws > 0 ? double(count) / double(throws) - p : 0.0;
    return QStringLiteral("scarto ") + gapSpoken(gap, band, locale) + QStringLiteral(", fascia ") +
           bandSpoken(band, locale);
}

}  // namespace toolkit
