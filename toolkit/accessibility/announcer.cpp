// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessibility/announcer.h"

#include <QAccessibleWidget>
#include <QTimer>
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

namespace {

void announceAfter(QWidget* window, const QString& text, int delayMs) {
    if (!window) {
        return;
    }
    installAccessibleRoles();
    QWidget* announcement = announcementOf(window);
    if (!announcement) {
        announcement = new Announcement(window);
    }
    announcement->hide();
    announcement->setAccessibleName(text);
    // Orca drops what arrives while more than a hundred events wait in its queue, as they do
    // right after a run has filled the result boxes; by then it has caught up.
    QTimer::singleShot(delayMs, announcement, [announcement, text] {
        if (announcement->accessibleName() == text) {
            announcement->show();
        }
    });
}

}  // namespace

void announce(QWidget* window, const QString& text) {
    announceAfter(window, text, kAnnouncementDelayMs);
}

void announceSoon(QWidget* window, const QString& text) {
    announceAfter(window, text, kPromptAnnouncementDelayMs);
}

}  // namespace toolkit

#include "announcer.moc"
