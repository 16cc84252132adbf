// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QSet>
#include <QtTest>
#include <memory>

#include "host/screenhost.h"
#include "tests/support/timefactor.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

// What every suite that opens screens needs: a host of the running test's own, a screen opened
// and waited for, and the top-level windows back to what they were once the host has gone.
namespace support {

inline QSet<QWidget*> topLevelWindows() {
    const QWidgetList all = QApplication::topLevelWidgets();
    return {all.begin(), all.end()};
}

// Made in init() with the screens the test needs, dropped in cleanup().
class TestHost {
  public:
    void make(const host::ScreenMakers& makers, toolkit::Zoom* zoom = nullptr) {
        before_ = topLevelWindows();
        host_ = std::make_unique<host::ScreenHost>(makers, zoom);
    }

    // Every window the host made goes with it; closed ones are deleted by the event loop.
    void drop() {
        host_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(topLevelWindows(), before_);
    }

    host::ScreenHost& operator*() const { return *host_; }
    host::ScreenHost* operator->() const { return host_.get(); }

  private:
    std::unique_ptr<host::ScreenHost> host_;
    QSet<QWidget*> before_;
};

enum class Wait { Exposed, Active };

// Qt counts a tool window active while its owner is, before the window manager has given it the
// focus: only the application's active window says that keys typed through X now reach it.
inline bool waitInFront(QWidget* window, int ms = scaledMs(5000)) {
    return QTest::qWaitForWindowActive(window, ms) &&
           QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, ms);
}

// Shows the screen and waits for its window; nullptr if it never came.
inline toolkit::ScreenWindow* open(host::ScreenHost& host, host::ScreenId id,
                                   Wait wait = Wait::Exposed) {
    host.show(id);
    toolkit::ScreenWindow* window = host.window(id);
    const bool ready =
        wait == Wait::Active ? waitInFront(window) : QTest::qWaitForWindowExposed(window);
    return ready ? window : nullptr;
}

// A control of an open screen by its object name, or nullptr.
template <class T = QWidget>
T* control(const host::ScreenHost& host, host::ScreenId id, const QString& name) {
    const toolkit::ScreenWindow* window = host.window(id);
    return window ? window->findChild<T*>(name) : nullptr;
}

}  // namespace support
