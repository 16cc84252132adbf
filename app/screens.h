// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/screenhost.h"

namespace app {

// The screens of the program, each with the maker of its instance.
host::ScreenMakers everyScreen();

}  // namespace app
