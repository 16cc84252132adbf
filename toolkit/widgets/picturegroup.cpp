// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/picturegroup.h"

#include <QKeyEvent>
#include <algorithm>

#include "toolkit/layout/units.h"
#include "toolkit/widgets/gridwalk.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Both kinds are placeholders for the reader: invisible, untouchable by the mouse.
void makeInvisible(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAutoFillBackground(false);
    w->setFocusPolicy(Qt::NoFocus);
}

// At 15 twips to the pixel, a rectangle at x 4 and 20 pixels wide becomes left 60 and width 300.
TwipsRect twipsRect(const QRect& pixels) {
    return {int(twipsFromPixels(pixels.x())), int(twipsFromPixels(pixels.y())),
            int(twipsFromPixels(pixels.width())), int(twipsFromPixels(pixels.height()))};
}

}  // namespace

// The pictures must already have their final places, because the group measures them once, here.
// An empty list leaves it a zero-sized rectangle at the origin.
PictureGroup::PictureGroup(ScreenWindow* window, const std::vector<PictureElement*>& members,
                           const QString& accessibleName)
    : QWidget(window) {
    makeInvisible(this);
    setAccessibleName(accessibleName);
    QRect around;
    for (PictureElement* p : members) {
        members_.emplace_back(p);
        p->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
        // Uniting with a null rectangle gives the other one, so the first picture does not pull in
        // the window's corner.
        around |= p->geometry();
    }
    // Groups are made with their screen, before it is shown or shrunk: pixels are twips / 15.
    place_ = twipsRect(around);
    // Placed through the window, the group is rescaled together with its pictures. It shows no
    // text, hence no font.
    window->place(this, place_, std::nullopt);
    lower();
    show();
}

// A group outside a grid, or a key the grid has no use for, falls to QWidget, which lets the event
// go on to the parent.
void PictureGroup::keyPressEvent(QKeyEvent* event) {
    const std::optional<GridKey> key =
        grid_ ? gridKeyOf(event->key(), event->modifiers()) : std::nullopt;
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At an edge the focus stays where it is: the key is the grid's all the same.
    grid_->walk(this, *key);
    event->accept();
}

// The groups remain children of the window, not of the grid; add() ties them to it by pointer and
// property.
PictureGrid::PictureGrid(ScreenWindow* window) : QWidget(window), window_(window) {
    makeInvisible(this);
    lower();
    show();
}

void PictureGrid::add(PictureGroup* group, int row, int column) {
    group->grid_ = this;
    group->row_ = row;
    group->column_ = column;
    group->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
    groups_.push_back(group);
    // Rows compare before columns, so (0, 2) comes before (1, 0). Being stable, the sort keeps
    // groups of the same cell in the order they were added.
    std::stable_sort(groups_.begin(), groups_.end(), [](PictureGroup* a, PictureGroup* b) {
        return std::pair(a->row(), a->column()) < std::pair(b->row(), b->column());
    });
    // Must follow the push_back: a count of one tells fitAround that this is the first group.
    fitAround(group);
    // A group that sorts first takes over the Tab stop: after (0, 1), adding (0, 0) moves the stop
    // to the new one.
    if (groups_.front() == group) {
        makeCurrent(group);
    } else {
        group->setFocusPolicy(Qt::NoFocus);
    }
}

// Either list, if not empty, is enough to turn walk() from list to table movement.
void PictureGrid::setHeaders(const QStringList& rows, const QStringList& columns) {
    rowHeaders_ = rows;
    columnHeaders_ = columns;
}

// The highest row plus one, so gaps count: groups in rows 0 and 2 give 3, and no groups give 0.
// Headers play no part.
int PictureGrid::rowCount() const {
    int rows = 0;
    for (const PictureGroup* g : groups_) {
        rows = std::max(rows, g->row() + 1);
    }
    return rows;
}

int PictureGrid::columnCount() const {
    int columns = 0;
    for (const PictureGroup* g : groups_) {
        columns = std::max(columns, g->column() + 1);
    }
    return columns;
}

// Null for an empty cell, which a grid with gaps can have.
PictureGroup* PictureGrid::at(int row, int column) const {
    for (PictureGroup* g : groups_) {
        if (g->row() == row && g->column() == column) {
            return g;
        }
    }
    return nullptr;
}

bool PictureGrid::walk(PictureGroup* from, GridKey key) {
    const int index = indexOf(from);
    if (index < 0) {
        return false;
    }
    // Built in the order of `groups_`, so that the index gridWalk returns can be used on `groups_`
    // directly.
    std::vector<GridPlace> places;
    places.reserve(groups_.size());
    for (const PictureGroup* g : groups_) {
        places.push_back({g->row(), g->column()});
    }
    const int to = gridWalk(places, index, key, isTable());
    if (to == index) {
        return false;
    }
    focusGroup(groups_.at(std::size_t(to)), Qt::OtherFocusReason);
    return true;
}

void PictureGrid::focusGroup(PictureGroup* group, Qt::FocusReason reason) {
    // A group from elsewhere must not reach makeCurrent, which would match none of the groups and
    // leave the grid without a Tab stop.
    if (indexOf(group) < 0) {
        return;
    }
    makeCurrent(group);
    group->setFocus(reason);
}

int PictureGrid::indexOf(const PictureGroup* group) const {
    const auto at = std::find(groups_.begin(), groups_.end(), group);
    return at == groups_.end() ? -1 : int(at - groups_.begin());
}

// Only the current group takes Tab, so the grid is one stop that remembers where it was.
void PictureGrid::makeCurrent(PictureGroup* group) {
    for (PictureGroup* g : groups_) {
        g->setFocusPolicy(g == group ? Qt::TabFocus : Qt::NoFocus);
    }
}

void PictureGrid::fitAround(PictureGroup* group) {
    const TwipsRect& g = group->place_;
    if (groups_.size() == 1) {
        place_ = g;
    } else {
        // The far edges are read before left and top move, then turned back into a size. Left 300
        // and right 900 joined by a group from 0 to 300 give left 0 and width 900.
        const int right = std::max(place_.right(), g.right());
        const int bottom = std::max(place_.bottom(), g.bottom());
        place_.left = std::min(place_.left, g.left);
        place_.top = std::min(place_.top, g.top);
        place_.width = right - place_.left;
        place_.height = bottom - place_.top;
    }
    // Placing the grid again replaces its earlier entry in the window, so this can run for each
    // added group.
    window_->place(this, place_, std::nullopt);
}

}  // namespace toolkit
