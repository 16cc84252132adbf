// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/accessibleroles.h"

#include <QAccessibleWidget>

#include "shell/toolkit/accessiblegroups.h"
#include "shell/toolkit/announcer.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/drawingsurfaceaccessible.h"
#include "shell/toolkit/textbox.h"
#include "shell/toolkit/textboxaccessible.h"

namespace toolkit {
namespace {

// Gives Qt's accessibility layer interfaces for the toolkit's own widgets. installAccessibleRoles
// registers roleFor as a factory, which tries grouped roles, announcements, the drawing surface
// and the text box in turn; null lets Qt look elsewhere.
QAccessibleInterface* roleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (QAccessibleInterface* grouped = groupedRoleFor(className, object)) {
        return grouped;
    }
    if (QAccessibleInterface* announcement = announcementRoleFor(className, object)) {
        return announcement;
    }
    // Qt also asks with the names of base classes, so a subclass can arrive under this name, and
    // the cast still holds.
    if (className == QLatin1String(DrawingSurface::staticMetaObject.className())) {
        return new DrawingSurfaceAccessible(static_cast<DrawingSurface*>(widget));
    }
    if (className == QLatin1String(TextBox::staticMetaObject.className())) {
        return new TextBoxAccessible(static_cast<TextBox*>(widget));
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    // Each ScreenWindow constructor calls this; the static's initialiser runs once, so the factory
    // is registered once.
    static const bool kInstalled = [] {
        QAccessible::installFactory(roleFor);
        return true;
    }();
    (void)kInstalled;
}

}  // namespace toolkit
