// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/host/screen.h"

namespace shell {

// The start menu "Menu": the program's title, the way into the lesson, the note and the exit.
class Form3 : public host::Screen {
  public:
    toolkit::ScreenWindow* build() override;
};

}  // namespace shell
