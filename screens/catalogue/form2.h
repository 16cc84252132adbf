// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/screenhost.h"

namespace catalogue {

// "Casi possibili": the 36 ordered pairs of a throw of two dice.
class Form2 : public host::Screen {
  public:
    using host::Screen::Screen;
    toolkit::ScreenWindow* build() override;

    // "TORNA ".
    void torna();
};

}  // namespace catalogue
