// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {
class ScreenWindow;
}

namespace host {

class ScreenHost;

// One screen of the program. The instance lives as long as its host and keeps its own working
// data; its window and controls exist only while it is open, built afresh by each opening.
class Screen {
  public:
    explicit Screen(ScreenHost& host) : host_(host) {}
    virtual ~Screen() = default;

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // A new window with every control as designed, not yet shown; its handlers are connected.
    virtual toolkit::ScreenWindow* build() = 0;

  protected:
    // The host that opens and closes this screen and those its buttons name.
    ScreenHost& host() const { return host_; }

  private:
    ScreenHost& host_;
};

}  // namespace host
