// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/layout/zoom.h"

#include <QCoreApplication>
#include <algorithm>

namespace toolkit {

Zoom::Zoom(QObject* parent) : QObject(parent) {}

void Zoom::setPercent(int percent) {
    // Leaving the fitted mode is a change even when the percent is the same, so it still signals.
    if (percent == percent_ && !fitsWindow_) {
        return;
    }
    percent_ = percent;
    fitsWindow_ = false;
    emit changed();
}

// From "adatta" the steps go on from the size the screens were fitted to, not from the step left.
double Zoom::currentPercent() const {
    return fitsWindow_ ? fitted_ * 100 : percent_;
}

void Zoom::zoomIn() {
    const double now = currentPercent();
    // The half point makes a fitted size just short of a step count as that step: from 124.8 the
    // next is 150, not 125.
    const auto next =
        std::find_if(kSteps.begin(), kSteps.end(), [now](int step) { return step > now + 0.5; });
    setPercent(next == kSteps.end() ? kSteps.back() : *next);
}

void Zoom::zoomOut() {
    const double now = currentPercent();
    const auto next =
        std::find_if(kSteps.rbegin(), kSteps.rend(), [now](int step) { return step < now - 0.5; });
    setPercent(next == kSteps.rend() ? kSteps.front() : *next);
}

void Zoom::backToDesign() {
    setPercent(kSteps.front());
}

// percent_ is left alone, so turning this off returns to the step last set.
void Zoom::setFitsWindow(bool fits) {
    if (fits != fitsWindow_) {
        fitsWindow_ = fits;
        emit changed();
    }
}

void Zoom::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    emit changed();
}

double Zoom::scaleAt(int percent, bool fitsWindow, QSize designed, QSize window, bool filling) {
    const double stepped = percent / 100.0;
    if (!filling) {
        return stepped;
    }
    // The tighter side decides: a design of 800 by 600 in a window of 1200 by 750 gives min(1.5,
    // 1.25) = 1.25, which caps a step of 150 but leaves 100 as it is.
    const double fit = std::min(double(window.width()) / designed.width(),
                                double(window.height()) / designed.height());
    return fitsWindow ? fit : std::min(stepped, fit);
}

}  // namespace toolkit
