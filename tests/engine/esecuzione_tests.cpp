// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/esecuzione.h"
#include "engine/sorgentexoshiro.h"
#include "tests/engine/support/sorgentescriptata.h"

#include <QElapsedTimer>
#include <QTest>

#include <numeric>

using namespace simulation;

Q_DECLARE_METATYPE(std::vector<quint64>)

namespace {

const Seme kSeme{{0x0123456789abcdefULL, 0x0fedcba987654321ULL, 0x5555aaaa5555aaaaULL, 3}};

quint64 totale(const IstogrammaSomme& conteggi) {
    return std::accumulate(conteggi.begin(), conteggi.end(), quint64(0));
}

void aspetta(const Esecuzione& esecuzione) {
    QVERIFY(esecuzione.attendi(std::chrono::minutes(5)));
}

// The counts after the given throws of a scripted cycle, by hand: throw i has the sum of the
// pair i mod the cycle's length.
std::vector<PuntoDiControllo> contatiAMano(const QList<std::pair<int, int>>& ciclo,
                                           const std::vector<quint64>& lanci) {
    std::vector<PuntoDiControllo> punti;
    IstogrammaSomme c{};
    quint64 fatti = 0;
    for (quint64 fino : lanci) {
        for (; fatti < fino; ++fatti) {
            const auto [primo, secondo] = ciclo.at(qsizetype(fatti % quint64(ciclo.size())));
            ++c[std::size_t(primo + secondo)];
        }
        punti.push_back({fino, c});
    }
    return punti;
}

// Piece by piece with the plain loop, as the run defines its throws.
IstogrammaSomme pezzoPerPezzo(const Seme& seme, quint64 n) {
    IstogrammaSomme conteggi{};
    for (quint64 p = 0; p * Esecuzione::kLanciPerPezzo < n; ++p) {
        SorgenteXoshiro sorgente;
        sorgente.seminaPezzo(seme, p);
        sorgente.SorgenteCasuale::lanciaCoppie(
            std::min(Esecuzione::kLanciPerPezzo, n - p * Esecuzione::kLanciPerPezzo), conteggi);
    }
    return conteggi;
}

const QList<std::pair<int, int>> kCiclo = {{1, 1}, {6, 6}, {3, 4}, {2, 5}, {6, 1}, {4, 4}, {1, 2},
                                           {5, 6}, {3, 3}, {2, 2}, {6, 4}, {1, 5}, {5, 5}};

}  // namespace

class TestEsecuzione : public QObject {
    Q_OBJECT

  private slots:
    void lanciDeiPunti_data();
    void lanciDeiPunti();
    void stessiConteggiConOgniNumeroDiFili_data();
    void stessiConteggiConOgniNumeroDiFili();
    void pezziComeIlCicloSemplice();
    void puntiDiControlloDiUnaCorsaScriptata_data();
    void puntiDiControlloDiUnaCorsaScriptata();
    void puntiDiControlloAttraversoIPezzi();
    void sorgenteIniettataInOrdine();
    void istantaneeCoerenti();
    void annullaEntroCentoMillisecondi_data();
    void annullaEntroCentoMillisecondi();
    void distruttoreFermaIFili();
    void fineSegnalataSulFiloCheLavora();
    void nessunLancio();
};

