// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/progressdialog.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

namespace toolkit {
namespace {

constexpr int kSteps = 1000;

}  // namespace

ProgressDialog::ProgressDialog(QWidget* window, const ProgressTexts& texts, int minimumDurationMs)
    : window_(window), dialog_(new QProgressDialog(window)), shown_(0, kSteps) {
    dialog_->setObjectName(QString::fromUtf8(texts.objectName));
    dialog_->setWindowTitle(QString::fromUtf8(texts.title));
    dialog_->setLabelText(QString::fromUtf8(texts.label));
    dialog_->setCancelButtonText(QString::fromUtf8(texts.cancel));
    dialog_->findChild<QPushButton*>()->setObjectName(QString::fromUtf8(texts.cancel));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setRange(0, kSteps);
    dialog_->setMinimumDuration(minimumDurationMs);
    // The clock of the minimum duration starts here.
    dialog_->setValue(0);
    clock_.start();
}

// Hidden before it goes, so that the window beneath becomes the active window again.
ProgressDialog::~ProgressDialog() {
    if (dialog_) {
        dialog_->hide();
        delete dialog_.data();
    }
}

// A modal dialog that is showing runs the program's events in its own setValue. Until it shows,
// every value helps it judge how long the work will last; once it shows, only the values that the
// throttle lets through reach its bar, and the steps between them run the events themselves.
bool ProgressDialog::step(quint64 done, quint64 total) {
    if (!window_ || !dialog_) {
        return false;
    }
    const int value = int(double(done) / double(total) * kSteps);
    if (!dialog_->isVisible() || shown_.admit(value, clock_.elapsed())) {
        dialog_->setValue(value);
    } else {
        QCoreApplication::processEvents();
    }
    // The window may have gone while events ran; its dialog went with it.
    return window_ && dialog_ && !dialog_->wasCanceled();
}

}  // namespace toolkit
