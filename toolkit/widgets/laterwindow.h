// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <vector>

namespace toolkit {

class ScreenWindow;

// Where to tell the outcome of work that ends after its window may have closed (a picture
// compressed and saved on a worker): the window itself while it is open, else the nearest open
// one it belongs to, else any open screen of the program.
class LaterWindow {
  public:
    explicit LaterWindow(ScreenWindow* window);

    // nullptr only when no screen of the program is open.
    ScreenWindow* now() const;

  private:
    std::vector<QPointer<ScreenWindow>> chain_;
};

}  // namespace toolkit
