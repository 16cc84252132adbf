// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/screen.h"
#include "host/screenid.h"

namespace toolkit {
class ScreenWindow;
class Zoom;
}  // namespace toolkit

namespace host {

// Makes the instance of one screen, for the host that will hold it.
using ScreenMaker = std::function<std::unique_ptr<Screen>(ScreenHost&)>;

// Which maker serves which screen; a screen without one cannot be shown.
using ScreenMakers = std::vector<std::pair<ScreenId, ScreenMaker>>;

// Holds exactly one instance of every screen it is given a maker for, and opens, closes and ends.
// Its windows and instances go with it.
class ScreenHost {
  public:
    // Every window it opens follows `zoom`, when there is one.
    explicit ScreenHost(const ScreenMakers& makers, toolkit::Zoom* zoom = nullptr);
    ~ScreenHost();

    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    // Opens the start menu and runs the event loop until the program ends.
    int start();

    // Builds a closed screen and shows it on top and active, or brings an open one to the front.
    void show(ScreenId id);
    // Destroys the screen's window and controls; the instance and its data stay.
    void unload(ScreenId id);
    // Ends the program at once: every window goes, no screen's closing steps run.
    void endProgram();

    bool isOpen(ScreenId id) const;
    toolkit::ScreenWindow* window(ScreenId id) const;
    // The instance, or nullptr if it was never asked for.
    Screen* instance(ScreenId id) const;

    template <class T>
    T* instanceAs(ScreenId id) const {
        return dynamic_cast<T*>(instance(id));
    }

  private:
    struct Entry {
        ScreenMaker maker;
        std::unique_ptr<Screen> screen;
        QPointer<toolkit::ScreenWindow> window;
    };

    Entry& entry(ScreenId id);
    const Entry& entry(ScreenId id) const;

    std::array<Entry, kScreenCount> entries_;
    toolkit::Zoom* zoom_;
};

}  // namespace host
