// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace toolkit {

// The light system colours the screens were designed with: dark text on white boxes and
// light grey buttons. A dark desktop scheme would otherwise put light text on the designed pale
// fills.
QPalette lightPalette();

// The program's palette, for every window including the toolkit's dialogs.
void installLightPalette();

}  // namespace toolkit
