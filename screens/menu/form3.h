// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/common/staticscreen.h"

namespace menu {

// The start menu "Menu": the program's title, the way into the lesson, the note and the exit.
extern const common::StaticScreenDesign kForm3;

}  // namespace menu
