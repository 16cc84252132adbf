// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows "Grafico" with synthetic counts, for looking at it on a display:
//   grafico_shot DONE [TOTAL [MILLISECONDS [SUM]]]
// with DONE = 0 for the empty chart; stays open for the given time (3 s unless told), then ends.

#include <QApplication>
#include <QTimer>

#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "tests/chart/datisintetici.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    const QStringList args = app.arguments();
    const quint64 fatti = args.value(1, QStringLiteral("50")).toULongLong();
    const quint64 totali = args.size() > 2 ? args[2].toULongLong() : fatti;
    const int durata = args.value(3, QStringLiteral("3000")).toInt();
    const int somma = args.value(4, QStringLiteral("7")).toInt();

    host::ScreenHost host{host::ScreenMakers{}};
    simulation::Grafico grafico{host};
    toolkit::ScreenWindow* finestra = grafico.build();
    if (fatti > 0) {
        grafico.aggiorna(datiSintetici(fatti, totali));
    }
    toolkit::asFrequencyChart(finestra->findChild<QWidget*>(QStringLiteral("grafico")))
        ->choose(somma);
    finestra->showDesigned();
    QTimer::singleShot(durata, &app, &QApplication::quit);
    const int esito = QApplication::exec();
    delete finestra;
    return esito;
}
