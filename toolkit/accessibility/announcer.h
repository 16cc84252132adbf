// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace toolkit {

// Says `text` to a screen reader without moving the focus: the end of a run, a cancelled run, the
// focus handed back. Each window has one invisible notification, which is shown again with the
// new text; AT-SPI reports it as a notification that has become showing, and Orca reads it then.
// It is shown a moment later, once the events of what has just changed have reached the reader.
void announce(QWidget* window, const QString& text);
inline constexpr int kAnnouncementDelayMs = 1000;
// The same, a shorter moment later: the answer to a key that changed little else.
void announceSoon(QWidget* window, const QString& text);
inline constexpr int kPromptAnnouncementDelayMs = 150;

// The notification that `window` speaks through, or none before its first announcement.
QWidget* announcementOf(const QWidget* window);

// The notification's role, for the toolkit's accessible roles.
QAccessibleInterface* announcementRoleFor(const QString& className, QObject* object);

}  // namespace toolkit
