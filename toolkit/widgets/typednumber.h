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
// number ten above it, if there is one ("0" for 10). Header only, for the chart's plugin too.
class TypedNumber {
  public:
    // Long enough for a pupil looking for the second key, short enough that the next number is
    // not taken for the end of the last.
    static constexpr std::chrono::milliseconds kPause{1000};

    constexpr TypedNumber(int first, int last) : first_(first), last_(last) {}

    // The number `digit` (0 to 9) names now, `since` after the digit before; nothing while it
    // only begins one, or names none.
    constexpr std::optional<int> type(int digit, std::chrono::milliseconds since) {
        if (begun_ >= 0 && since <= kPause) {
            const int joined = begun_ * 10 + digit;
            if (inRange(joined) || begins(joined)) {
                begun_ = begins(joined) ? joined : -1;
                return inRange(joined) ? std::optional(joined) : std::nullopt;
            }
        }
        begun_ = begins(digit) ? digit : -1;
        if (inRange(digit)) {
            return digit;
        }
        if (begun_ < 0 && inRange(digit + 10)) {
            return digit + 10;
        }
        return std::nullopt;
    }
    // The same for a digit typed now, timed from the digit typed before it.
    std::optional<int> typeNow(int digit) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::milliseconds since =
            lastDigit_ ? std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastDigit_)
                       : kPause + std::chrono::milliseconds(1);
        lastDigit_ = now;
        return type(digit, since);
    }
    // Anything but a digit ends the number being typed.
    constexpr void forget() { begun_ = -1; }

  private:
    constexpr bool inRange(int n) const { return n >= first_ && n <= last_; }
    // Some number of the range starts with the digits of `n` and has one more.
    constexpr bool begins(int n) const { return n > 0 && n * 10 <= last_ && n * 10 + 9 >= first_; }

    int first_;
    int last_;
    int begun_ = -1;  // the digits typed so far, while a longer number can follow
    std::optional<std::chrono::steady_clock::time_point> lastDigit_;
};

}  // namespace toolkit
