// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>

#include "shell/commandline.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/lightpalette.h"
#include "shell/toolkit/zoom.h"

int main(int argc, char** argv) {
    const shell::Options options = shell::readCommandLine(argc, argv);
    QApplication app(argc, argv);
    // The captions are written for Italian numbers, so the boxes read and write them that way
    // whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    toolkit::installFontStandIns();
    toolkit::installLightPalette();
    toolkit::Zoom zoom(&app);
    zoom.setFitsWindow(options.adatta);
    return host::ScreenHost::start();
}
