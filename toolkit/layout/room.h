// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

namespace toolkit {

// Where a window opened over a screen goes, and how large it is drawn there, so that it stays
// whole on the screen and off what the screen beneath must keep in sight.
struct RoomRequest {
    QRect area;         // the screen's free area, window frames included
    QSize designed;     // the window's client area at scale 1
    QMargins frame;     // what the window system draws around the client area
    double wanted = 1;  // the scale the zoom asks for
    // Left uncovered whatever the window's scale then is.
    std::vector<QRect> always;
    // Left uncovered as long as the window is then drawn at kSmallestBeside of its design or
    // larger (or as large as the screen allows, when that is smaller still); with `shrinkBeside`
    // false, only as long as it is drawn as large as the screen allows.
    std::vector<QRect> ifRoom;
    bool shrinkBeside = true;
};

struct Room {
    QRect client;  // the window's client area, in the area's coordinates
    double scale = 1;
};

// Three quarters of the design: the windows' 12-point texts still 12 pixels high.
inline constexpr double kSmallestBeside = 0.75;

// The largest scale, at most `wanted`, at which the window fits the area.
double scaleToFit(const RoomRequest& request);

// As large as the window can be drawn up to `wanted` in a part of the area that covers none of
// `always` and, where that leaves it large enough, none of `ifRoom`; among equal scales the
// larger free part, the window in its middle.
Room roomFor(const RoomRequest& request);

}  // namespace toolkit
