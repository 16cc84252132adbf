// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/zoom.h"

#include <QCoreApplication>
#include <algorithm>

namespace toolkit {

// Holds a zoom percentage, a fit-to-window flag and a full-screen flag, and emits changed() when
// one of them changes. scaleAt turns such values into a drawing factor without touching this
// state.
Zoom::Zoom(QObject* parent) : QObject(parent) {}

void Zoom::setPercent(int percent) {
    // Choosing a percentage also leaves fit mode, so the same percentage still counts as a change
    // there.
    if (percent == percent_ && !fitsWindow_) {
        return;
    }
    percent_ = percent;
    fitsWindow_ = false;
    emit changed();
}

void Zoom::zoomIn() {
    // The first step above the current value, even from between two steps; kSteps must be in
    // ascending order.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
    setPercent(next == kSteps.end() ? kSteps.back() : *next);
}

void Zoom::zoomOut() {
    const auto here = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    setPercent(here == kSteps.begin() ? kSteps.front() : *(here - 1));
}

void Zoom::backToDesign() {
    setPercent(kSteps.front());
}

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
    const double fit = std::min(double(window.width()) / designed.width(),
                                double(window.height()) / designed.height());
    // A 1000 by 800 design in a 1200 by 1000 window fits at 1.2; at 110 percent, fit mode gives
    // 1.2 and otherwise 1.1.
    return fitsWindow ? fit : std::min(stepped, fit);
}

Zoom* Zoom::ofApplication() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<Zoom*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace toolkit