void TestEsecuzione::lanciDeiPunti_data() {
    QTest::addColumn<quint64>("n");
    QTest::addColumn<std::vector<quint64>>("punti");

    QTest::newRow("1") << quint64(1) << std::vector<quint64>{1};
    QTest::newRow("2") << quint64(2) << std::vector<quint64>{1, 2};
    QTest::newRow("3") << quint64(3) << std::vector<quint64>{1, 2, 3};
    QTest::newRow("10") << quint64(10) << std::vector<quint64>{1, 2, 5, 10};
    QTest::newRow("84") << quint64(84) << std::vector<quint64>{1, 2, 5, 10, 20, 50, 84};
    QTest::newRow("1000") << quint64(1000)
                          << std::vector<quint64>{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    std::vector<quint64> finoAlMassimo;
    for (quint64 d = 1; d <= quint64(1e15); d *= 10) {
        finoAlMassimo.insert(finoAlMassimo.end(), {d, 2 * d, 5 * d});
    }
    finoAlMassimo.push_back(quint64(1) << 53);
    QTest::newRow("2^53") << (quint64(1) << 53) << finoAlMassimo;
}

void TestEsecuzione::lanciDeiPunti() {
    QFETCH(quint64, n);
    QFETCH(std::vector<quint64>, punti);
    QCOMPARE(lanciDeiPuntiDiControllo(n), punti);
}

void TestEsecuzione::stessiConteggiConOgniNumeroDiFili_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("less than a piece") << quint64(1'000'003);
    QTest::newRow("five pieces and a bit") << 5 * Esecuzione::kLanciPerPezzo + 12'345;
}

void TestEsecuzione::stessiConteggiConOgniNumeroDiFili() {
    QFETCH(quint64, n);
    std::optional<IstogrammaSomme> primi;
    std::optional<std::vector<PuntoDiControllo>> primiPunti;
    for (int fili : {1, 2, 3, 15}) {
        Esecuzione esecuzione(n, kSeme, {.fili = fili});
        aspetta(esecuzione);
        QVERIFY(esecuzione.completata());
        QVERIFY(esecuzione.fili() <= fili);
        QCOMPARE(totale(esecuzione.conteggi()), n);
        if (!primi) {
            primi = esecuzione.conteggi();
            primiPunti = esecuzione.puntiDiControllo();
        }
        QCOMPARE(esecuzione.conteggi(), *primi);
        QCOMPARE(esecuzione.puntiDiControllo(), *primiPunti);
    }
    Esecuzione altroSeme(n, Seme{{1, 2, 3, 4}}, {});
    aspetta(altroSeme);
    QVERIFY(altroSeme.conteggi() != *primi);
}

void TestEsecuzione::pezziComeIlCicloSemplice() {
    const quint64 n = 2 * Esecuzione::kLanciPerPezzo + 1000;
    Esecuzione esecuzione(n, kSeme, {.fili = 3});
    aspetta(esecuzione);
    QCOMPARE(esecuzione.conteggi(), pezzoPerPezzo(kSeme, n));
}

void TestEsecuzione::puntiDiControlloDiUnaCorsaScriptata_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("traced, 84") << quint64(84);
    QTest::newRow("85") << quint64(85);
    QTest::newRow("1000") << quint64(1000);
    QTest::newRow("two pieces and a bit") << 2 * Esecuzione::kLanciPerPezzo + 3;
}

void TestEsecuzione::puntiDiControlloDiUnaCorsaScriptata() {
    QFETCH(quint64, n);
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    Esecuzione esecuzione(n, sorgente);
    aspetta(esecuzione);
    QVERIFY(esecuzione.completata());

    const std::vector<PuntoDiControllo> attesi = contatiAMano(kCiclo, lanciDeiPuntiDiControllo(n));
    QCOMPARE(esecuzione.puntiDiControllo(), attesi);
    QCOMPARE(esecuzione.conteggi(), attesi.back().conteggi);
}

void TestEsecuzione::puntiDiControlloAttraversoIPezzi() {
    // Checkpoints inside the second and third pieces add the pieces before them in order.
    const quint64 n = 2 * Esecuzione::kLanciPerPezzo + 5'000'000;
    Esecuzione esecuzione(n, kSeme, {.fili = 4});
    aspetta(esecuzione);
    const std::vector<PuntoDiControllo> punti = esecuzione.puntiDiControllo();
    QCOMPARE(punti.size(), lanciDeiPuntiDiControllo(n).size());
    for (const PuntoDiControllo& punto : punti) {
        if (punto.lanci == 1 || punto.lanci == 5'000'000 || punto.lanci == n) {
            QCOMPARE(punto.conteggi, pezzoPerPezzo(kSeme, punto.lanci));
        }
        QCOMPARE(totale(punto.conteggi), punto.lanci);
    }
    QCOMPARE(punti.back().conteggi, esecuzione.conteggi());
}

