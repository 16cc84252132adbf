// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "shell/host/screenhost.h"
#include "shell/toolkit/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    return host::ScreenHost::start();
}
