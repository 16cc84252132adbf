#pragma once

#include "host/screen.h"

namespace simulation {

// "Simulazione": the pupil types n, throws two dice n times and reads the frequencies.
class Form1 : public host::Screen {
public:
    toolkit::ScreenWindow* build() override;
};

}  // namespace simulation
