// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace host {

// The seventeen designed screens by their names, the screen of the sum s is Form(s + 4); then the
// frequency chart that the simulation screen opens, "Eventi", which the two-dice screen opens, and
// the chart of its events.
enum class ScreenId {
    Form1 = 1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    Form11,
    Form12,
    Form13,
    Form14,
    Form15,
    Form16,
    Form17,
    Grafico,
    Eventi,
    GraficoEvento,
    // Not a screen: one past the last, so that the count below follows the list. A new screen
    // goes above it.
    PastTheLast,
};

inline constexpr int kScreenCount = int(ScreenId::PastTheLast) - int(ScreenId::Form1);

// Every screen, in the order of the list.
inline constexpr std::array<ScreenId, kScreenCount> kEveryScreen = [] {
    std::array<ScreenId, kScreenCount> every{};
    for (int i = 0; i < kScreenCount; ++i) {
        every[std::size_t(i)] = ScreenId(int(ScreenId::Form1) + i);
    }
    return every;
}();

constexpr ScreenId sumScreen(int sum) {
    return ScreenId(sum + 4);
}
static_assert(sumScreen(2) == ScreenId::Form6 && sumScreen(12) == ScreenId::Form16);

}  // namespace host
