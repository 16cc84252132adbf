// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/gridwalk.h"

#include <algorithm>

namespace toolkit {
namespace {

// Turns key presses into moves over a grid and works out which cell each move lands on. gridKeyOf
// sorts a key and its modifiers into a GridKey; gridWalk takes that with the current index and
// hands a list to listWalk and a table to moveBy, which searches the cells by place. Nothing is
// kept between calls. moveBy reads cells[from] unchecked, so it relies on gridWalk having turned
// away an index out of range.
int indexOf(const std::vector<GridPlace>& cells, GridPlace place) {
    const auto at = std::find(cells.begin(), cells.end(), place);
    return at == cells.end() ? -1 : int(at - cells.begin());
}

// Rows may be short: a move across a row's end stops at its last cell.
int moveBy(const std::vector<GridPlace>& cells, int from, int rows, int columns) {
    int lastRow = 0;
    for (const GridPlace& c : cells) {
        lastRow = std::max(lastRow, c.row);
    }
    const GridPlace start = cells[std::size_t(from)];
    const int row = std::clamp(start.row + rows, 0, lastRow);
    // Tries the wanted column, then each one to its left. With rows of 3 and 2 cells, Down from
    // (0, 2) misses (1, 2) and lands on (1, 1); Right from (0, 2) misses (0, 3) and finds (0, 2)
    // again, so the focus stays.
    for (int column = std::max(0, start.column + columns); column >= 0; --column) {
        if (const int to = indexOf(cells, {row, column}); to >= 0) {
            return to;
        }
    }
    return from;
}

}  // namespace

std::optional<GridKey> gridKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows are arrows too; Shift changes nothing here.
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Compared as a whole, so Ctrl together with Alt or Meta is not `control` and is refused just
    // below.
    const bool control = held == Qt::ControlModifier;
    if (held != Qt::NoModifier && !control) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_Home:
            return control ? GridKey::First : GridKey::RowStart;
        case Qt::Key_End:
            return control ? GridKey::Last : GridKey::RowEnd;
        default:
            break;
    }
    if (control) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        default:
            return std::nullopt;
    }
}

int listWalk(int from, int count, GridKey key) {
    // Also covers an empty list: with a count of 0 no index passes, so count - 1 is never returned
    // as -1.
    if (from < 0 || from >= count) {
        return from;
    }
    switch (key) {
        case GridKey::Left:
        case GridKey::Up:
            return std::max(0, from - 1);
        case GridKey::Right:
        case GridKey::Down:
            return std::min(count - 1, from + 1);
        case GridKey::RowStart:
        case GridKey::First:
            return 0;
        case GridKey::RowEnd:
        case GridKey::Last:
            return count - 1;
    }
    return from;
}

int gridWalk(const std::vector<GridPlace>& cells, int from, GridKey key, bool table) {
    if (from < 0 || from >= int(cells.size())) {
        return from;
    }
    const int last = int(cells.size()) - 1;
    if (!table) {
        return listWalk(from, int(cells.size()), key);
    }
    const int column = cells[std::size_t(from)].column;
    switch (key) {
        case GridKey::Left:
            return moveBy(cells, from, 0, -1);
        case GridKey::Right:
            return moveBy(cells, from, 0, 1);
        case GridKey::Up:
            return moveBy(cells, from, -1, 0);
        case GridKey::Down:
            return moveBy(cells, from, 1, 0);
        case GridKey::RowStart:
            return moveBy(cells, from, 0, -column);
        case GridKey::RowEnd: {
            // The widest column of the whole table, not of this row: moveBy comes back left to the
            // row's own end. From column 1 with a widest of 4, a row ending at column 2 is tried
            // at 4, 3 and 2.
            int widest = 0;
            for (const GridPlace& c : cells) {
                widest = std::max(widest, c.column);
            }
            return moveBy(cells, from, 0, widest - column);
        }
        case GridKey::First:
            return 0;
        case GridKey::Last:
            return last;
    }
    return from;
}

}  // namespace toolkit
