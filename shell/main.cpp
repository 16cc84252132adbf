// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "shell/host/screenhost.h"
#include "shell/screens.h"
#include "shell/toolkit/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    host::ScreenHost screens(shell::everyScreen());
    return screens.start();
}
