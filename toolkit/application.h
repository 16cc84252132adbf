// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QApplication;

namespace toolkit {

// The program's one application object, with the stand-ins for the designed fonts, the Italian
// way of writing numbers and the light palette installed;
// made first by the entry point, before any window.
class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

  private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace toolkit
