// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/host/screenhost.h"
#include "shell/screens.h"
#include "shell/toolkit/application.h"

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    host::ScreenHost screens(shell::everyScreen());
    return screens.start();
}
