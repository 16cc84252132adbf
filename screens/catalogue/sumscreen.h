// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/screenhost.h"

namespace catalogue {

// One screen model for the eleven screens of the favourable cases of a sum, Form6 to Form16, each
// laid out from its entry of CasiFavorevoli.
class SumScreen : public host::Screen {
  public:
    SumScreen(host::ScreenHost& host, int sum) : host::Screen(host), sum_(sum) {}
    toolkit::ScreenWindow* build() override;
    int sum() const { return sum_; }

    // "Torna".
    void torna();

  private:
    int sum_;
};

}  // namespace catalogue
