// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sum and an event are both sets of the 36 cells: every chart, file and sentence reads their
// counts from the cells of a run, at the end and at every checkpoint, and nothing else.
#include <QtTest>

#include "engine/risultatilanci.h"
#include "screens/common/run/esiti.h"
#include "screens/events/evento.h"

using engine::ConteggiCoppie;
using engine::RisultatiLanci;

namespace {

// Every cell a count of its own, so that a set that takes a wrong cell shows it.
ConteggiCoppie celleDiverse(quint64 scala) {
    ConteggiCoppie c;
    for (std::size_t i = 0; i < ConteggiCoppie::kCelle; ++i) {
        c.celle[i] = scala * (i * i + 1);
    }
    return c;
}

}  // namespace

class EsitiTests : public QObject {
    Q_OBJECT
  private slots:
    // The sums read from the cells are the engine's own sums, and their probabilities the
    // lesson's 6 - |s - 7| over 36.
    void theSums() {
        const ConteggiCoppie c = celleDiverse(3);
        const run::Esiti somme = run::Esiti::somme();
        QCOMPARE(somme.size(), std::size_t(11));
        const std::vector<quint64> volte = somme.conteggi(c);
        const std::vector<double> p = somme.probabilita();
        quint64 tutte = 0;
        for (int s = 2; s <= 12; ++s) {
            QCOMPARE(volte[std::size_t(s - 2)], c.somma(s));
            QCOMPARE(p[std::size_t(s - 2)], double(6 - std::abs(s - 7)) / 36.0);
            tutte += volte[std::size_t(s - 2)];
        }
        QCOMPARE(tutte, c.totale());
    }

    // An event's cases are the cells it is counted from.
    void theEvents_data() {
        QTest::addColumn<int>("quale");
        for (int i = 0; i < int(events::kEventiPronti.size()); ++i) {
            QTest::newRow(events::kEventiPronti[std::size_t(i)].nome) << i;
        }
    }
    void theEvents() {
        QFETCH(int, quale);
        const events::Evento e = events::kEventiPronti[std::size_t(quale)].evento;
        const ConteggiCoppie c = celleDiverse(7);
        const quint64 atteso =
            c.conta([&e](int primo, int secondo) { return e.contiene(primo, secondo); });
        QCOMPARE(run::contaIn(e.celle(), c), atteso);
        QCOMPARE(run::contaIn(e.contrario().celle(), c), c.totale() - atteso);
        const run::Esiti esiti({e.celle(), e.contrario().celle()});
        QCOMPARE(esiti.probabilita()[0], double(e.casi()) / 36.0);
        QCOMPARE(esiti.probabilita()[0] + esiti.probabilita()[1], 1.0);
    }

    // What a chart is handed: the counts at the end and at every checkpoint, and how far the run
    // got; the story of an outcome ends at the last throw made, told once.
    void aRunForAChart_data() {
        QTest::addColumn<quint64>("fatti");
        QTest::addColumn<bool>("ultimoUnPunto");
        QTest::newRow("the last throw a checkpoint") << quint64(20) << true;
        QTest::newRow("stopped between checkpoints") << quint64(23) << false;
        QTest::newRow("no throw yet") << quint64(0) << false;
    }
    void aRunForAChart() {
        QFETCH(quint64, fatti);
        QFETCH(bool, ultimoUnPunto);
        RisultatiLanci r{celleDiverse(fatti), fatti, 100, {}};
        for (const quint64 k : {quint64(10), quint64(20)}) {
            if (k <= fatti) {
                r.punti.push_back({k, celleDiverse(k)});
            }
        }
        const run::Esiti esiti({run::celleDellaSomma(7), run::cellaSola(6, 6)});
        const toolkit::ChartData dati = esiti.perGrafico(r);
        QCOMPARE(dati.throwsDone, fatti);
        QCOMPARE(dati.throwsTotal, quint64(100));
        QCOMPARE(dati.counts, esiti.conteggi(r.conteggi));
        QCOMPARE(dati.checkpoints.size(), r.punti.size());
        for (std::size_t i = 0; i < r.punti.size(); ++i) {
            QCOMPARE(dati.checkpoints[i].throws, r.punti[i].lanci);
            QCOMPARE(dati.checkpoints[i].counts[1], r.punti[i].conteggi.coppia(6, 6));
        }
        const auto storia = esiti.storia(r, 0);
        const std::size_t attesi = r.punti.size() + (fatti > 0 && !ultimoUnPunto ? 1 : 0);
        QCOMPARE(storia.size(), attesi);
        if (fatti > 0) {
            QCOMPARE(storia.back(), std::make_pair(fatti, r.conteggi.somma(7)));
        }
    }
};

QTEST_GUILESS_MAIN(EsitiTests)
#include "esiti_tests.moc"
