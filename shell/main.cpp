// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "shell/commandline.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/italiannumbers.h"
#include "shell/toolkit/lightpalette.h"
#include "shell/toolkit/zoom.h"

// Reads the options, prepares numbers, fonts, palette and zoom, then runs the start menu until the
// program ends. The preparation comes first because start() opens a window and returns only at the
// end; `zoom` outlives it.
int main(int argc, char** argv) {
    const shell::Options options = shell::readCommandLine(argc, argv);
    QApplication app(argc, argv);
    toolkit::useItalianNumbers();
    toolkit::installFontStandIns();
    toolkit::installLightPalette();
    toolkit::Zoom zoom(&app);
    zoom.setFitsWindow(options.adatta);
    return host::ScreenHost::start();
}
