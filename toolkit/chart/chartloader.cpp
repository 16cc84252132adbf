// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDir>

#include "toolkit/chart/frequencychart.h"
#include "toolkit/chart/frequencychartview.h"
#include "toolkit/chart/pluginfile.h"
#include "toolkit/layout/colour.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

using NewChart = decltype(&duedadiNewFrequencyChart);

// The outcome of the one attempt to load: either newChart is set and problem is None, or newChart
// is null and problem holds the reason. addFrequencyChart tests newChart alone, so a failure must
// leave it null.
struct Plugin {
    NewChart newChart = nullptr;
    PluginProblem problem = PluginProblem::None;
};

Plugin loadPlugin() {
    // At one place relative to the program, the same in the build tree and when installed.
    const QString path = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                             .filePath(QStringLiteral(DUEDADI_CHARTS_FROM_BINARY)));
    // Each failure below returns through here, so the detail in the log and the reason on the
    // screen come from the same step.
    const auto refuse = [&path](PluginProblem problem, const QString& why) {
        qWarning("The charts are not drawn: %s: %s", qUtf8Printable(path), qUtf8Printable(why));
        return Plugin{nullptr, problem};
    };
    const PluginFile file(path);
    // The file is checked before load is called, because loading a library already runs its static
    // initialisers: a file refused here gets no chance to run code.
    if (file.check().problem != PluginProblem::None) {
        return refuse(file.check().problem, file.check().detail);
    }
    QString error;
    void* library = file.load(error);
    if (!library) {
        return refuse(PluginProblem::Refused, error);
    }
    // Never unloaded: the charts it made live as long as their windows.
    const auto newChart =
        reinterpret_cast<NewChart>(PluginFile::symbol(library, "duedadiNewFrequencyChart"));
    if (!newChart) {
        return refuse(PluginProblem::NoEntryPoint,
                      QStringLiteral("no duedadiNewFrequencyChart in it"));
    }
    // A plugin of another release may take other arguments: its maker is not called.
    const auto* interface =
        static_cast<const int*>(PluginFile::symbol(library, "duedadiFrequencyChartInterface"));
    // The pointer is tested before it is read, and the same test picks the log's words. A plugin
    // that exports 1 where this program has 2 is refused with "interface 1, this program's is 2".
    if (!interface || *interface != kFrequencyChartInterface) {
        return refuse(PluginProblem::OtherInterface,
                      interface ? QStringLiteral("interface %1, this program's is %2")
                                      .arg(*interface)
                                      .arg(kFrequencyChartInterface)
                                : QStringLiteral("no duedadiFrequencyChartInterface in it"));
    }
    return {newChart, PluginProblem::None};
}

// Loaded once: a plugin that failed says so in the log once, and every chart then shows why.
const Plugin& plugin() {
    // Nothing is loaded until the first call, from the first addFrequencyChart. A failure is kept
    // as well, so a plugin put right while the program runs is not tried again until the next
    // start.
    static const Plugin kLoaded = loadPlugin();
    return kLoaded;
}

// There is no default case, so a compiler can warn when a new problem has no text here. None is
// listed for completeness: showUnavailable is reached only after a refusal, which carries another
// value.
const char* reason(const ChartUnavailableTexts& texts, PluginProblem problem) {
    switch (problem) {
        case PluginProblem::None:
        case PluginProblem::Missing:
            return texts.missing;
        case PluginProblem::NotAFile:
            return texts.notAFile;
        case PluginProblem::Unreadable:
            return texts.unreadable;
        case PluginProblem::Empty:
            return texts.empty;
        case PluginProblem::NotALibrary:
            return texts.notALibrary;
        case PluginProblem::NotThisMachine:
            return texts.notThisMachine;
        case PluginProblem::Truncated:
            return texts.truncated;
        case PluginProblem::ForeignOwner:
            return texts.foreignOwner;
        case PluginProblem::Writable:
            return texts.writable;
        case PluginProblem::Refused:
            return texts.refused;
        case PluginProblem::NoEntryPoint:
            return texts.noChart;
        case PluginProblem::OtherInterface:
            return texts.otherInterface;
    }
    return texts.missing;
}

// In the chart's place, centred in its middle third, under the chart's own name.
void showUnavailable(ScreenWindow* window, const FrequencyChartDesign& design,
                     PluginProblem problem) {
    const ChartUnavailableTexts& texts = design.texts.unavailable;
    auto* line =
        new Label(QString::fromUtf8(texts.line).arg(QString::fromUtf8(reason(texts, problem))),
                  toQColor(design.background, window->palette().color(QPalette::Window)),
                  Qt::AlignHCenter, window);
    line->setObjectName(QString::fromUtf8(design.name));
    const TwipsRect& chart = design.place;
    // With a chart at top 600 and 3000 high, the line starts at 1600 and is 1000 high, over the
    // chart's full width.
    window->place(line, {chart.left, chart.top + chart.height / 3, chart.width, chart.height / 3},
                  design.titleFont);
    line->show();
}

}  // namespace

FrequencyChart* addFrequencyChart(ScreenWindow* window, const FrequencyChartDesign& design) {
    const Plugin& loaded = plugin();
    // The caller gets nullptr here although a control was placed, so it must test the result
    // before feeding data to it.
    if (!loaded.newChart) {
        showUnavailable(window, design, loaded.problem);
        return nullptr;
    }
    const FrequencyChartView::Fonts fonts{designFont(design.titleFont), designFont(design.textFont),
                                          designFont(design.tickFont)};
    // The fonts are local to this call, so the maker has to take what it needs from them before it
    // returns.
    QWidget* chart = loaded.newChart(&design, &fonts, window);
    chart->setObjectName(QString::fromUtf8(design.name));
    chart->setAccessibleName(QString::fromUtf8(design.accessibleName));
    // No font is passed, unlike for the line in showUnavailable: the chart got its three through
    // the maker.
    window->place(chart, design.place, std::nullopt);
    // A child added to a window already on screen stays hidden until it is shown.
    chart->show();
    return asFrequencyChart(chart);
}

// The cast goes by the interface identifier declared with Q_DECLARE_INTERFACE, so the program
// needs no knowledge of the plugin's own class. A null widget gives nullptr.
FrequencyChart* asFrequencyChart(QObject* widget) {
    return qobject_cast<FrequencyChart*>(widget);
}

// FrequencyChart does not derive from QWidget, so this is a cast across to another base of the
// same object, which only a dynamic_cast can do. It gives nullptr for a null chart.
QWidget* widgetOf(FrequencyChart* chart) {
    return dynamic_cast<QWidget*>(chart);
}

}  // namespace toolkit
