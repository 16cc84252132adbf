// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "toolkit/widgets/progressthrottle.h"

class QProgressBar;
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

// How far a piece of work running elsewhere has got, in a dialog over `window` and modal to it
// alone: the program's other windows stay usable. It shows itself once the work has lasted
// `minimumDurationMs`. The cancel button, Esc and the dialog's close control call `onCancel`,
// from the event loop once the press is over, never from inside the dialog's own handling. Its
// bar and its detail line change at most four times a second and its bar by a percent at a time
// or once a second, so that a screen reader keeps up with it.
class ProgressDialog {
  public:
    ProgressDialog(QWidget* window, const ProgressTexts& texts, int minimumDurationMs,
                   std::function<void()> onCancel);
    ~ProgressDialog();

    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Moves the bar; it never runs the program's events.
    void setProgress(quint64 done, quint64 total);
    // A line below the label, such as how much is done and how long is left; empty for none.
    // A screen reader hears it on request ("where am I" on the cancel button), and on its own
    // a moment after the dialog shows, once the pace is known, and then at most once a minute.
    void setDetail(const QString& detail);
    static constexpr qint64 kFirstSpokenMs = 3'000;
    static constexpr qint64 kSpokenEveryMs = 60'000;
    // How the line is said on its own: the screen reader's announcement, which the toolkit's
    // accessible roles install.
    using Announcer = void (*)(QWidget* dialog, const QString& text);
    static void setAnnouncer(Announcer announcer);
    bool isShown() const;

  private:
    QString label_;
    std::function<void()> onCancel_;
    QPointer<QProgressDialog> dialog_;
    QPointer<QProgressBar> bar_;
    QPointer<QWidget> cancel_;
    QElapsedTimer clock_;
    ProgressThrottle shown_;
    qint64 detailAtMs_ = -ProgressThrottle::kStillMs;
    qint64 shownAtMs_ = -1;
    qint64 spokenAtMs_ = -1;
};

}  // namespace toolkit
