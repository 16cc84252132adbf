// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/frame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace toolkit {

// Frames a control with four filled strips laid out in device pixels: the painter's transform
// carries the logical rectangle to the device, its edges are rounded there, and a ring moves in
// from them by its number times the line width. The painter's state is saved and restored around
// the change of transform.
void drawFrameRing(QPainter& painter, const QRect& logical, int ring, const QColor& topLeft,
                   const QColor& bottomRight, double scale) {
    const QTransform device = painter.deviceTransform();
    const double ratio = device.m11() / painter.worldTransform().m11();
    // The 1e-6 lifts a product that lands just under a whole number, such as 1.9999999, to 2; 1.25
    // times 1.5 is 1.875 and gives 1.
    const int line = std::max(1, int(std::floor(ratio * scale + 1e-6)));
    const QRectF d = device.mapRect(QRectF(logical));
    const int left = int(std::lround(d.left())) + ring * line;
    const int top = int(std::lround(d.top())) + ring * line;
    const int right = int(std::lround(d.right())) - ring * line;  // one past the last pixel
    const int bottom = int(std::lround(d.bottom())) - ring * line;
    // Opposite sides would overlap, so nothing is drawn.
    if (right - left < 2 * line || bottom - top < 2 * line) {
        return;
    }
    painter.save();
    // Device coordinates: undo whatever the painter adds to the world transform.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(left, top, right - left, line), topLeft);
    painter.fillRect(QRect(left, top, line, bottom - top), topLeft);
    // Painted after the top and left, so the top right and bottom left corners take this colour.
    painter.fillRect(QRect(left, bottom - line, right - left, line), bottomRight);
    painter.fillRect(QRect(right - line, top, line, bottom - top), bottomRight);
    painter.restore();
}

}  // namespace toolkit
