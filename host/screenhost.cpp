// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/screenhost.h"

#include <QCoreApplication>
#include <stdexcept>

#include "toolkit/widgets/screenwindow.h"

namespace host {

ScreenHost::ScreenHost(const ScreenMakers& makers, toolkit::Zoom* zoom) : zoom_(zoom) {
    for (const auto& [id, maker] : makers) {
        entry(id).maker = maker;
    }
}

// Windows first: a window's handlers refer to its screen's instance.
ScreenHost::~ScreenHost() {
    for (Entry& e : entries_) {
        delete e.window.data();
    }
    for (Entry& e : entries_) {
        e.screen.reset();
    }
}

ScreenHost::Entry& ScreenHost::entry(ScreenId id) {
    return entries_.at(std::size_t(int(id) - 1));
}

const ScreenHost::Entry& ScreenHost::entry(ScreenId id) const {
    return entries_.at(std::size_t(int(id) - 1));
}

int ScreenHost::start() {
    show(ScreenId::Form3);
    return QCoreApplication::exec();
}

void ScreenHost::show(ScreenId id) {
    Entry& e = entry(id);
    if (!e.screen) {
        if (!e.maker) {
            throw std::logic_error("this host was given no maker for the screen it is asked for");
        }
        e.screen = e.maker(*this);
    }
    if (e.window) {
        e.window->bringToFront();
        return;
    }
    toolkit::ScreenWindow* window = e.screen->build();
    if (zoom_) {
        window->setZoom(zoom_);
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window is forgotten at once, so that the screen counts as closed even before Qt gets
    // round to deleting it.
    QObject::connect(window, &toolkit::ScreenWindow::closed, window, [this, id, window] {
        Entry& closing = entry(id);
        if (closing.window == window) {
            closing.window = nullptr;
        }
    });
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
    // windows are deleted with the host, never under the handler that asked.
    for (Entry& e : entries_) {
        if (e.window) {
            e.window->hide();
        }
    }
    QCoreApplication::exit(0);
}

bool ScreenHost::isOpen(ScreenId id) const {
    return !entry(id).window.isNull();
}

toolkit::ScreenWindow* ScreenHost::window(ScreenId id) const {
    return entry(id).window;
}

Screen* ScreenHost::instance(ScreenId id) const {
    return entry(id).screen.get();
}

}  // namespace host
