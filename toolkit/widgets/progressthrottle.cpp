// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/progressthrottle.h"

#include <cstdlib>

namespace toolkit {

// Compares each value with the last one admitted, which a refusal leaves as it was, so small
// refused moves add up until together they reach a hundredth of the range.
bool ProgressThrottle::admit(int value, qint64 nowMs) {
    if (shownAny_ && value == shown_) {
        return false;
    }
    const qint64 span = qint64(maximum_) - minimum_;
    const bool end = value >= maximum_;
    // In 64 bits, since a hundredfold move could overflow int.
    const bool moved = !shownAny_ || std::llabs(qint64(value) - shown_) * 100 >= span;
    const bool rested = !shownAny_ || nowMs - shownAtMs_ >= kIntervalMs;
    const bool still = nowMs - shownAtMs_ >= kStillMs;
    if (!end && !(moved && rested) && !still) {
        return false;
    }
    shownAny_ = true;
    shown_ = value;
    shownAtMs_ = nowMs;
    return true;
}

}  // namespace toolkit
