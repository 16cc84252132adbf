// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "toolkit/layout/design.h"

namespace toolkit {

inline QColor toQColor(const Rgb& rgb, const QColor& systemColour) {
    return rgb.isSystem() ? systemColour : QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace toolkit
