// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/announcer.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "toolkit/accessibility/accessibleroles.h"

namespace toolkit {

// Nothing to see and nothing to click: only its accessible name and role count.
class Announcement : public QWidget {
    Q_OBJECT
  public:
    explicit Announcement(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

namespace {

class AnnouncementAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

}  // namespace

QAccessibleInterface* announcementRoleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcement::staticMetaObject.className())) {
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

QWidget* announcementOf(const QWidget* window) {
    return window ? window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void announce(QWidget* window, const QString& text) {
    if (!window) {
        return;
    }
    installAccessibleRoles();
    QWidget* announcement = announcementOf(window);
    if (!announcement) {
        announcement = new Announcement(window);
    }
    // Hidden and shown again, so that the same words twice are said twice.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

}  // namespace toolkit

#include "announcer.moc"
