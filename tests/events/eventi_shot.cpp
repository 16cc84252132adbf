// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for looking at them and comparing builds:
//   eventi_shot OUT.png SCREEN [adatta|normale] [BUTTON...]
// the screen numbered SCREEN (4 is "due dadi", 19 "Eventi") as it opens, fitted to the display
// with "adatta", at its designed size with "normale"; then after its buttons named BUTTON were
// pressed in turn, "n=TEXT" typing TEXT into its box n instead, "tasto=NAME" pressing the key of
// that name (Tab, Right, Space, Ctrl+End...) where the focus is, "grafico:NAME" pressing the button
// NAME of the chart window, and once any run they started has ended. The picture is of the chart
// window when a step pressed one of its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/events/eventi.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/widgets/screenwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        return 2;
    }
    toolkit::Zoom zoom;
    QStringList pulsanti = args.mid(3);
    const QString modo = pulsanti.isEmpty() ? QString() : pulsanti.front();
    zoom.setFitsWindow(modo == QLatin1String("adatta"));
    const bool normale = modo == QLatin1String("normale");
    if (zoom.fitsWindow() || normale) {
        pulsanti.removeFirst();
    }
    host::ScreenHost host(app::everyScreen(), &zoom);
    const auto id = host::ScreenId(args[2].toInt());
    host.show(id);
    toolkit::ScreenWindow* finestra = host.window(id);
    if (!finestra || !QTest::qWaitForWindowExposed(finestra)) {
        return 1;
    }
    if (normale) {
        finestra->showNormal();
        if (!QTest::qWaitFor([finestra] { return !finestra->isMaximized(); })) {
            return 1;
        }
    }
    finestra->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra);
    QTest::qWait(200);
    QWidget* ritratto = finestra;
    for (const QString& nome : pulsanti) {
        if (nome.startsWith(QLatin1String("grafico:"))) {
            toolkit::ScreenWindow* grafico = host.window(host::ScreenId::GraficoEvento);
            auto* pulsante = grafico ? grafico->findChild<QAbstractButton*>(nome.mid(8)) : nullptr;
            if (!pulsante) {
                return 1;
            }
            pulsante->click();
            ritratto = grafico;
            continue;
        }
        if (nome.startsWith(QLatin1String("n="))) {
            finestra->findChild<QLineEdit*>(QStringLiteral("n"))->setText(nome.mid(2));
            continue;
        }
        if (nome.startsWith(QLatin1String("tasto="))) {
            const QKeySequence tasto(nome.mid(6));
            QWidget* fuoco = QApplication::focusWidget();
            if (tasto.isEmpty()) {
                return 1;
            }
            QTest::keyClick(fuoco ? fuoco : finestra, tasto[0].key(), tasto[0].keyboardModifiers());
            continue;
        }
        auto* pulsante = finestra->findChild<QAbstractButton*>(nome);
        if (!pulsante) {
            return 1;
        }
        pulsante->click();
    }
    const auto* eventi = host.instanceAs<events::Eventi>(host::ScreenId::Eventi);
    while (eventi && eventi->inSimulazione()) {
        QTest::qWait(50);
    }
    QTest::qWait(200);
    return ritratto->grab().save(args[1]) ? 0 : 1;
}
