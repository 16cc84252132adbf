// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QSet>
#include <QWidget>

#include "shell/host/screenhost.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

// What every test that opens screens needs: a control by name on an open screen, and the
// top-level widgets to compare with once the screens are dropped again.
namespace finestre {

inline QSet<QWidget*> aperte() {
    const QWidgetList all = QApplication::topLevelWidgets();
    return {all.begin(), all.end()};
}

template <class T = QWidget>
T* controllo(host::ScreenId screen, const char* name) {
    toolkit::ScreenWindow* window = host::ScreenHost::window(screen);
    return window ? toolkit::control<T>(window, name) : nullptr;
}

}  // namespace finestre
