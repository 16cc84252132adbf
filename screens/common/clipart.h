// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "toolkit/layout/design.h"

namespace toolkit {
class ScreenWindow;
}

namespace common {

// The picture of two white dice tumbling, shown on the start menu and the two-dice screen.
// Drawn once, 128 x 111 pixels.
const QImage& clipArtDueDadi();

// Shows the clip-art in the window's picture element `name`, with words for a screen reader.
void mostraClipArt(toolkit::ScreenWindow* window, toolkit::ControlName name);

}  // namespace common
