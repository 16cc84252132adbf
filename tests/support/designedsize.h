// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtTest>

#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/widgets/screenwindow.h"

namespace support {

// Opened, then restored to its designed size: the offscreen display is smaller than the screen's
// design, and a maximised window would shrink it. nullptr if it never came back to it.
inline toolkit::ScreenWindow* openAtDesignedSize(host::ScreenHost& host, host::ScreenId id,
                                                 Wait wait = Wait::Exposed) {
    toolkit::ScreenWindow* w = open(host, id, wait);
    if (!w) {
        return nullptr;
    }
    w->showNormal();
    const bool restored =
        QTest::qWaitFor([w] { return !w->isMaximized() && w->scale() == 1.0; }, scaledMs(20'000));
    return restored ? w : nullptr;
}

}  // namespace support
