// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>
#include <optional>
#include <vector>

namespace toolkit {

// Where a cell stands in a grid of rows and columns, counted from 0.
struct GridPlace {
    int row = 0;
    int column = 0;
    constexpr bool operator==(const GridPlace&) const = default;
};

// What a key asks of a grid: a step by rows and columns, or the ends of a row or of the grid.
enum class GridKey { Left, Right, Up, Down, RowStart, RowEnd, First, Last };

// The grid's own keys: the arrows, Home and End, Ctrl + Home and Ctrl + End. Any other key, or an
// arrow with Ctrl, Alt or Meta, is not the grid's, so that the window's shortcuts still work.
std::optional<GridKey> gridKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The walk of the keyboard over `cells`, given in reading order (by row, then column); rows may be
// short. A table moves by rows and columns and stops at its edges, never wrapping to the next
// row; a list moves through its cells in reading order whichever arrow is pressed. The answer is
// the index of the cell the focus goes to, the same index where it stays.
int gridWalk(const std::vector<GridPlace>& cells, int from, GridKey key, bool table);
// The same walk over a list of `count` items.
int listWalk(int from, int count, GridKey key);

}  // namespace toolkit
