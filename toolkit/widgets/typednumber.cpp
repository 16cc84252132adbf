// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/typednumber.h"

namespace toolkit {

// Some number of the range starts with the digits of `n` and has one more.
bool TypedNumber::begins(int n) const {
    return n > 0 && n * 10 <= last_ && n * 10 + 9 >= first_;
}

std::optional<int> TypedNumber::type(int digit, std::chrono::milliseconds since) {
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

}  // namespace toolkit
