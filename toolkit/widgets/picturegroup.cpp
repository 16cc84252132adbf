// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/picturegroup.h"

#include <QKeyEvent>
#include <algorithm>

#include "toolkit/layout/units.h"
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

// At 15 twips to the pixel, a picture 10 pixels wide becomes 150 twips wide.
TwipsRect twipsRect(const QRect& pixels) {
    return {int(twipsFromPixels(pixels.x())), int(twipsFromPixels(pixels.y())),
            int(twipsFromPixels(pixels.width())), int(twipsFromPixels(pixels.height()))};
}

}  // namespace

// Takes its place from the union of its pictures' geometry, so they must already be positioned
// when it is made; with no pictures it gets an empty rectangle at the origin. The pointers must
// not be null. They are kept as QPointer, so a picture deleted later reads as null in `members_`.
PictureGroup::PictureGroup(ScreenWindow* window, const std::vector<PictureElement*>& members,
                           const QString& accessibleName)
    : QWidget(window) {
    makeInvisible(this);
    setAccessibleName(accessibleName);
    QRect around;
    for (PictureElement* p : members) {
        members_.emplace_back(p);
        p->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
        around |= p->geometry();
    }
    // Groups are made with their screen, before it is shown or shrunk: pixels are twips / 15.
    place_ = twipsRect(around);
    window->place(this, place_, std::nullopt);
    // Puts the group beneath its siblings in the stacking order, the pictures among them.
    lower();
    show();
}

// Turns a key into a move in the grid, which picks the target and passes the focus on. A group
// outside a grid, and a key not handled here, go to QWidget, which lets the parent have them.
void PictureGroup::keyPressEvent(QKeyEvent* event) {
    if (!grid_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool table = grid_->isTable();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // A table moves by rows and columns; a list, whose rows are only where its pictures fall,
    // moves through its groups in reading order whichever arrow is pressed.
    bool moved = false;
    switch (event->key()) {
        case Qt::Key_Left:
            moved = table ? grid_->move(this, 0, -1) : grid_->step(this, -1);
            break;
        case Qt::Key_Right:
            moved = table ? grid_->move(this, 0, 1) : grid_->step(this, 1);
            break;
        case Qt::Key_Up:
            moved = table ? grid_->move(this, -1, 0) : grid_->step(this, -1);
            break;
        case Qt::Key_Down:
            moved = table ? grid_->move(this, 1, 0) : grid_->step(this, 1);
            break;
        case Qt::Key_Home:
            // Moving back by its own column number aims at column 0; in the other case a step of
            // the whole group count is clamped to the first group.
            moved = table && !control ? grid_->move(this, 0, -column_)
                                      : grid_->step(this, -int(grid_->groups().size()));
            break;
        case Qt::Key_End:
            // Overshoots on purpose: from column 1 in a grid 5 columns wide the search starts at
            // column 6 and comes back to the row's last group, say column 2.
            moved = table && !control ? grid_->move(this, 0, grid_->columnCount())
                                      : grid_->step(this, int(grid_->groups().size()));
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    (void)moved;  // at an edge the focus stays where it is
    // Accepted even when nothing moved, so that an arrow pressed at an edge does not go on to the
    // parent widget.
    event->accept();
}

PictureGrid::PictureGrid(ScreenWindow* window) : QWidget(window), window_(window) {
    makeInvisible(this);
    lower();
    show();
}

// Groups may be added in any order, since the list is sorted again by row, then column, after each
// one. The group's property, unset until now, points to the grid from here on. Of two groups given
// the same cell, both stay in the list and `at` finds the one added first.
void PictureGrid::add(PictureGroup* group, int row, int column) {
    group->grid_ = this;
    group->row_ = row;
    group->column_ = column;
    group->setProperty(kGroupProperty, QVariant::fromValue<QObject*>(this));
    groups_.push_back(group);
    std::stable_sort(groups_.begin(), groups_.end(), [](PictureGroup* a, PictureGroup* b) {
        return std::pair(a->row(), a->column()) < std::pair(b->row(), b->column());
    });
    fitAround(group);
    // The Tab stop goes to the first group in reading order: after adding (0, 1) and then (0, 0),
    // the second takes it over.
    if (groups_.front() == group) {
        makeCurrent(group);
    } else {
        group->setFocusPolicy(Qt::NoFocus);
    }
}

// One non-empty list is enough to make the grid a table, which changes what the arrows, Home and
// End do.
void PictureGrid::setHeaders(const QStringList& rows, const QStringList& columns) {
    rowHeaders_ = rows;
    columnHeaders_ = columns;
}

// One past the highest row in use, so gaps count: a lone group in row 2 gives 3, and an empty grid
// gives 0.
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

PictureGroup* PictureGrid::at(int row, int column) const {
    for (PictureGroup* g : groups_) {
        if (g->row() == row && g->column() == column) {
            return g;
        }
    }
    return nullptr;
}

// Rows may be short: a move across a row's end stops at its last group.
bool PictureGrid::move(PictureGroup* from, int rows, int columns) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int row = std::clamp(from->row() + rows, 0, std::max(0, rowCount() - 1));
    int column = std::max(0, from->column() + columns);
    PictureGroup* to = nullptr;
    // Looks leftwards from the wanted column until a group turns up: going down from column 4 into
    // a row that ends at column 2 lands on column 2. A row with nothing at or left of that column
    // yields no target, and the focus stays.
    for (; column >= 0 && !to; --column) {
        to = at(row, column);
    }
    if (!to || to == from) {
        return false;
    }
    makeCurrent(to);
    to->setFocus(Qt::OtherFocusReason);
    return true;
}

// Ignores rows and works on positions in the sorted list.
bool PictureGrid::step(PictureGroup* from, int groups) {
    const auto at = std::find(groups_.begin(), groups_.end(), from);
    // Besides refusing a stranger, this ensures the list is not empty below, so the clamp's upper
    // bound is at least 0.
    if (at == groups_.end()) {
        return false;
    }
    // With 5 groups, Home from index 1 asks for -4 and gets 0.
    const int index = std::clamp(int(at - groups_.begin()) + groups, 0, int(groups_.size()) - 1);
    PictureGroup* to = groups_.at(std::size_t(index));
    if (to == from) {
        return false;
    }
    makeCurrent(to);
    to->setFocus(Qt::OtherFocusReason);
    return true;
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

// Grows the grid's rectangle to take in the new group and places the widget again; `add` must have
// put the group in the list first, as the count is tested here.
void PictureGrid::fitAround(PictureGroup* group) {
    const TwipsRect& g = group->place_;
    if (groups_.size() == 1) {
        // The first group replaces the rectangle outright, so that the initial one does not count
        // as part of the union.
        place_ = g;
    } else {
        // The far edges are worked out before left and top change, and the size is then measured
        // from the new corner: 100 to 400 joined with 40 to 250 gives left 40 and width 360.
        const int right = std::max(place_.right(), g.right());
        const int bottom = std::max(place_.bottom(), g.bottom());
        place_.left = std::min(place_.left, g.left);
        place_.top = std::min(place_.top, g.top);
        place_.width = right - place_.left;
        place_.height = bottom - place_.top;
    }
    window_->place(this, place_, std::nullopt);
}

}  // namespace toolkit
