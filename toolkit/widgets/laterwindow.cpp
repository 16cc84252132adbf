// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/laterwindow.h"

#include <QApplication>

#include "toolkit/widgets/screenwindow.h"

namespace toolkit {

// Remembers a window and the screens above it, to find later one that is still open. The
// constructor collects them once, nearest first; now() tries them in that order before the
// program's other top-level windows.
LaterWindow::LaterWindow(ScreenWindow* window) {
    for (QWidget* w = window; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<ScreenWindow*>(w->window())) {
            chain_.emplace_back(screen);
            w = screen;
        }
    }
}

ScreenWindow* LaterWindow::now() const {
    for (const QPointer<ScreenWindow>& w : chain_) {
        // The QPointer is null once its screen is destroyed; a screen merely hidden is passed over
        // too.
        if (w && w->isVisible()) {
            return w;
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<ScreenWindow*>(w);
        if (screen && screen->isVisible()) {
            return screen;
        }
    }
    return nullptr;
}

}  // namespace toolkit
