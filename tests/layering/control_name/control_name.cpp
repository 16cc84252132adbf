// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built only by the test that a click table naming a control its design lacks does not compile;
// CONTROL_NAME is the name it refers to.
#include <array>

#include "toolkit/layout/design.h"

namespace {

using namespace toolkit;

constexpr std::array kControls{
    ControlDesign{.name = "torna", .kind = Kind::Button, .caption = "Torna"},
};
constexpr ControlNames kName{kControls};

}  // namespace

const ControlName kReferred = kName(CONTROL_NAME);
