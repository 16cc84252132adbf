// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the simulation screen as it opens, for comparing one build's pixels with another's:
//   simulazione_shot OUT.png
#include <QApplication>
#include <QTest>

#include "shell/host/screenhost.h"
#include "shell/screens.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/screenwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    const QStringList args = app.arguments();
    host::ScreenHost host(shell::everyScreen());
    host.show(host::ScreenId::Form1);
    toolkit::ScreenWindow* finestra = host.window(host::ScreenId::Form1);
    if (!QTest::qWaitForWindowExposed(finestra)) {
        return 1;
    }
    QTest::qWait(200);
    return finestra->grab().save(args.value(1)) ? 0 : 1;
}
