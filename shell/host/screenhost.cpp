// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/host/screenhost.h"

#include <QApplication>
#include <QPointer>
#include <array>

#include "shell/toolkit/screenwindow.h"

namespace host {
namespace {

struct Entry {
    std::unique_ptr<Screen> screen;
    QPointer<toolkit::ScreenWindow> window;
};

std::array<Entry, kScreenCount>& entries() {
    static std::array<Entry, kScreenCount> all;
    return all;
}

Entry& entry(ScreenId id) {
    return entries().at(std::size_t(int(id) - 1));
}

// The window is forgotten at once, so that the screen counts as closed even before Qt gets round
// to deleting it.
void forget(ScreenId id, toolkit::ScreenWindow* window) {
    Entry& e = entry(id);
    if (e.window == window) {
        e.window = nullptr;
    }
}

}  // namespace

int ScreenHost::start() {
    show(ScreenId::Form3);
    const int status = QApplication::exec();
    reset();
    return status;
}

void ScreenHost::show(ScreenId id) {
    Entry& e = entry(id);
    if (!e.screen) {
        e.screen = createScreen(id);
    }
    if (e.window) {
        e.window->bringToFront();
        return;
    }
    toolkit::ScreenWindow* window = e.screen->build();
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &toolkit::ScreenWindow::closed, window,
                     [id, window] { forget(id, window); });
    e.window = window;
    window->showDesigned();
}

void ScreenHost::unload(ScreenId id) {
    if (toolkit::ScreenWindow* window = entry(id).window) {
        window->close();
    }
}

void ScreenHost::endProgram() {
    // Hidden rather than closed, so that no window sees a close request and nothing else runs; the
    // windows are deleted when the event loop has returned, never under the handler that asked.
    for (Entry& e : entries()) {
        if (e.window) {
            e.window->hide();
        }
    }
    QApplication::exit(0);
}

bool ScreenHost::isOpen(ScreenId id) {
    return !entry(id).window.isNull();
}

toolkit::ScreenWindow* ScreenHost::window(ScreenId id) {
    return entry(id).window;
}

Screen* ScreenHost::instance(ScreenId id) {
    return entry(id).screen.get();
}

void ScreenHost::reset() {
    for (Entry& e : entries()) {
        delete e.window.data();
        e.screen.reset();
    }
}

}  // namespace host
