// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a suite: makes the simulation's chart once, as the program does, and says on its output
// what came of it: "chart", or the line shown in its place. Copied beside a planted plugin
// folder by planted_plugins.py.

#include <QApplication>
#include <QLabel>
#include <cstdio>

#include "screens/simulation/graficodesign.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/widgets/screenwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::ScreenWindow window(toolkit::WindowDesign{
        .caption = "Grafico", .maximised = false, .clientWidth = 12000, .clientHeight = 8000});
    const toolkit::FrequencyChartDesign& design = simulation::design::kGrafico;
    if (toolkit::addFrequencyChart(&window, design)) {
        std::puts("chart");
        return 0;
    }
    const auto* line = window.findChild<QLabel*>(QString::fromUtf8(design.name));
    std::puts(line ? qUtf8Printable(line->text()) : "nothing");
    return 0;
}
