// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/host/screen.h"

namespace catalogue {

// One screen model for the eleven screens of the favourable cases of a sum, Form6 to Form16, each
// laid out from its entry of CasiFavorevoli.
class SumScreen : public host::Screen {
  public:
    explicit SumScreen(int sum) : sum_(sum) {}
    toolkit::ScreenWindow* build() override;
    int sum() const { return sum_; }

  private:
    int sum_;
};

}  // namespace catalogue
