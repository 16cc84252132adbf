// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "toolkit/layout/design.h"
#include "toolkit/widgets/progressthrottle.h"

class QProgressBar;
class QShortcut;
class QWidget;

namespace toolkit {

class ColouredButton;
class Label;
class ScreenWindow;

// The places, in twips of the screen, and the texts of a progress panel; UTF-8.
struct ProgressPanelDesign {
    const char* objectName;
    TwipsRect title;  // "Simulazione in corso…", or what became of the work
    TwipsRect bar;
    TwipsRect detail;  // how much is done
    TwipsRect timeLeft;
    TwipsRect stop;
    FontSpec font;
    FontSpec titleFont;
    Rgb stopColour;
    const char* titleText;
    const char* stopText;
};

// How far a piece of work running elsewhere has got, drawn on the screen itself over a free area
// of its design: a title, a bar, two lines and a stop button, every one placed and scaled by the
// window like a designed control. Nothing of it shows until show(). The button and Esc on the
// window, while the panel shows, call `onStop` from the event loop. Its bar and lines change at
// most four times a second (a percent at a time, or once a second standing still), so that a
// screen reader keeps up with them. It belongs to the window and lives as long as it.
class ProgressPanel {
  public:
    ProgressPanel(ScreenWindow* window, const ProgressPanelDesign& design,
                  std::function<void()> onStop);

    ProgressPanel(const ProgressPanel&) = delete;
    ProgressPanel& operator=(const ProgressPanel&) = delete;

    // Everything back to its start and shown, above what lies in the area; the stop button takes
    // the focus.
    void show();
    void hide();
    bool isShown() const;
    // Its title, bar, lines and button, for a window opened above to leave in sight.
    std::vector<QWidget*> parts() const;

    void setProgress(quint64 done, quint64 total);
    void setDetail(const QString& detail, const QString& timeLeft);
    // What a screen reader's "where am I" reads on the stop button, which has the focus.
    void setSpokenDetail(const QString& spoken);
    // The work is over: the title says how, and only it stays.
    // `spoken` is what a screen reader reads of it, when not `outcome` itself.
    void finish(const QString& outcome, const QString& spoken = {});

  private:
    QString title_;
    std::function<void()> onStop_;
    QPointer<Label> titleLabel_;
    QPointer<QProgressBar> bar_;
    QPointer<Label> detail_;
    QPointer<Label> timeLeft_;
    QPointer<ColouredButton> stop_;
    QPointer<QShortcut> escape_;
    QElapsedTimer clock_;
    ProgressThrottle shown_;
    qint64 detailAtMs_ = -ProgressThrottle::kIntervalMs;
};

}  // namespace toolkit
