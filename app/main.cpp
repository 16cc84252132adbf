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
    app::QtSpelling arguments(argc, argv);
#ifdef _WIN32
    const app::RunningMark running;
    if (!app::platformPluginLoads(arguments.argc(), arguments.argv())) {
        return EXIT_FAILURE;
    }
#endif
    app::answerWithoutDisplay(arguments.argc(), arguments.argv());
    // The application object takes Qt's own options out of argv before the program reads the rest.
    toolkit::Application application(arguments.argc(), arguments.argv());
    const std::optional<app::Options> options = app::readCommandLine();
    if (!options) {
        return app::kBadCommandLine;
    }
    toolkit::Zoom zoom;
    zoom.setFitsWindow(options->adatta);
    host::ScreenHost screens(app::everyScreen(), &zoom);
    return screens.start();
}
