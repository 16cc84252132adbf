// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "toolkit/layout/design.h"

namespace toolkit {

// Maps the designed families onto faces a Debian desktop has (on Windows, the same faces carried
// inside the program); call once, before any window is built.
void installFontStandIns();

QString familyName(Family family);

// The designed font at its 96-dpi pixel size, times `scale` for a screen shrunk to fit.
QFont designFont(const FontSpec& designed, double scale = 1.0);

}  // namespace toolkit
