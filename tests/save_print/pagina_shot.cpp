// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a test: the printed page and the spreadsheet file of a scripted run, for looking at them.
//   pagina_shot FOLDER [N [SUM [K [scarto]]]]    K: the run stopped after K throws of N; beyond
//   10^8 throws, even counts instead of thrown ones; "scarto": the page of the chart's gap view

#include <QDir>
#include <QGuiApplication>

#include "screens/common/salvataggio.h"
#include "screens/simulation/conservacorsa.h"
#include "screens/simulation/paginastampa.h"
#include "tests/save_print/corsa.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        qWarning("pagina_shot FOLDER [N [SUM [K [scarto]]]]");
        return 2;
    }
    const quint64 n = a.size() > 2 ? a[2].toULongLong() : 1'000'000;
    const int somma = a.size() > 3 ? a[3].toInt() : 7;
    const quint64 k = a.size() > 4 ? a[4].toULongLong() : n;
    const simulation::FineCorsa fine =
        k < n ? simulation::FineCorsa::Fermata : simulation::FineCorsa::Completa;
    // Beyond what a scripted run throws in a moment, even counts stand in for the throws.
    constexpr quint64 kLanciScriptati = 100'000'000;
    corsa::Corsa c = k > kLanciScriptati ? corsa::corsaSintetica(k, n, fine, somma)
                                         : corsa::corsaScriptata(k, somma);
    c.resoconto.risultati.lanciTotali = n;
    c.resoconto.fine = fine;
    c.resoconto.scarto = a.value(5) == QLatin1String("scarto");
    const QDir dir(a[1]);
    const bool pdf =
        common::salvaFile(dir.filePath("pagina.pdf"), simulation::pdfDelResoconto(c.resoconto))
            .riuscito();
    const bool csv =
        common::salvaFile(dir.filePath("risultati.csv"), simulation::csvDelResoconto(c.resoconto))
            .riuscito();
    return pdf && csv ? 0 : 1;
}
