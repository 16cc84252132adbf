// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/conservacorsa.h"

#include "screens/common/salvataggio.h"
#include "screens/simulation/paginastampa.h"

namespace simulation {
namespace {

// A run's figures, its charts and its page.
common::Contenuti contenutiDellaCorsa(const DaConservare& cosa) {
    // Each closure copies the function that makes the report, not a report, so every output asks
    // for the run anew at the moment it is produced and doesn't depend on `cosa` still being
    // there.
    return {[r = cosa.resoconto] { return csvDelResoconto(r()); }, cosa.immagine,
            QStringLiteral("Immagine dei grafici (*.png)"),
            [r = cosa.resoconto] { return pdfDelResoconto(r()); },
            [r = cosa.resoconto](QPainter& painter, const QRectF& foglio) {
                disegnaPagina(painter, foglio, r());
            }};
}

}  // namespace

QByteArray csvDelResoconto(const Resoconto& resoconto) {
    const TestiResoconto t = testiResoconto(resoconto);
    // The chosen sum goes into two headings below, because the checkpoint rows carry counts of
    // that sum alone.
    const QString scelta = QString::number(resoconto.sommaScelta);
    std::vector<QStringList> righe;
    righe.push_back({QStringLiteral("somma"), QStringLiteral("volte"),
                     QStringLiteral("frequenza relativa"),
                     QStringLiteral("probabilità teorica (frazione)"),
                     QStringLiteral("probabilità teorica (decimale)")});
    for (const TestiResoconto::Riga& r : t.righe) {
        righe.push_back({QString::number(r.somma), r.volte, r.frequenza, r.frazione, r.decimale});
    }
    // An empty row parts the blocks, which differ in their number of columns: five for the sums,
    // three for the mean and deviation.
    righe.push_back({});
    // The first heading is blank because the column under it holds the names of the rows.
    righe.push_back({QString(), QStringLiteral("valore"), QStringLiteral("valore teorico")});
    righe.push_back({QStringLiteral("media"), t.media, QString::fromUtf8(kMediaTeorica)});
    righe.push_back({QStringLiteral("s.q.m."), t.sqm, QString::fromUtf8(kSqmTeorico)});
    righe.push_back({});
    righe.push_back({QStringLiteral("lanci"), QStringLiteral("volte della somma %1").arg(scelta),
                     QStringLiteral("frequenza relativa della somma %1").arg(scelta)});
    for (const TestiResoconto::Punto& p : t.punti) {
        righe.push_back({p.lanci, p.volte, p.frequenza});
    }
    righe.push_back({});
    // The length asked for and the throws made get a row each, since a stopped run has fewer of
    // the second.
    righe.push_back({QStringLiteral("numero di lanci"), t.lanci});
    righe.push_back({QStringLiteral("lanci fatti"), t.lanciFatti});
    righe.push_back({QStringLiteral("data"), t.data});
    righe.push_back({QStringLiteral("ora"), t.ora});
    righe.push_back({QStringLiteral("esito"), testoFine(resoconto, false)});
    return common::testoCsv(righe);
}

// Counts the throws made, not those asked for: a run of 1000 stopped at 500 is named "500 lanci".
// The number has no grouping and the date has hyphens, as a slash would read as a folder in a
// path.
QString nomeProposto(const Resoconto& resoconto) {
    return QStringLiteral("due dadi, %1 lanci, %2")
        .arg(resoconto.risultati.lanciFatti)
        .arg(resoconto.quando.toString(QStringLiteral("dd-MM-yyyy")));
}

void scriviFile(toolkit::ScreenWindow* finestra, const QString& percorso, common::TipoFile tipo,
                const DaConservare& cosa, std::function<void(bool)> fatto) {
    common::scriviContenuti(finestra, percorso, tipo, contenutiDellaCorsa(cosa), std::move(fatto));
}

// The name is fixed here from a first report, while the contents ask for theirs when they are
// produced; with a run still going, the file can hold more throws than its proposed name says.
void salva(toolkit::ScreenWindow* finestra, const DaConservare& cosa) {
    common::salvaContenuti(finestra, nomeProposto(cosa.resoconto()), contenutiDellaCorsa(cosa));
}

void stampa(toolkit::ScreenWindow* finestra, const DaConservare& cosa) {
    common::stampaContenuti(finestra, nomeProposto(cosa.resoconto()), contenutiDellaCorsa(cosa));
}

}  // namespace simulation
