// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for looking at them and comparing builds, with the production source:
//   simulazione_shot OUT.png                  the simulation screen as it opens
//   simulazione_shot OUT.png N                "Grafico" after a run of N throws
//   simulazione_shot OUT.png N MILLISECONDS   "Grafico" that long into a run of N throws, and the
//                                             simulation screen then in OUT-schermo.png, and once
//                                             "FERMA" has stopped it in OUT-fermata.png
// With DUEDADI_ADATTA=1 every screen grows to fill its window, as with --adatta.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/simulation/form1.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    const QStringList args = app.arguments();
    toolkit::Zoom zoom;
    zoom.setFitsWindow(qEnvironmentVariableIntValue("DUEDADI_ADATTA") == 1);
    host::ScreenHost host(app::everyScreen(), &zoom);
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
        const auto accanto = [&](const char* nome) {
            return QString(args[1]).replace(QStringLiteral(".png"), QString::fromUtf8(nome));
        };
        const bool salvato = grafico->grab().save(args.value(1));
        finestra->grab().save(accanto("-schermo.png"));
        if (auto* ferma = finestra->findChild<QAbstractButton*>(QStringLiteral("FERMA"));
            ferma && ferma->isVisible()) {
            ferma->click();
            while (form->inCorso()) {
                QTest::qWait(20);
            }
            QTest::qWait(200);
            finestra->grab().save(accanto("-fermata.png"));
        }
        return salvato ? 0 : 1;
    } else {
        while (form->inCorso()) {
            QTest::qWait(20);
        }
        QTest::qWait(200);
    }
    return grafico->grab().save(args.value(1)) ? 0 : 1;
}
