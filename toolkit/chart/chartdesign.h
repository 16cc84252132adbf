// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/layout/design.h"

// A chart of how often each of a few whole-numbered outcomes came out, beside its theoretical
// probability, over the running frequency of one chosen outcome. Screens describe it with these
// tables and feed it plain numbers; only the toolkit knows that Qt Charts draws it.
namespace toolkit {

// What the screen shows in the chart's place when the code that draws charts cannot be loaded:
// `line` with %1 one of the reasons.
struct ChartUnavailableTexts {
    const char* line = "";
    const char* missing = "";     // no file where the chart's code belongs
    const char* notAFile = "";    // a folder, or anything but a plain file, in its place
    const char* unreadable = "";  // there, but it cannot be read
    const char* empty = "";
    const char* notALibrary = "";     // not a shared library at all
    const char* notThisMachine = "";  // not a library this computer runs
    const char* truncated = "";       // shorter than its own headers say
    const char* foreignOwner = "";    // owned by neither the system nor the user
    const char* writable = "";        // other users may change it, or its folder
    const char* refused = "";         // the system's loader did not load it
    const char* noChart = "";         // it loaded, but holds no chart
    const char* otherInterface = "";  // made for another release of the program
};

struct FrequencyChartTexts {
    const char* title = "";       // %1 throws done, %2 throws in all, in the locale's grouping
    const char* emptyTitle = "";  // before the first throw
    const char* bars = "";        // the legend of the relative frequencies
    const char* theory = "";      // the legend of the probabilities
    const char* outcomeAxis = "";
    const char* frequencyAxis = "";
    const char* chosenBar = "";   // the legend of the chosen outcome's bar, %1 the outcome
    const char* lineTitle = "";   // %1 the chosen outcome
    const char* lineSeries = "";  // the frequency axis below, %1 the chosen outcome
    const char* throwsAxis = "";
    const char* band = "";      // the legend of the band where 95 % of runs lie
    const char* offScale = "";  // the legend of the marks where a line leaves the plot
    // The legend of one run's line: %1 its number, %2 its throws in all; of one stopped before
    // its end, %2 the throws it made.
    const char* runLine = "";
    const char* stoppedRunLine = "";
    // The lower plot showing the gap, frequency minus probability: its title and its axis, %1
    // the chosen outcome.
    const char* gapTitle = "";
    const char* gapSeries = "";
    // Over a copy: %1 throws done, %2 the chosen outcome, %3 today's date; the same before the
    // first throw, %1 the outcome and %2 the date.
    const char* copyTitle = "";
    const char* copyTitleEmpty = "";
    // For a screen reader: %1 outcome, %2 relative frequency, %3 probability; the same without a
    // frequency before the first throw; %1 outcome, %2 throws, %3 relative frequency.
    const char* outcomeLine = "";
    const char* outcomeLineEmpty = "";
    const char* lastPointLine = "";
    // And its gap there, for a screen reader: %1 outcome, %2 throws, %3 the gap, %4 the band's
    // half-width, as gapSpoken says them.
    const char* gapLine = "";
    // The one sentence a screen reader hears first: %1 throws done, %2 the chosen outcome, %3 its
    // relative frequency, %4 its probability, %5 insideBand or outsideBand; before the first
    // throw, %1 the outcome and %2 its probability. Then how to hear the whole description.
    const char* summary = "";
    const char* summaryEmpty = "";
    const char* insideBand = "";
    const char* outsideBand = "";
    const char* wholeOnRequest = "";
    ChartUnavailableTexts unavailable;
};

struct FrequencyChartDesign {
    const char* name = "";
    TwipsRect place;
    const char* accessibleName = "";
    Rgb background = kSystemColour;  // around the plots
    Rgb plotArea = kSystemColour;
    Rgb bars = kSystemColour;
    Rgb chosenBar = kSystemColour;
    Rgb theory = kSystemColour;
    Rgb band = kSystemColour;
    Rgb text = kSystemColour;
    std::span<const Rgb> runs;  // the line of each run, by ChartRun::colour
    FontSpec titleFont;
    FontSpec textFont;  // legends and axis titles
    FontSpec tickFont;
    int firstOutcome = 0;                   // the outcomes are firstOutcome, firstOutcome + 1, ...
    std::span<const double> probabilities;  // one per outcome
    int chosenOutcome = 0;                  // whose running frequency is drawn first
    // What the axis and the texts call each outcome, when not its number: one per outcome.
    std::span<const char* const> outcomeNames;
    // The probabilities as marks alone, for outcomes that make no scale a line could join.
    bool theoryMarksAlone = false;
    FrequencyChartTexts texts;
    // Makes the description a screen reader is handed one that a voice reads rightly: the
    // locale's grouping of a long run's throws is read a group at a time. Without one, as written.
    QString (*spoken)(const QString&) = nullptr;

    // The chart is added after its screen's design table, so its name is checked as its own
    // design's: the control that addFrequencyChart places under it, the chart or why it is not.
    consteval ControlName controlName() const {
        if (std::string_view(name).empty()) {
            misspeltControlName();
        }
        return ControlName(name);
    }
};

// How often each outcome came out after a number of throws.
struct ChartCheckpoint {
    quint64 throws = 0;
    std::vector<quint64> counts;  // one per outcome
};

// A run that is over, drawn beside the current one: its checkpoints up to its last throw.
struct ChartRun {
    quint64 throwsDone = 0;
    quint64 throwsTotal = 0;
    std::vector<ChartCheckpoint> checkpoints;  // by growing throws, the last at throwsDone
    int colour = 0;
    int number = 0;  // among the runs of the session, from 1
};

struct ChartData {
    std::vector<quint64> counts;  // one per outcome, so far
    quint64 throwsDone = 0;
    quint64 throwsTotal = 0;
    std::vector<ChartCheckpoint> checkpoints;  // by growing throws
    int colour = 0;                            // of the current run's line
    int number = 0;                            // of the current run, from 1
    bool running = false;                      // it goes on: fewer throws done is not a stop
    std::vector<ChartRun> earlierRuns;         // oldest first
};

}  // namespace toolkit
