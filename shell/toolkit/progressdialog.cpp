// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/progressdialog.h"

#include <QProgressDialog>
#include <QPushButton>

namespace toolkit {
namespace {

constexpr int kSteps = 1000;

}  // namespace

ProgressDialog::ProgressDialog(QWidget* window, const ProgressTexts& texts, int minimumDurationMs)
    : window_(window), dialog_(new QProgressDialog(window)) {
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
}

// Hidden before it goes, so that the window beneath becomes the active window again.
ProgressDialog::~ProgressDialog() {
    if (dialog_) {
        dialog_->hide();
        delete dialog_.data();
    }
}

// A modal dialog that is showing runs the program's events in its own setValue.
bool ProgressDialog::step(quint64 done, quint64 total) {
    if (!window_ || !dialog_) {
        return false;
    }
    dialog_->setValue(int(double(done) / double(total) * kSteps));
    // The window may have gone while events ran; its dialog went with it.
    return window_ && dialog_ && !dialog_->wasCanceled();
}

}  // namespace toolkit
