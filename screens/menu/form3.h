// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/common/staticscreen.h"

namespace shell {

// The start menu "Menu": the program's title, the way into the lesson, the note and the exit.
extern const StaticScreenDesign kForm3;

}  // namespace shell