void TestEsecuzione::sorgenteIniettataInOrdine() {
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    Esecuzione esecuzione(30, sorgente, {.fili = 8});
    aspetta(esecuzione);
    QCOMPARE(esecuzione.fili(), 1);
    std::vector<std::pair<int, int>> attesi;
    for (int i = 0; i < 30; ++i) {
        attesi.push_back(kCiclo.at(i % kCiclo.size()));
    }
    QCOMPARE(esecuzione.lanciTracciati(), attesi);
    QCOMPARE(sorgente.valoriDati(), 60);
}

void TestEsecuzione::istantaneeCoerenti() {
    Esecuzione esecuzione(quint64(1) << 53, kSeme, {});
    quint64 prima = 0;
    for (int i = 0; i < 50; ++i) {
        const PuntoDiControllo ora = esecuzione.istantanea();
        QCOMPARE(totale(ora.conteggi), ora.lanci);
        QVERIFY(ora.lanci >= prima);
        prima = ora.lanci;
        QTest::qWait(2);
    }
    QVERIFY(prima > 0);
    QVERIFY(!esecuzione.finita());
    esecuzione.annulla();
    aspetta(esecuzione);
    QVERIFY(esecuzione.annullata());
    QVERIFY(!esecuzione.completata());
}

void TestEsecuzione::annullaEntroCentoMillisecondi_data() {
    QTest::addColumn<bool>("iniettata");
    QTest::newRow("production") << false;
    QTest::newRow("injected") << true;
}

void TestEsecuzione::annullaEntroCentoMillisecondi() {
    QFETCH(bool, iniettata);
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    const quint64 n = quint64(1) << 53;
    auto esecuzione = iniettata ? std::make_unique<Esecuzione>(n, sorgente)
                                : std::make_unique<Esecuzione>(n, kSeme);
    QTest::qWait(50);
    QVERIFY(esecuzione->fatti() > 0);
    // From another thread, as a screen's cancel button would not be.
    QElapsedTimer tempo;
    tempo.start();
    std::thread([&] { esecuzione->annulla(); }).join();
    QVERIFY(esecuzione->attendi(std::chrono::milliseconds(100)));
    qInfo("stopped in %lld ms", static_cast<long long>(tempo.elapsed()));
    QVERIFY(esecuzione->annullata());
}

void TestEsecuzione::distruttoreFermaIFili() {
    std::atomic<int> chiamate{0};
    {
        Esecuzione esecuzione(quint64(1) << 53, kSeme, {}, [&] { ++chiamate; });
        QTest::qWait(5);
    }
    // The workers were joined: the callback has run, once, and nothing runs any more.
    QCOMPARE(chiamate.load(), 1);
}

void TestEsecuzione::fineSegnalataSulFiloCheLavora() {
    std::atomic<int> chiamate{0};
    std::thread::id doveChiamata;
    Esecuzione esecuzione(3 * Esecuzione::kLanciPerPezzo, kSeme, {.fili = 2}, [&] {
        doveChiamata = std::this_thread::get_id();
        ++chiamate;
    });
    aspetta(esecuzione);
    QTRY_COMPARE(chiamate.load(), 1);
    QVERIFY(doveChiamata != std::this_thread::get_id());
    QVERIFY(esecuzione.finita());
    QVERIFY(esecuzione.completata());
    QCOMPARE(esecuzione.fatti(), 3 * Esecuzione::kLanciPerPezzo);
    QCOMPARE(esecuzione.istantanea().conteggi, esecuzione.conteggi());
}

void TestEsecuzione::nessunLancio() {
    Esecuzione esecuzione(0, kSeme);
    aspetta(esecuzione);
    QVERIFY(esecuzione.completata());
    QCOMPARE(esecuzione.conteggi(), IstogrammaSomme{});
    QVERIFY(esecuzione.puntiDiControllo().empty());
}

QTEST_GUILESS_MAIN(TestEsecuzione)
#include "esecuzione_tests.moc"
