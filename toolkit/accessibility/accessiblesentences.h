// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace toolkit {

// A table of sentences as a screen reader sees it: a table of one column, each sentence a cell.
QAccessibleInterface* sentenceTableRoleFor(const QString& className, QObject* object);

}  // namespace toolkit
