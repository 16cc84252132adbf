// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "toolkit/chart/frequencychart.h"
#include "toolkit/chart/frequencychartview.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

using NewChart = decltype(&duedadiNewFrequencyChart);

// At one place relative to the program, the same in the build tree and when installed.
NewChart newChart() {
    static const NewChart kFound = []() -> NewChart {
        QLibrary plugin(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral(DUEDADI_CHARTS_FROM_BINARY)));
        return reinterpret_cast<NewChart>(plugin.resolve("duedadiNewFrequencyChart"));
    }();
    return kFound;
}

}  // namespace

FrequencyChart* addFrequencyChart(ScreenWindow* window, const FrequencyChartDesign& design) {
    const NewChart make = newChart();
    if (!make) {
        return nullptr;
    }
    const FrequencyChartView::Fonts fonts{designFont(design.titleFont), designFont(design.textFont),
                                          designFont(design.tickFont)};
    QWidget* chart = make(&design, &fonts, window);
    chart->setObjectName(QString::fromUtf8(design.name));
    chart->setAccessibleName(QString::fromUtf8(design.accessibleName));
    window->place(chart, design.place, std::nullopt);
    chart->show();
    return asFrequencyChart(chart);
}

FrequencyChart* asFrequencyChart(QObject* widget) {
    return qobject_cast<FrequencyChart*>(widget);
}

}  // namespace toolkit
