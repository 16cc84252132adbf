// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {
class ScreenWindow;
}

namespace host {

// One screen of the program. The instance lives as long as the program and keeps its own working
// data; its window and controls exist only while it is open, built afresh by each opening.
class Screen {
  public:
    virtual ~Screen() = default;

    // A new window with every control as designed, not yet shown; its handlers are connected.
    virtual toolkit::ScreenWindow* build() = 0;
};

}  // namespace host
