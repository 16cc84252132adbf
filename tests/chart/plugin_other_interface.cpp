// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plugin of another release: its maker has the name the program looks up but takes other
// arguments, and ends the program if it is ever called. Built with the interface number it says
// (OTHER_INTERFACE), or with none, as a release from before the number was exported.
#include <QtGlobal>
#include <cstdlib>

#ifdef OTHER_INTERFACE
// NOLINTNEXTLINE(readability-identifier-naming): a C name, looked up by the loader
extern "C" Q_DECL_EXPORT const int duedadiFrequencyChartInterface = OTHER_INTERFACE;
#endif

extern "C" Q_DECL_EXPORT void* duedadiNewFrequencyChart(int, int) {
    std::abort();
}
