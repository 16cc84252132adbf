// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/host/screen.h"

namespace catalogue {

// "Casi favorevoli": one button for each sum from 2 to 12.
class Form5 : public host::Screen {
  public:
    toolkit::ScreenWindow* build() override;
};

}  // namespace catalogue
