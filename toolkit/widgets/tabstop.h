// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

class PictureGrid;

// Makes `grid` the stop of Tab after `before` and before `after`, wherever its groups were made:
// Tab leaves `before` for the grid's current group and the grid for `after`, and Shift + Tab the
// other way. The grid keeps its one stop, at the group last visited.
void placeGridInTabOrder(PictureGrid* grid, QWidget* before, QWidget* after);

}  // namespace toolkit
