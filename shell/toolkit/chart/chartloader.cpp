// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "shell/toolkit/chart/frequencychart.h"
#include "shell/toolkit/chart/frequencychartview.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/screenwindow.h"

namespace toolkit {
namespace {

using NewChart = decltype(&duedadiNewFrequencyChart);

// Installed beside the program's libraries; in the build tree, where it was built.
NewChart newChart() {
    // The search runs once and its result is kept, a null included, so a plugin installed later is
    // found only after a restart.
    static const NewChart kFound = []() -> NewChart {
        // applicationDirPath needs the application object, so the first call must come after that
        // is created.
        const QStringList places{
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QStringLiteral(DUEDADI_CHARTS_FROM_BINARY)),
            QStringLiteral(DUEDADI_CHARTS_BUILT),
        };
        for (const QString& place : places) {
            // Destroying a QLibrary does not unload the library, so the returned pointer outlives
            // this object.
            QLibrary plugin(place);
            if (auto make =
                    reinterpret_cast<NewChart>(plugin.resolve("duedadiNewFrequencyChart"))) {
                return make;
            }
        }
        return nullptr;
    }();
    return kFound;
}

}  // namespace

FrequencyChart* addFrequencyChart(ScreenWindow* window, const FrequencyChartDesign& design) {
    const NewChart make = newChart();
    // Without the plugin no chart is added, and the caller gets null.
    if (!make) {
        return nullptr;
    }
    const FrequencyChartView::Fonts fonts{designFont(design.titleFont), designFont(design.textFont),
                                          designFont(design.tickFont)};
    QWidget* chart = make(&design, &fonts, window);
    chart->setObjectName(QString::fromUtf8(design.name));
    chart->setAccessibleName(QString::fromUtf8(design.accessibleName));
    // With no font given, place leaves the chart's fonts alone, but still passes it the window's
    // current scale, as the chart is Scalable.
    window->place(chart, design.place, std::nullopt);
    chart->show();
    return asFrequencyChart(chart);
}

FrequencyChart* asFrequencyChart(QObject* widget) {
    return qobject_cast<FrequencyChart*>(widget);
}

}  // namespace toolkit
