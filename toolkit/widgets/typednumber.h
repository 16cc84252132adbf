// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>

namespace toolkit {

// Digits typed one after another that name a number from `first` to `last`, as a pupil types
// "12" to reach 12: a digit that follows the one before within kPause joins it when the two make
// a number of the range. A digit that names a number goes there at once; one that only begins a
// number ("1" for sums from 2 to 12) waits for the next; one that does neither stands for the
// number ten above it, if there is one ("0" for 10).
class TypedNumber {
  public:
    // Long enough for a pupil looking for the second key, short enough that the next number is
    // not taken for the end of the last.
    static constexpr std::chrono::milliseconds kPause{1000};

    constexpr TypedNumber(int first, int last) : first_(first), last_(last) {}

    // The number `digit` (0 to 9) names now, `since` after the digit before; nothing while it
    // only begins one, or names none.
    std::optional<int> type(int digit, std::chrono::milliseconds since);
    // Anything but a digit ends the number being typed.
    void forget() { begun_ = -1; }

  private:
    bool inRange(int n) const { return n >= first_ && n <= last_; }
    bool begins(int n) const;

    int first_;
    int last_;
    int begun_ = -1;  // the digits typed so far, while a longer number can follow
};

}  // namespace toolkit
