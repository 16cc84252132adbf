// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/progresspanel.h"

#include <QKeySequence>
#include <QProgressBar>
#include <QShortcut>
#include <algorithm>

#include "toolkit/layout/colour.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Fine enough that the bar's value changes every second even in a run of days.
constexpr int kSteps = 1 << 30;

}  // namespace

// The widgets are children of the window, which deletes them; the QPointers here then turn null.
// The callbacks below hold `this`, so the panel has to live as long as the window.
ProgressPanel::ProgressPanel(ScreenWindow* window, const ProgressPanelDesign& design,
                             std::function<void()> onStop)
    : title_(QString::fromUtf8(design.titleText)), onStop_(std::move(onStop)), shown_(0, kSteps) {
    const QPalette& pal = window->palette();
    const QColor base = pal.color(QPalette::Base);
    const QString name = QString::fromUtf8(design.objectName);
    titleLabel_ = new Label(title_, base, Qt::AlignHCenter, window);
    detail_ = new Label({}, base, Qt::AlignHCenter, window);
    timeLeft_ = new Label({}, base, Qt::AlignHCenter, window);
    bar_ = new QProgressBar(window);
    bar_->setRange(0, kSteps);
    bar_->setTextVisible(false);
    stop_ = new ColouredButton(QString::fromUtf8(design.stopText),
                               toQColor(design.stopColour, pal.color(QPalette::Button)),
                               ColouredButton::Edge::Flat, window);
    titleLabel_->setObjectName(name);
    bar_->setObjectName(name + QStringLiteral("-barra"));
    detail_->setObjectName(name + QStringLiteral("-lanci"));
    timeLeft_->setObjectName(name + QStringLiteral("-tempo"));
    stop_->setObjectName(QString::fromUtf8(design.stopText));
    bar_->setAccessibleName(title_);
    window->place(titleLabel_, design.title, design.titleFont);
    window->place(bar_, design.bar, design.font);
    window->place(detail_, design.detail, design.font);
    window->place(timeLeft_, design.timeLeft, design.font);
    window->place(stop_, design.stop, design.titleFont);
    // Queued, so that `onStop_` can hide the panel without doing so inside the button's own click
    // handling.
    QObject::connect(
        stop_, &QPushButton::clicked, stop_,
        [this] {
            if (onStop_) {
                onStop_();
            }
        },
        Qt::QueuedConnection);
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape_->setContext(Qt::WindowShortcut);
    // Esc stays free for the window's other uses until show() enables it.
    escape_->setEnabled(false);
    QObject::connect(
        escape_, &QShortcut::activated, escape_,
        [this] {
            // The call arrives later than the key press, and the panel may have been hidden in
            // between.
            if (onStop_ && isShown()) {
                onStop_();
            }
        },
        Qt::QueuedConnection);
    // Hidden explicitly, the parts stay hidden when the window itself is shown.
    hide();
}

void ProgressPanel::show() {
    clock_.start();
    // The clock has just gone back to zero; an old throttle would still hold a time ahead of it
    // and the last run's value.
    shown_ = ProgressThrottle(0, kSteps);
    // One interval in the past, so the first detail passes at once: 0 - (-250) is 250, which is
    // not below the limit.
    detailAtMs_ = -ProgressThrottle::kIntervalMs;
    titleLabel_->setText(title_);
    // Clears the spoken name that finish() may have left, so that the title's own text is read
    // again.
    titleLabel_->setAccessibleName({});
    bar_->setValue(0);
    detail_->clear();
    timeLeft_->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{titleLabel_, bar_, detail_, timeLeft_, stop_}) {
        w->show();
        w->raise();
    }
    escape_->setEnabled(true);
    // Focused, the button tells a screen reader what it stops.
    stop_->setAccessibleDescription(title_);
    stop_->setFocus(Qt::OtherFocusReason);
}

// Keeps the texts and the bar's value; show() is what resets them. The null checks let it run once
// the widgets are gone.
void ProgressPanel::hide() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{titleLabel_, bar_, detail_, timeLeft_, stop_}) {
        if (w) {
            w->hide();
        }
    }
    if (escape_) {
        escape_->setEnabled(false);
    }
}

// Hidden parts are included and deleted ones are null, so a caller has to test for both, as
// ScreenWindow::placeOverOwner does.
std::vector<QWidget*> ProgressPanel::parts() const {
    return {titleLabel_, bar_, detail_, timeLeft_, stop_};
}

// Judged by the stop button, because finish() leaves the title visible: a finished panel counts as
// not shown.
bool ProgressPanel::isShown() const {
    return stop_ && stop_->isVisible();
}

void ProgressPanel::setProgress(quint64 done, quint64 total) {
    if (!bar_ || total == 0) {
        return;
    }
    // `done` is capped at `total`, so the value cannot pass the end of the bar. The share is taken
    // in double, as multiplying large byte counts by kSteps first could overflow. 1 of 4 gives
    // 268435456, a quarter of the range.
    const int value = int(double(std::min(done, total)) / double(total) * kSteps);
    if (shown_.admit(value, clock_.elapsed())) {
        bar_->setValue(value);
    }
}

// Text that comes too early is dropped, not kept for later: of calls at 0, 100 and 300 ms, the one
// at 100 never shows. Both lines share one time stamp and change together.
void ProgressPanel::setDetail(const QString& detail, const QString& timeLeft) {
    const qint64 now = clock_.elapsed();
    if (!detail_ || now - detailAtMs_ < ProgressThrottle::kIntervalMs) {
        return;
    }
    detailAtMs_ = now;
    detail_->setText(detail);
    timeLeft_->setText(timeLeft);
}

// Not throttled, since it changes nothing on the screen. It replaces the description that show()
// gave the button.
void ProgressPanel::setSpokenDetail(const QString& spoken) {
    if (stop_) {
        stop_->setAccessibleDescription(spoken);
    }
}

void ProgressPanel::finish(const QString& outcome, const QString& spoken) {
    // Hides the title as well and turns Esc off; the title alone is then brought back with the
    // outcome.
    hide();
    titleLabel_->setText(outcome);
    titleLabel_->setAccessibleName(spoken);
    titleLabel_->show();
    titleLabel_->raise();
}

}  // namespace toolkit
