// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/esecuzione.h"
#include "engine/sorgentexoshiro.h"
#include "tests/engine/support/pezzoperpezzo.h"

#include <QTest>

#include <functional>
#include <numeric>
#include <thread>

using namespace engine;

namespace {

const OpzioniEsecuzione kAFette{.aFette = true};

}  // namespace

// A run without workers, in slices on the thread that makes it, as a page without threads runs it.
class TestFette : public QObject {
    Q_OBJECT

  private slots:
    void stessiConteggiDelCicloSemplice_data();
    void stessiConteggiDelCicloSemplice();
    void ilCicloDegliEventiGiraTraLeFette();
    void annullataTraDueFette();
    void distruttaAMetaCorsa();
    void attendiFattiSiFermaAlPunto();
};

void TestFette::stessiConteggiDelCicloSemplice_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("one throw") << quint64(1);
    QTest::newRow("traced") << Esecuzione::kLanciTracciati;
    QTest::newRow("less than a piece") << quint64(1'000'003);
    QTest::newRow("five pieces and a bit") << 5 * Esecuzione::kLanciPerPezzo + 12'345;
}

// The waits do the slices themselves: no event loop runs here.
void TestFette::stessiConteggiDelCicloSemplice() {
    QFETCH(quint64, n);
    int chiamate = 0;
    Esecuzione esecuzione(n, kSemeDiProva, kAFette, [&] { ++chiamate; });
    QCOMPARE(esecuzione.fili(), 0);
    esecuzione.attendiFine();
    QVERIFY(esecuzione.completata());
    QCOMPARE(chiamate, 1);
    QCOMPARE(esecuzione.conteggi(), pezzoPerPezzo(kSemeDiProva, n));
    QCOMPARE(totale(esecuzione.conteggi()), n);
    const std::vector<PuntoDiControllo> punti = esecuzione.puntiDiControllo();
    QCOMPARE(punti.size(), lanciDeiPuntiDiControllo(n).size());
    QCOMPARE(punti.back().lanci, n);
    QCOMPARE(punti.back().conteggi, esecuzione.conteggi());
    if (n <= Esecuzione::kLanciTracciati) {
        QCOMPARE(quint64(esecuzione.lanciTracciati().size()), n);
    }
}

// Left to the event loop, the run ends by itself, and what else is queued there runs meanwhile.
void TestFette::ilCicloDegliEventiGiraTraLeFette() {
    const quint64 n = 40 * Esecuzione::kLanciPerPezzo;
    int chiamate = 0;
    std::thread::id doveChiamata;
    Esecuzione esecuzione(n, kSemeDiProva, kAFette, [&] {
        ++chiamate;
        doveChiamata = std::this_thread::get_id();
    });
    QCOMPARE(esecuzione.fatti(), quint64(0));
    // Other work queued on the same loop, again and again, as a window's would be.
    int aMetaCorsa = 0;
    std::function<void()> guarda = [&] {
        const quint64 fatti = esecuzione.fatti();
        if (fatti > 0 && fatti < n) {
            ++aMetaCorsa;
        }
        if (!esecuzione.finita()) {
            QMetaObject::invokeMethod(this, guarda, Qt::QueuedConnection);
        }
    };
    QMetaObject::invokeMethod(this, guarda, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(esecuzione.finita(), 300'000);
    QVERIFY(aMetaCorsa > 0);
    QCOMPARE(chiamate, 1);
    QCOMPARE(doveChiamata, std::this_thread::get_id());
    QVERIFY(esecuzione.completata());
    QCOMPARE(esecuzione.conteggi(), pezzoPerPezzo(kSemeDiProva, n));
}

void TestFette::annullataTraDueFette() {
    int chiamate = 0;
    Esecuzione esecuzione(quint64(1) << 53, kSemeDiProva, kAFette, [&] { ++chiamate; });
    QTRY_VERIFY(esecuzione.fatti() > 0);
    esecuzione.annulla();
    esecuzione.attendiFine();
    QVERIFY(esecuzione.finita());
    QVERIFY(esecuzione.annullata());
    QVERIFY(!esecuzione.completata());
    QCOMPARE(chiamate, 1);
    // Nothing more is thrown once it has stopped, and what it threw adds up.
    const quint64 fatti = esecuzione.fatti();
    QTest::qWait(50);
    QCOMPARE(esecuzione.fatti(), fatti);
    QCOMPARE(totale(esecuzione.istantanea().conteggi), fatti);
}

// The slice queued on the loop goes with the run: none runs on a run destroyed.
void TestFette::distruttaAMetaCorsa() {
    int chiamate = 0;
    {
        Esecuzione esecuzione(quint64(1) << 53, kSemeDiProva, kAFette, [&] { ++chiamate; });
        QTRY_VERIFY(esecuzione.fatti() > 0);
    }
    QCOMPARE(chiamate, 1);
    QTest::qWait(50);
    QCOMPARE(chiamate, 1);
}

void TestFette::attendiFattiSiFermaAlPunto() {
    Esecuzione esecuzione(quint64(1) << 53, kSemeDiProva, kAFette);
    const quint64 voluti = 3 * Esecuzione::kLanciPerPezzo + 1;
    QVERIFY(!esecuzione.attendiFatti(voluti));
    QVERIFY(esecuzione.fatti() >= voluti);
    QVERIFY(!esecuzione.finita());
    QVERIFY(!esecuzione.attendi(std::chrono::milliseconds(20)));
    QVERIFY(esecuzione.fatti() > voluti);
}

QTEST_GUILESS_MAIN(TestFette)
#include "fette_tests.moc"
