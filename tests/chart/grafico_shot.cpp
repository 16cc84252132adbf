// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows "Grafico" with synthetic counts, for looking at it on a display:
//   grafico_shot DONE [TOTAL [MILLISECONDS [SUM [RUNS [ZOOM [FILE [scarto]]]]]]]
// with DONE = 0 for the empty chart; RUNS runs of TOTAL throws before the one shown (each with
// counts of its own), ZOOM a percentage or "adatta" for a maximised window fitted to the screen.
// Stays open for the given time (3 s unless told), then ends; with FILE, saves there the window's
// picture as it was by then, and FILE's name with "-copia" before its extension gets what a copy
// of the chart holds. With "scarto", the lower plot shows the gap, as its button asks.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "tests/chart/datisintetici.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/screenwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    toolkit::useItalianNumbers();
    const QStringList args = app.arguments();
    const quint64 fatti = args.value(1, QStringLiteral("50")).toULongLong();
    const quint64 totali = args.size() > 2 ? args[2].toULongLong() : fatti;
    const int durata = args.value(3, QStringLiteral("3000")).toInt();
    const int somma = args.value(4, QStringLiteral("7")).toInt();
    const int prove = args.value(5, QStringLiteral("0")).toInt();
    const QString zoom = args.value(6, QStringLiteral("100"));
    const QString file = args.value(7);
    const bool scarto = args.value(8) == QStringLiteral("scarto");

    toolkit::Zoom ingrandimento;
    host::ScreenHost host{host::ScreenMakers{}, &ingrandimento};
    simulation::Grafico grafico{host};
    // As the simulation screen sends them: an empty start, then the run's counts.
    for (int p = 0; p < prove; ++p) {
        grafico.aggiorna({{}, 0, totali, {}});
        grafico.aggiorna(datiSintetici(totali, totali, quint64(p + 1), true));
    }
    grafico.aggiorna({{}, 0, totali, {}});
    toolkit::ScreenWindow* finestra = grafico.build();
    finestra->setZoom(&ingrandimento);
    if (zoom == QStringLiteral("adatta")) {
        ingrandimento.setFitsWindow(true);
    } else {
        while (ingrandimento.percent() < zoom.toInt()) {
            ingrandimento.zoomIn();
        }
    }
    if (fatti > 0) {
        grafico.aggiorna(datiSintetici(fatti, totali, 0, true));
    }
    toolkit::asFrequencyChart(finestra->findChild<QWidget*>(QStringLiteral("grafico")))
        ->choose(somma);
    if (zoom == QStringLiteral("adatta")) {
        finestra->showMaximized();
    } else {
        finestra->showDesigned();
    }
    if (scarto) {
        if (auto* bottone =
                finestra->findChild<toolkit::ColouredButton*>(QStringLiteral("scarto"))) {
            bottone->click();
        }
    }
    QTimer::singleShot(durata, &app, &QApplication::quit);
    int esito = QApplication::exec();
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        const QString copia = info.path() + QStringLiteral("/") + info.completeBaseName() +
                              QStringLiteral("-copia.") + info.suffix();
        toolkit::FrequencyChart* chart =
            toolkit::asFrequencyChart(finestra->findChild<QWidget*>(QStringLiteral("grafico")));
        const bool salvati =
            finestra->grab().save(file) && chart && chart->printable(2.0).save(copia);
        esito = salvati ? esito : 1;
    }
    delete finestra;
    return esito;
}
