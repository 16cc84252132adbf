// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <span>
#include <vector>

// What the charts of the frequencies compute before anything is drawn: the scales, the band
// where 95 % of runs lie and which checkpoints a line joins. The chart on the screen, the printed
// page and the tests all ask these, so that a picture and its paper copy agree.
namespace toolkit {

// Half the width of the interval that holds 95 % of a normal distribution, in deviations.
inline constexpr double kZ95 = 1.96;

// The half-width of the band at `throws` throws for probability p, where 95 % of runs lie.
double bandHalfWidth(double p, double throws);

// Whether a relative frequency after `throws` throws, one or more, lies inside that band.
bool insideBand(double p, quint64 throws, double frequency);

// The smallest of 1, 2 or 5 times a power of ten that cuts `span` into at most `parts` steps.
double roundStep(double span, int parts);

// A scale of relative frequencies: ticks from `bottom` to `top` every `step`.
struct FrequencyScale {
    double bottom = 0.0;
    double top = 0.0;
    double step = 0.0;

    friend bool operator==(const FrequencyScale&, const FrequencyScale&) = default;
};

// The scale of the bars: from 0 in steps of 0.05, 0.1 or 0.2 as high as the highest value goes,
// a little room above it, never beyond 1 and never less than one step.
FrequencyScale barsScale(double highest);

// The scale of the chart's running frequency: from a round value below the lowest to one above
// the highest, with a little room either side, in at most `parts` steps (eight unless told, two
// at least) between 0.001 and 0.2.
FrequencyScale scaleAround(double lowest, double highest, int parts = 8);

// How many labels `labelHeight` tall, each with `padding` above and below, an axis `length` long
// holds one above another: a label given less room than that is drawn cut short.
int labelsThatFit(double length, double labelHeight, double padding);

// The scale of the printed running frequency: `centre` in the middle and `spread` either side,
// with a tenth more room, in about six round steps.
FrequencyScale scaleAbout(double centre, double spread);

// Which checkpoints a run's line joins, of those with the given throws (in the order recorded),
// when `done` throws are made: each beyond the one before it and none beyond `done`. A checkpoint
// that comes back to fewer throws, or one with 0, is left out.
struct LinePoints {
    std::vector<std::size_t> checkpoints;  // indices into the throws, by growing throws
    // Whether `done` itself comes after them, as no checkpoint fell on it: the counts so far.
    bool endsWithDone = false;
};
LinePoints linePoints(std::span<const quint64> throws, quint64 done);

// The logarithmic axis of the throws up to `end`: a label every power of `base`, and `minorTicks`
// lines between two labels.
struct ThrowsAxis {
    double base = 10.0;
    int minorTicks = 8;

    friend bool operator==(const ThrowsAxis&, const ThrowsAxis&) = default;
};
ThrowsAxis throwsAxis(quint64 end);

// Where the band is drawn up to `end` throws: `perDecade` points evenly on the logarithmic axis
// from 1, and every one of `alsoAt`, so that the band is exact under a line's points; by growing
// throws, each once.
std::vector<double> bandThrows(quint64 end, int perDecade, std::span<const double> alsoAt);

// The gap between a frequency and its probability, f - p, on a signed logarithmic scale: from 0
// to the core 10^coreDecade it grows evenly, beyond it each power of ten takes one unit, up to
// 10^topDecade; the same below zero. A band narrowing as 1 / sqrt(k) is then a straight edge
// that falls half a unit a decade of throws, at 10 throws as at 10^12.
struct GapScale {
    int coreDecade = -3;
    int topDecade = 0;

    // Where `gap` goes on the plot's vertical axis, from -reach() to reach().
    double toPlot(double gap) const;
    double reach() const { return 1.0 + topDecade - coreDecade; }

    friend bool operator==(const GapScale&, const GapScale&) = default;
};

// The scale for probability p up to `end` throws with lines whose gaps reach `largestGap`: the
// core at the power of ten just under the band's half-width at `end`, so that the band's end
// lies in the logarithmic part, and the top at the power of ten above the band at one throw and
// above every line.
GapScale gapScale(double p, quint64 end, double largestGap);

// The gaps labelled on that scale, from the lowest up: 0 and plus or minus powers of ten from the
// top down, every power while at most `most` labels fit (three at least), every second or third
// otherwise.
std::vector<double> gapTicks(const GapScale& scale, int most);

// A label of those: "0", "+0,1", "-0,01", and beyond two decimals a power of ten, "+10⁻³".
QString gapTickLabel(double gap, const QLocale& locale);

// A gap as a voice reads it beside the band's half-width `band`, both in one unit that suits the
// band (per cento, per mille, per milione, per miliardo), with one decimal below a hundred:
// "più 1,9 per
// cento", "meno 360 per miliardo", "0 per cento".
QString gapSpoken(double gap, double band, const QLocale& locale);
// The band's half-width in that unit: "più o meno 2,3 per cento".
QString bandSpoken(double band, const QLocale& locale);
// The gap of `count` in `throws` from probability p beside its band there, as a reader hears it
// after the frequency: "scarto più 1,9 per cento, fascia più o meno 2,3 per cento".
QString gapAndBandSpoken(double p, quint64 throws, quint64 count, const QLocale& locale);

}  // namespace toolkit
