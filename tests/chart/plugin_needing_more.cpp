// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A library the system's loader refuses: it reads a variable that no library defines.
#include <QtGlobal>

extern "C" int duedadiDefinedNowhere;

extern "C" Q_DECL_EXPORT int duedadiReadsIt() {
    return duedadiDefinedNowhere;
}
