// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace toolkit {

// The accessible tree of a screen with picture groups: a grid is a table, each group in a cell of
// its own, or a list of its groups as items; a group's pictures are its children and no longer the
// window's.
QAccessibleInterface* groupedRoleFor(const QString& className, QObject* object);

}  // namespace toolkit
