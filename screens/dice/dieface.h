// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace dice {

// The first die of a throw is drawn yellow, the second cyan.
enum class Die { First, Second };
// Large: 85 x 85 pixels, on the sum screens; small: 59 x 59, on the possible-cases screen.
enum class DieSize { Large, Small };

// One of the 24 die pictures.
struct DieFace {
    Die die = Die::First;
    int face = 1;  // 1 to 6
    DieSize size = DieSize::Large;
    constexpr bool operator==(const DieFace&) const = default;
};

// One throw. Ordered: (1, 2) and (2, 1) are two different cases.
struct DicePair {
    int first = 1;  // 1 to 6
    int second = 1;
    constexpr int sum() const { return first + second; }
    constexpr bool operator==(const DicePair&) const = default;
};

}  // namespace dice
