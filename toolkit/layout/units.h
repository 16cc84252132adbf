// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>

#include "toolkit/layout/design.h"

namespace toolkit {

// 1440 twips to the inch at 96 dots per inch; Qt's high-DPI scaling maps these pixels to the
// device.
inline constexpr double kTwipsPerPixel = 15.0;

constexpr double pixelsFromTwips(double twips) {
    return twips / kTwipsPerPixel;
}
constexpr double twipsFromPixels(double pixels) {
    return pixels * kTwipsPerPixel;
}

// Point sizes become pixel sizes at 96 dpi once, so that a server's own DPI cannot change the
// layout.
inline int pixelSizeForPoints(double points) {
    return int(std::lround(points * 96.0 / 72.0));
}

inline QRect pixelRect(const TwipsRect& r, double scale = 1.0) {
    const auto px = [scale](int twips) { return int(std::lround(pixelsFromTwips(twips) * scale)); };
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

}  // namespace toolkit
