// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/screens.h"
#include "host/screenhost.h"
#include "toolkit/application.h"
#include "toolkit/layout/zoom.h"

int main(int argc, char** argv) {
    const shell::Options options = shell::readCommandLine(argc, argv);
    toolkit::Application application(argc, argv);
    toolkit::Zoom zoom;
    zoom.setFitsWindow(options.adatta);
    host::ScreenHost screens(shell::everyScreen(), &zoom);
    return screens.start();
}
