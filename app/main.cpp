// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/screens.h"
#include "host/screenhost.h"
#include "toolkit/application.h"
#include "toolkit/layout/zoom.h"

#ifdef _WIN32
#include <cstdlib>

#include "app/windows/windowsstart.h"
#endif

int main(int argc, char** argv) {
    shell::QtSpelling arguments(argc, argv);
#ifdef _WIN32
    const shell::RunningMark running;
    if (!shell::platformPluginLoads(arguments.argc(), arguments.argv())) {
        return EXIT_FAILURE;
    }
#endif
    shell::answerWithoutDisplay(arguments.argc(), arguments.argv());
    // The application object takes Qt's own options out of argv before the program reads the rest.
    toolkit::Application application(arguments.argc(), arguments.argv());
    const std::optional<shell::Options> options = shell::readCommandLine();
    if (!options) {
        return shell::kBadCommandLine;
    }
    toolkit::Zoom zoom;
    zoom.setFitsWindow(options->adatta);
    host::ScreenHost screens(shell::everyScreen(), &zoom);
    return screens.start();
}
