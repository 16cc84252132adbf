// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace toolkit {

// Which values of a progress bar reach the screen, and with them a screen reader: a value passes
// when it has moved by at least one hundredth of the range and at least a quarter of a second has
// gone since the last that passed, or when it has stood still for three quarters of a second, so
// that it moves every second even in the longest run; the end of the range always passes. A reader
// flooded with value changes falls behind and drops what matters, such as the dialog's own
// appearance; one a second it keeps up with.
class ProgressThrottle {
  public:
    static constexpr qint64 kIntervalMs = 250;
    static constexpr qint64 kStillMs = 750;

    ProgressThrottle(int minimum, int maximum) : minimum_(minimum), maximum_(maximum) {}

    // Whether `value`, reached at `nowMs` on a steady clock, is to be shown.
    bool admit(int value, qint64 nowMs);

  private:
    int minimum_;
    int maximum_;
    bool shownAny_ = false;
    int shown_ = 0;
    qint64 shownAtMs_ = 0;
};

}  // namespace toolkit
