// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QtTest>

#include "shell/host/screenhost.h"

// Every window the host made is gone again, so that no test sees another's screens.
inline void closeEveryScreen() {
    host::ScreenHost::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}
