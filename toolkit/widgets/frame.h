// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace toolkit {

// Draws ring `ring` (0 the outermost) of a control's border on whole device pixels, so that at a
// fractional scale every side keeps exactly one line: a line drawn in logical pixels would fall
// between device pixels and vanish on one side and double on the other. The line is one device
// pixel wide per whole factor of `scale` times the device's pixel ratio, at least one.
void drawFrameRing(QPainter& painter, const QRect& logical, int ring, const QColor& topLeft,
                   const QColor& bottomRight, double scale);

}  // namespace toolkit
