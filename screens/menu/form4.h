// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/common/staticscreen.h"

namespace menu {

// "due dadi": the menu of the lesson, leading to the possible cases, the favourable cases and the
// simulation.
extern const common::StaticScreenDesign kForm4;

}  // namespace menu
