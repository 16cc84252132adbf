// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one factor by which every time bound left in the suites grows: a runner under the
// sanitizers or an emulator is that many times slower, and says so in
// DUEDADI_TEST_TIME_FACTOR (a positive number; 1 when unset or unreadable).

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cmath>

namespace support {

inline double timeFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("DUEDADI_TEST_TIME_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

inline int scaledMs(int ms) {
    return int(std::ceil(ms * timeFactor()));
}

inline std::chrono::milliseconds scaled(std::chrono::milliseconds bound) {
    return std::chrono::milliseconds(scaledMs(int(bound.count())));
}

}  // namespace support
