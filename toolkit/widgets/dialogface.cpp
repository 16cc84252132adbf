// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/dialogface.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

void dress(QDialog* dialog, double scale);

// The dialogs a dialog opens itself, as their parent: polished just before they are shown.
class DressesOwnDialogs : public QObject {
  public:
    DressesOwnDialogs(QObject* dialog, double scale) : QObject(dialog), scale_(scale) {}

    bool eventFilter(QObject* /*dialog*/, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (child && child->isWindow() && !child->property(kDressed).toBool()) {
                dress(child, scale_);
            }
        }
        return false;
    }

    static constexpr const char* kDressed = "duedadi-dressed";

  private:
    double scale_;
};

void dress(QDialog* dialog, double scale) {
    dialog->setProperty(DressesOwnDialogs::kDressed, true);
    const QSize designed = dialog->sizeHint();
    dialog->setFont(designFont(kDialogFont, scale));
    // A list's headings whole: "Dimensione", not "Dime".
    for (auto* list : dialog->findChildren<QTreeView*>()) {
        list->header()->setMinimumSectionSize(list->header()->fontMetrics().height() * 3);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setStretchLastSection(true);
    }
    const QScreen* screen = dialog->screen();
    const QSize room = screen ? screen->availableGeometry().size() * 0.9 : QSize(1 << 16, 1 << 16);
    dialog->resize(
        (QSizeF(designed) * scale).toSize().expandedTo(dialog->sizeHint()).boundedTo(room));
    dialog->installEventFilter(new DressesOwnDialogs(dialog, scale));
}

}  // namespace

void dressLikeScreen(QDialog* dialog, const QWidget* window) {
    const auto* screen = qobject_cast<const ScreenWindow*>(window ? window->window() : nullptr);
    dress(dialog, screen ? screen->scale() : 1.0);
}

}  // namespace toolkit
