// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/dialogface.h"

#include <QComboBox>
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

QSize roomOn(const QWidget* dialog) {
    const QScreen* screen = dialog->screen();
    return screen ? screen->availableGeometry().size() * 0.9 : QSize(1 << 16, 1 << 16);
}

// The dialogs a dialog opens itself, as their parent: polished just before they are shown. And
// the dialog's own size once its controls are filled in, as a print dialog's list of printers is
// only as it is shown.
class DressesOwnDialogs : public QObject {
  public:
    DressesOwnDialogs(QDialog* dialog, double scale, QSize size)
        : QObject(dialog), dialog_(dialog), scale_(scale), size_(size) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (child && child->isWindow() && !child->property(kDressed).toBool()) {
                dress(child, scale_);
            }
        } else if (watched == dialog_ && event->type() == QEvent::Show) {
            dialog_->resize(dialog_->size()
                                .expandedTo(size_)
                                .expandedTo(dialog_->sizeHint())
                                .boundedTo(roomOn(dialog_)));
        }
        return false;
    }

    static constexpr const char* kDressed = "duedadi-dressed";

  private:
    QDialog* dialog_;
    double scale_;
    QSize size_;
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
    // A list of printers or of kinds of file shows its longest entry.
    for (auto* list : dialog->findChildren<QComboBox*>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    const QSize size = (QSizeF(designed) * scale).toSize();
    dialog->resize(size.expandedTo(dialog->sizeHint()).boundedTo(roomOn(dialog)));
    dialog->installEventFilter(new DressesOwnDialogs(dialog, scale, size));
}

}  // namespace

void dressLikeScreen(QDialog* dialog, const QWidget* window) {
    // A chart window is drawn as small as the room beside its screen allows: its dialogs are read
    // at the size of the screen it belongs to.
    const auto* screen = qobject_cast<const ScreenWindow*>(window ? window->window() : nullptr);
    while (screen && screen->isWindow() &&
           qobject_cast<const ScreenWindow*>(screen->parentWidget())) {
        screen = qobject_cast<const ScreenWindow*>(screen->parentWidget());
    }
    dress(dialog, screen ? screen->scale() : 1.0);
}

}  // namespace toolkit
