// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
};

inline constexpr int kScreenCount = 20;

constexpr ScreenId sumScreen(int sum) {
    return ScreenId(sum + 4);
}

}  // namespace host
