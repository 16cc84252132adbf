// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace toolkit {

// Says `text` to a screen reader at once, without moving the focus: the end of a run, a cancelled
// run, the focus handed back. Each window has one invisible notification, which is shown again
// with the new text; AT-SPI reports it as a notification that has become showing, and Orca reads
// it then. Orca drops it when it arrives behind more than a hundred waiting events, or behind a
// change of focus with more than fifty: a screen that changes many controls at once sends their
// events together (TextBox::changeTogether) before it speaks.
void announce(QWidget* window, const QString& text);

// The notification that `window` speaks through, or none before its first announcement.
QWidget* announcementOf(const QWidget* window);

// The notification's role, for the toolkit's accessible roles.
QAccessibleInterface* announcementRoleFor(const QString& className, QObject* object);

}  // namespace toolkit
