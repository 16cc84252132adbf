// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layout/room.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit {
namespace {

// 0 stands for no room at all. The frame is taken off before dividing because it keeps its size at
// any scale: with a frame of 10 across and 35 down, a space of 610 by 335 leaves 600 by 300, and a
// design of 400 by 300 gets min(wanted, 1.5, 1).
double scaleIn(QSize space, const RoomRequest& r) {
    const double w = space.width() - r.frame.left() - r.frame.right();
    const double h = space.height() - r.frame.top() - r.frame.bottom();
    if (w <= 0 || h <= 0 || r.designed.isEmpty()) {
        return 0;
    }
    return std::min({r.wanted, w / r.designed.width(), h / r.designed.height()});
}

// `space` has to hold the frame as well as the client area.
struct Free {
    QRect space;
    double scale = 0;
};

// Every part of the area bounded by the area's edges and those of the kept rectangles is tried:
// the largest free rectangles are among them, and a few rectangles make a few hundred tries.
std::optional<Free> largestFree(const RoomRequest& r, const std::vector<QRect>& kept) {
    // Edges are kept as the first pixel past the end, since QRect's right() is the last pixel
    // inside. An area 800 wide with a rectangle of 200 kept at 300 gives 0, 300, 500 and 800.
    std::vector<int> xs{r.area.left(), r.area.right() + 1};
    std::vector<int> ys{r.area.top(), r.area.bottom() + 1};
    for (const QRect& k : kept) {
        xs.insert(xs.end(), {k.left(), k.right() + 1});
        ys.insert(ys.end(), {k.top(), k.bottom() + 1});
    }
    const auto inside = [](std::vector<int>& v, int from, int to) {
        // Sorted and without repeats, any later edge lies beyond an earlier one, so no space tried
        // below is empty.
        std::erase_if(v, [from, to](int c) { return c < from || c > to; });
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    inside(xs, r.area.left(), r.area.right() + 1);
    inside(ys, r.area.top(), r.area.bottom() + 1);
    std::optional<Free> best;
    for (std::size_t a = 0; a < xs.size(); ++a) {
        for (std::size_t b = a + 1; b < xs.size(); ++b) {
            for (std::size_t c = 0; c < ys.size(); ++c) {
                for (std::size_t d = c + 1; d < ys.size(); ++d) {
                    const QRect space(QPoint(xs[a], ys[c]), QPoint(xs[b] - 1, ys[d] - 1));
                    if (std::any_of(kept.begin(), kept.end(),
                                    [&space](const QRect& k) { return k.intersects(space); })) {
                        continue;
                    }
                    const double scale = scaleIn(space.size(), r);
                    const auto area = [](const QRect& q) { return qint64(q.width()) * q.height(); };
                    // Scales are often equal, since `wanted` caps them, and the margin keeps
                    // rounding from deciding between them. For a design of 400 by 300 wanted at 1,
                    // spaces of 500 by 800 and 800 by 400 both give 1, and the first wins with
                    // 400000 pixels against 320000.
                    if (scale > 0 &&
                        (!best || scale > best->scale + 1e-9 ||
                         (scale > best->scale - 1e-9 && area(space) > area(best->space)))) {
                        best = Free{space, scale};
                    }
                }
            }
        }
    }
    return best;
}

Room inMiddleOf(const Free& free, const RoomRequest& r) {
    const QSize client = (QSizeF(r.designed) * free.scale).toSize();
    const QSize outer = client.grownBy(r.frame);
    QRect window(QPoint(), outer);
    window.moveCenter(free.space.center());
    // Inside the area, its top left corner first should rounding make it a pixel too large.
    window.moveLeft(
        std::max(r.area.left(), std::min(window.left(), r.area.right() + 1 - outer.width())));
    window.moveTop(
        std::max(r.area.top(), std::min(window.top(), r.area.bottom() + 1 - outer.height())));
    // The frame comes off again, as callers are given the client area.
    return {window.marginsRemoved(r.frame), free.scale};
}

}  // namespace

double scaleToFit(const RoomRequest& request) {
    return scaleIn(request.area.size(), request);
}

Room roomFor(const RoomRequest& request) {
    std::vector<QRect> all = request.always;
    all.insert(all.end(), request.ifRoom.begin(), request.ifRoom.end());
    // With the whole area allowing scale 1, a place beside everything is taken from 0.75 up, or
    // only at 1 when shrinkBeside is false.
    const double enough =
        request.shrinkBeside ? std::min(kSmallestBeside, scaleToFit(request)) : scaleToFit(request);
    const std::optional<Free> beside = largestFree(request, all);
    if (beside && beside->scale >= enough - 1e-9) {
        return inMiddleOf(*beside, request);
    }
    const std::optional<Free> over = largestFree(request, request.always);
    // Covering `ifRoom` has to gain something: at no larger a scale the window stays beside it,
    // small as it is.
    if (over && (!beside || over->scale > beside->scale)) {
        return inMiddleOf(*over, request);
    }
    if (beside) {
        return inMiddleOf(*beside, request);
    }
    // Nothing free: over the middle of the screen, as large as it holds.
    return inMiddleOf({request.area, std::max(scaleToFit(request), 0.1)}, request);
}

}  // namespace toolkit
