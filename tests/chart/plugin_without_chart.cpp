// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library that loads but makes no chart: in the chart plugin's place, the program finds no
// function to make one with.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int duedadiNoChartHere() {
    return 0;
}
