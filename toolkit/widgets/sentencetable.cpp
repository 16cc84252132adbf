// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/sentencetable.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Lays undrawn widgets on a window so that a screen reader meets each row as one sentence. The
// rows are children of the window, not of the table, and each carries a property pointing to its
// table. Keys in the focused row go to moveTo(), which limits the index, gives the Tab stop to the
// new row through makeCurrent() and then moves the focus.
void makeInvisible(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAutoFillBackground(false);
    w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

SentenceRow::SentenceRow(SentenceTable* table, ScreenWindow* window, int index)
    : QWidget(window), table_(table), index_(index) {
    makeInvisible(this);
    // Its table stands for it among the window's children.
    setProperty(kGroupProperty, QVariant::fromValue<QObject*>(table));
}

void SentenceRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Modifiers are not looked at, so Ctrl + Home acts as Home.
        case Qt::Key_Up:
            table_->moveTo(index_ - 1);
            break;
        case Qt::Key_Down:
            table_->moveTo(index_ + 1);
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            table_->moveTo(0);
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            table_->moveTo(table_->rowCount() - 1);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Reached even when the first or last row has nowhere to go, so the key stops here.
    event->accept();
}

SentenceTable::SentenceTable(ScreenWindow* window, const QString& accessibleName,
                             const std::vector<TwipsRect>& rows)
    : QWidget(window) {
    makeInvisible(this);
    setAccessibleName(accessibleName);
    // Starts from the first row, since an empty rectangle would stretch the union to the window's
    // corner.
    TwipsRect around = rows.empty() ? TwipsRect{} : rows.front();
    for (const TwipsRect& place : rows) {
        auto* row = new SentenceRow(this, window, int(rows_.size()));
        window->place(row, place, std::nullopt);
        row->lower();
        row->show();
        rows_.push_back(row);
        // Read before left and top change: 100 to 150 joined with 40 to 70 gives right 150, left
        // 40, width 110.
        const int right = std::max(around.right(), place.right());
        const int bottom = std::max(around.bottom(), place.bottom());
        around.left = std::min(around.left, place.left);
        around.top = std::min(around.top, place.top);
        around.width = right - around.left;
        around.height = bottom - around.top;
    }
    window->place(this, around, std::nullopt);
    lower();
    show();
    makeCurrent(0);
}

SentenceRow* SentenceTable::row(int index) const {
    return index >= 0 && index < rowCount() ? rows_.at(std::size_t(index)) : nullptr;
}

void SentenceTable::setSentence(int index, const QString& sentence) {
    SentenceRow* r = row(index);
    // An unchanged sentence raises no event, so a reader has nothing to repeat.
    if (!r || r->sentence_ == sentence) {
        return;
    }
    r->sentence_ = sentence;
    QAccessibleEvent event(r, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void SentenceTable::moveTo(int index) {
    // Up on the first row asks for -1 and stays at 0. The inner max keeps the bounds valid for an
    // empty table, where row(0) is null.
    index = std::clamp(index, 0, std::max(0, rowCount() - 1));
    if (!row(index) || index == current_) {
        return;
    }
    makeCurrent(index);
    row(index)->setFocus(Qt::OtherFocusReason);
}

// Qt leaves a widget that takes no focus where it was: every row takes it while it is placed.
void SentenceTable::followInFocusOrder(QWidget* before) {
    for (SentenceRow* r : rows_) {
        r->setFocusPolicy(Qt::TabFocus);
    }
    for (SentenceRow* r : rows_) {
        QWidget::setTabOrder(before, r);
        before = r;
    }
    // Takes the Tab stop away again from all rows but the current one.
    makeCurrent(current_);
}

// Only the current row takes Tab, so the table is one stop that remembers where it was.
void SentenceTable::makeCurrent(int index) {
    current_ = index;
    for (SentenceRow* r : rows_) {
        r->setFocusPolicy(r->index() == index ? Qt::TabFocus : Qt::NoFocus);
    }
}

}  // namespace toolkit
