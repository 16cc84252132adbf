// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "shell/host/screen.h"
#include "shell/host/screenid.h"

namespace toolkit {
class ScreenWindow;
}

namespace host {

// Makes the instance of a screen the first time it is asked for. The program defines it where
// every screen is known; a test may define its own.
std::unique_ptr<Screen> createScreen(ScreenId id);

// Holds exactly one instance of every screen and opens, closes and ends.
class ScreenHost {
  public:
    // Opens the start menu and runs the event loop until the program ends.
    static int start();

    // Builds a closed screen and shows it on top and active, or brings an open one to the front.
    static void show(ScreenId id);
    // Destroys the screen's window and controls; the instance and its data stay.
    static void unload(ScreenId id);
    // Ends the program at once: every window goes, no screen's closing steps run.
    static void endProgram();

    static bool isOpen(ScreenId id);
    static toolkit::ScreenWindow* window(ScreenId id);
    // The instance, or nullptr if it was never asked for.
    static Screen* instance(ScreenId id);

    template <class T>
    static T* instanceAs(ScreenId id) {
        return dynamic_cast<T*>(instance(id));
    }

    // Drops every window and instance, as at the end of the program; tests start afresh with it.
    static void reset();
};

}  // namespace host
