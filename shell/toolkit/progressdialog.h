// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include "shell/toolkit/progressthrottle.h"

class QProgressDialog;
class QWidget;

namespace toolkit {

// UTF-8; the cancel button is the dialog's own, which Esc presses too, and is named after its text.
struct ProgressTexts {
    const char* objectName;
    const char* title;
    const char* label;
    const char* cancel;
};

// How far a long piece of work has got, in a dialog over `window` and modal to the whole program.
// It shows itself only once the work looks like lasting longer than `minimumDurationMs`; from then
// on every step keeps the program painted and answers the cancel button, while its bar moves at
// most once a percent and four times a second, so that a screen reader keeps up with it.
class ProgressDialog {
  public:
    ProgressDialog(QWidget* window, const ProgressTexts& texts, int minimumDurationMs);
    ~ProgressDialog();

    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Whether the work goes on: neither cancelled nor its window gone.
    bool step(quint64 done, quint64 total);

  private:
    QPointer<QWidget> window_;
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer clock_;
    ProgressThrottle shown_;
};

}  // namespace toolkit
