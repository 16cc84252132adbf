// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for looking at them and comparing builds, with the production source:
//   simulazione_shot OUT.png                  the simulation screen as it opens
//   simulazione_shot OUT.png N                "Grafico" after a run of N throws
//   simulazione_shot OUT.png N MILLISECONDS   "Grafico" that long into a run of N throws, and the
//                                             progress dialog in OUT-dialogo.png
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/simulation/form1.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    const QStringList args = app.arguments();
    host::ScreenHost host(shell::everyScreen());
    host.show(ScreenId::Form1);
    toolkit::ScreenWindow* finestra = host.window(ScreenId::Form1);
    if (!QTest::qWaitForWindowExposed(finestra)) {
        return 1;
    }
    if (args.size() < 3) {
        QTest::qWait(200);
        return finestra->grab().save(args.value(1)) ? 0 : 1;
    }
    finestra->findChild<QAbstractButton*>("Command4")->click();
    toolkit::ScreenWindow* grafico = host.window(ScreenId::Grafico);
    if (!grafico || !QTest::qWaitForWindowExposed(grafico)) {
        return 1;
    }
    finestra->findChild<QLineEdit*>("n")->setText(args[2]);
    finestra->findChild<QAbstractButton*>("Command1")->click();
    const auto* form = host.instanceAs<simulation::Form1>(ScreenId::Form1);
    if (args.size() > 3) {
        QTest::qWait(args[3].toInt());
        // The progress dialog beside it, once it shows.
        if (auto* dialogo = finestra->findChild<QWidget*>(QStringLiteral("avanzamento"));
            dialogo && dialogo->isVisible()) {
            dialogo->grab().save(
                QString(args[1]).replace(QStringLiteral(".png"), QStringLiteral("-dialogo.png")));
        }
    } else {
        while (form->inCorso()) {
            QTest::qWait(20);
        }
        QTest::qWait(200);
    }
    return grafico->grab().save(args.value(1)) ? 0 : 1;
}
