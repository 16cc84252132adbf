// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/accessibleroles.h"

#include <QAccessibleWidget>

#include "toolkit/accessibility/accessiblegroups.h"
#include "toolkit/accessibility/accessiblesentences.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/accessibility/drawingsurfaceaccessible.h"
#include "toolkit/accessibility/textboxaccessible.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/textbox.h"

namespace toolkit {
namespace {

// Matches a widget to its accessible interface by class name, trying the group, sentence and
// announcement factories first and then the two classes handled here; the first non-null answer
// wins. Qt calls it once installed, passing the object's class name and then its base classes'
// names, so null means "try the next name, or another factory".
QAccessibleInterface* roleFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (QAccessibleInterface* grouped = groupedRoleFor(className, object)) {
        return grouped;
    }
    if (QAccessibleInterface* sentences = sentenceTableRoleFor(className, object)) {
        return sentences;
    }
    if (QAccessibleInterface* announcement = announcementRoleFor(className, object)) {
        return announcement;
    }
    // Exact name comparison still serves subclasses, since Qt comes back with the base name; the
    // name belongs to the object's own class chain, which the static_cast relies on.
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
    // The static's initializer runs on the first call only, so calling again installs nothing
    // more.
    static const bool kInstalled = [] {
        QAccessible::installFactory(roleFor);
        return true;
    }();
    (void)kInstalled;
}

}  // namespace toolkit
