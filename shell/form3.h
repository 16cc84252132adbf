#pragma once

#include "host/screen.h"

namespace shell {

// The start menu "Menu": the program's title, the way into the lesson, the note and the exit.
class Form3 : public host::Screen {
  public:
    toolkit::ScreenWindow* build() override;
};

}  // namespace shell
