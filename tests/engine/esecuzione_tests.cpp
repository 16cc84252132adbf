// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/esecuzione.h"
#include "engine/sorgentexoshiro.h"
#include "tests/engine/support/pezzoperpezzo.h"
#include "tests/engine/support/sorgenterotta.h"
#include "tests/engine/support/sorgentescriptata.h"

#include <QRegularExpression>
#include <QTest>

#include <numeric>
#include <stdexcept>
#include <system_error>

using namespace engine;

// Starts Esecuzione on real worker threads and checks what can be seen from outside: counts,
// checkpoints, snapshots, cancelling, the end callback and failures. A test builds a run, which
// starts at once, then waits for it, mostly through aspetta, and compares it with a reference made
// another way: contatiAMano for a scripted source, pezzoPerPezzo for a seeded one. Runs of 2^53
// throws are too long to end during a test, so they stand for a run caught at work. Whatever a
// callback or a worker touches is declared before the run, because locals are destroyed in reverse
// order and the run must go first.
Q_DECLARE_METATYPE(std::vector<quint64>)
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// goes on to its next line. The five minutes are a ceiling for slow machines, since the wait ends
// as soon as the run does.
void aspetta(const Esecuzione& esecuzione) {
    QVERIFY(esecuzione.attendi(std::chrono::minutes(5)));
}

// The counts after the given throws of a scripted cycle, by hand: throw i is the pair i mod the
// cycle's length.
std::vector<PuntoDiControllo> contatiAMano(const QList<std::pair<int, int>>& ciclo,
                                           const std::vector<quint64>& lanci) {
    // Needs `lanci` in rising order and a cycle that is not empty, since the index is taken modulo
    // its length.
    std::vector<PuntoDiControllo> punti;
    ConteggiCoppie c{};
    quint64 fatti = 0;
    for (quint64 fino : lanci) {
        // `fatti` and `c` are kept from one checkpoint to the next, so each throw is counted once
        // and each checkpoint includes those before it. For {1, 2} on kCiclo the first holds one
        // (1, 1), the second that and one (6, 6).
        for (; fatti < fino; ++fatti) {
            const auto [primo, secondo] = ciclo.at(qsizetype(fatti % quint64(ciclo.size())));
            // The cells go by first die, then second: (1, 1) is cell 0, (3, 4) is 6 * 2 + 3 = 15,
            // and (6, 6) is 35.
            c.celle[std::size_t(6 * (primo - 1) + (secondo - 1))] += 1;
        }
        punti.push_back({fino, c});
    }
    return punti;
}

// Starts the first `concessi` workers and refuses the others as the system would, throwing
// `rifiuto`; counts the workers that ran to their end.
struct FiliContati {
    // How many calls succeed before the refusals begin: with 1, the first call starts a thread and
    // the second throws.
    int concessi = 0;
    // Must throw. If it returned, avvia would go on and start the thread it was meant to refuse.
    std::function<void()> rifiuto;
    std::atomic<int> avviati{0};
    // Increased on the worker threads and read by the test, hence atomic.
    std::atomic<int> finiti{0};

    // The function returned keeps a pointer to this object, as does each thread it starts, so the
    // object must outlive the run that uses them.
    AvviaFilo avvia() {
        return [this](std::function<void()> lavoro) {
            // The check comes before the increment, so `avviati` counts granted threads and not
            // attempts.
            if (avviati.load() >= concessi) {
                rifiuto();
            }
            ++avviati;
            return std::thread([this, lavoro = std::move(lavoro)] {
                lavoro();
                // Counted after the work returns and before the thread ends, so once a thread is
                // joined its end is sure to be in the count.
                ++finiti;
            });
        };
    }
};

// Thirteen pairs, a length that divides none of 84, 85 and 1000: those runs stop partway through
// the cycle (84 is 6 * 13 + 6), so a throw lost or repeated changes the counts. Pairs such as (3,
// 4) and (6, 1) also tell the first die from the second.
const QList<std::pair<int, int>> kCiclo = {{1, 1}, {6, 6}, {3, 4}, {2, 5}, {6, 1}, {4, 4}, {1, 2},
                                           {5, 6}, {3, 3}, {2, 2}, {6, 4}, {1, 5}, {5, 5}};

}  // namespace

// Qt Test runs each private slot as a test, and takes its rows from the slot of the same name
// ending in _data, where there is one.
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
    void annullaDaUnAltroFilo_data();
    void annullaDaUnAltroFilo();
    void distruttoreFermaIFili();
    void fineSegnalataSulFiloCheLavora();
    void nessunLancio();
    void filiRifiutati_data();
    void filiRifiutati();
    void eccezioneNelFilo_data();
    void eccezioneNelFilo();
};

void TestEsecuzione::lanciDeiPunti_data() {
    QTest::addColumn<quint64>("n");
    QTest::addColumn<std::vector<quint64>>("punti");

    const std::vector<quint64> unaCifra{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Puts the nine single-digit checkpoints before the given ones, since every run of ten throws
    // or more here has them all.
    const auto con = [&](std::vector<quint64> dopo) {
        std::vector<quint64> punti = unaCifra;
        punti.insert(punti.end(), dopo.begin(), dopo.end());
        return punti;
    };
    QTest::newRow("1") << quint64(1) << std::vector<quint64>{1};
    QTest::newRow("2") << quint64(2) << std::vector<quint64>{1, 2};
    QTest::newRow("9") << quint64(9) << unaCifra;
    QTest::newRow("10") << quint64(10) << con({10});
    // The run's last throw is a checkpoint even when it is off the scale: 13 follows 12, though
    // the next step of the scale would be 15. When it is on the scale, as 10 and 1000 are, it
    // appears once.
    QTest::newRow("13") << quint64(13) << con({10, 12, 13});
    QTest::newRow("84") << quint64(84) << con({10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 84});
    QTest::newRow("1000") << quint64(1000)
                          << con({10,  12,  15,  20,  25,  30,  40,  50,  60,  80,  100,
                                  120, 150, 200, 250, 300, 400, 500, 600, 800, 1000});
    std::vector<quint64> finoAlMassimo = unaCifra;
    // The largest product is 80 * 10^15, which fits in 64 bits, so the comparison with 2^53 is
    // exact. The last one kept is 80 * 10^14; with d at 10^15 even the smallest, 10^16, is past
    // 2^53, about 9.007 * 10^15.
    for (quint64 d = 1; d <= quint64(1e15); d *= 10) {
        for (quint64 m : {10, 12, 15, 20, 25, 30, 40, 50, 60, 80}) {
            if (m * d <= quint64(1) << 53) {
                finoAlMassimo.push_back(m * d);
            }
        }
    }
    // 2^53 is not a multiple on the scale, so it is added by hand as the run's own end.
    finoAlMassimo.push_back(quint64(1) << 53);
    QTest::newRow("2^53") << (quint64(1) << 53) << finoAlMassimo;
}

void TestEsecuzione::lanciDeiPunti() {
    QFETCH(quint64, n);
    QFETCH(std::vector<quint64>, punti);
    QCOMPARE(lanciDeiPuntiDiControllo(n), punti);
    // Ten to a decade from 10 on: no step between two checkpoints above a third of the smaller.
    for (std::size_t i = 1; i + 1 < punti.size(); ++i) {
        // Below 10 the checkpoints go up by one and the rule cannot hold: from 1 to 2, three times
        // the step is 3, more than 1.
        if (punti[i] >= 10) {
            // Multiplying by 3 keeps the check in whole numbers. The bound is reached exactly at
            // some steps: from 15 to 20, 3 * 5 is 15.
            QVERIFY2(3 * (punti[i + 1] - punti[i]) <= punti[i], qPrintable(QString::number(i)));
        }
    }
}

void TestEsecuzione::stessiConteggiConOgniNumeroDiFili_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("less than a piece") << quint64(1'000'003);
    // Five full pieces and a short sixth, so workers can finish out of order and the last piece
    // has a length of its own.
    QTest::newRow("five pieces and a bit") << 5 * Esecuzione::kLanciPerPezzo + 12'345;
}

void TestEsecuzione::stessiConteggiConOgniNumeroDiFili() {
    QFETCH(quint64, n);
    std::optional<ConteggiCoppie> primi;
    std::optional<std::vector<PuntoDiControllo>> primiPunti;
    // 15 is more than the six pieces of the longer run, which is why the number of workers is
    // checked below as a ceiling and not as an equality.
    for (int fili : {1, 2, 3, 15}) {
        Esecuzione esecuzione(n, kSemeDiProva, {.fili = fili});
        aspetta(esecuzione);
        QVERIFY(esecuzione.completata());
        QVERIFY(esecuzione.fili() <= fili);
        QCOMPARE(totale(esecuzione.conteggi()), n);
        // The run with one worker sets the reference, and the later ones must match it to the
        // cell.
        if (!primi) {
            primi = esecuzione.conteggi();
            primiPunti = esecuzione.puntiDiControllo();
        }
        QCOMPARE(esecuzione.conteggi(), *primi);
        QCOMPARE(esecuzione.puntiDiControllo(), *primiPunti);
    }
    // A control: if the seed were ignored, all the comparisons above would still pass, but this
    // one would not.
    Esecuzione altroSeme(n, Seme{{1, 2, 3, 4}}, {});
    aspetta(altroSeme);
    QVERIFY(altroSeme.conteggi() != *primi);
}

void TestEsecuzione::pezziComeIlCicloSemplice() {
    const quint64 n = 2 * Esecuzione::kLanciPerPezzo + 1000;
    Esecuzione esecuzione(n, kSemeDiProva, {.fili = 3});
    aspetta(esecuzione);
    // Comparing with a plain loop over the same pieces catches what agreement among thread counts
    // cannot, such as a piece that every run seeds in the same wrong way.
    QCOMPARE(esecuzione.conteggi(), pezzoPerPezzo(kSemeDiProva, n));
}

void TestEsecuzione::puntiDiControlloDiUnaCorsaScriptata_data() {
    QTest::addColumn<quint64>("n");
    QTest::newRow("traced, 84") << quint64(84);
    QTest::newRow("85") << quint64(85);
    QTest::newRow("1000") << quint64(1000);
    // Here the run crosses two piece boundaries. The expected counts follow one unbroken cycle, so
    // the injected source must go on from where it was and not start again at each piece.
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
    // The last checkpoint is the end of the run, so it must hold the final counts.
    QCOMPARE(esecuzione.conteggi(), attesi.back().conteggi);
}

void TestEsecuzione::puntiDiControlloAttraversoIPezzi() {
    // Checkpoints inside the second and third pieces add the pieces before them in order.
    const quint64 n = 2 * Esecuzione::kLanciPerPezzo + 5'000'000;
    Esecuzione esecuzione(n, kSemeDiProva, {.fili = 4});
    aspetta(esecuzione);
    const std::vector<PuntoDiControllo> punti = esecuzione.puntiDiControllo();
    QCOMPARE(punti.size(), lanciDeiPuntiDiControllo(n).size());
    for (const PuntoDiControllo& punto : punti) {
        // The reference throws again from the first throw for each checkpoint, so only three are
        // compared cell by cell: the first, one on the scale (50 * 10^5) and the last. The others
        // are checked by their total.
        if (punto.lanci == 1 || punto.lanci == 5'000'000 || punto.lanci == n) {
            QCOMPARE(punto.conteggi, pezzoPerPezzo(kSemeDiProva, punto.lanci));
        }
        QCOMPARE(totale(punto.conteggi), punto.lanci);
    }
    QCOMPARE(punti.back().conteggi, esecuzione.conteggi());
}

void TestEsecuzione::sorgenteIniettataInOrdine() {
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    Esecuzione esecuzione(30, sorgente, {.fili = 8});
    aspetta(esecuzione);
    // Eight workers are asked for and one is used: a single injected sequence keeps its order only
    // if one thread reads it.
    QCOMPARE(esecuzione.fili(), 1);
    std::vector<std::pair<int, int>> attesi;
    for (int i = 0; i < 30; ++i) {
        attesi.push_back(kCiclo.at(i % kCiclo.size()));
    }
    QCOMPARE(esecuzione.lanciTracciati(), attesi);
    // Two values for each of the 30 throws and not one more: the run reads nothing ahead of what
    // it needs.
    QCOMPARE(sorgente.valoriDati(), 60);
}

void TestEsecuzione::istantaneeCoerenti() {
    Esecuzione esecuzione(quint64(1) << 53, kSemeDiProva, {});
    // Waits for the first throws, so that the snapshots below are not all of an empty run.
    QTRY_VERIFY(esecuzione.fatti() > 0);
    quint64 prima = 0;
    for (int i = 0; i < 50; ++i) {
        const PuntoDiControllo ora = esecuzione.istantanea();
        // The number of throws and the counts must come from the same moment; if they were read
        // apart while workers add to them, the total would differ.
        QCOMPARE(totale(ora.conteggi), ora.lanci);
        // Equal is allowed, since two milliseconds can pass with nothing new added.
        QVERIFY(ora.lanci >= prima);
        prima = ora.lanci;
        QTest::qWait(2);
    }
    QVERIFY(prima > 0);
    // Shows that the snapshots were taken while the run was at work, not after its end.
    QVERIFY(!esecuzione.finita());
    esecuzione.annulla();
    aspetta(esecuzione);
    QVERIFY(esecuzione.annullata());
    QVERIFY(!esecuzione.completata());
}

void TestEsecuzione::annullaDaUnAltroFilo_data() {
    QTest::addColumn<bool>("iniettata");
    QTest::newRow("production") << false;
    QTest::newRow("injected") << true;
}

void TestEsecuzione::annullaDaUnAltroFilo() {
    QFETCH(bool, iniettata);
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    const quint64 n = quint64(1) << 53;
    // Both branches give the same pointer type, so one body checks the seeded run and the injected
    // one. The scripted source is built for both rows and used by one.
    auto esecuzione = iniettata ? std::make_unique<Esecuzione>(n, sorgente)
                                : std::make_unique<Esecuzione>(n, kSemeDiProva);
    QTRY_VERIFY(esecuzione->fatti() > 0);
    // From another thread, as a screen's cancel button would not be; how soon the workers stop,
    // bench_lanci's BM_annulla measures.
    std::thread([&] { esecuzione->annulla(); }).join();
    aspetta(*esecuzione);
    QVERIFY(esecuzione->annullata());
    QVERIFY(!esecuzione->completata());
    // Fewer throws than asked for tells a run that was stopped from one that reached its end.
    QVERIFY(esecuzione->fatti() < n);
}

void TestEsecuzione::distruttoreFermaIFili() {
    // Declared outside the block because the callback increases it while the run is being
    // destroyed.
    std::atomic<int> chiamate{0};
    {
        Esecuzione esecuzione(quint64(1) << 53, kSemeDiProva, {}, [&] { ++chiamate; });
        QTRY_VERIFY(esecuzione.fatti() > 0);
    }
    // The workers were joined: the callback has run, once, and nothing runs any more.
    QCOMPARE(chiamate.load(), 1);
}

void TestEsecuzione::fineSegnalataSulFiloCheLavora() {
    std::atomic<int> chiamate{0};
    std::thread::id doveChiamata;
    Esecuzione esecuzione(3 * Esecuzione::kLanciPerPezzo, kSemeDiProva, {.fili = 2}, [&] {
        // The plain thread id is written before the atomic counter goes up. The test reads it only
        // after seeing the counter at 1, so the write is complete and visible by then; the other
        // order would be a data race.
        doveChiamata = std::this_thread::get_id();
        ++chiamate;
    });
    aspetta(esecuzione);
    // Polled, so the test does not assume that the callback is over when the wait returns.
    QTRY_COMPARE(chiamate.load(), 1);
    QVERIFY(doveChiamata != std::this_thread::get_id());
    QVERIFY(esecuzione.finita());
    QVERIFY(esecuzione.completata());
    QCOMPARE(esecuzione.fatti(), 3 * Esecuzione::kLanciPerPezzo);
    QCOMPARE(esecuzione.istantanea().conteggi, esecuzione.conteggi());
}

void TestEsecuzione::nessunLancio() {
    Esecuzione esecuzione(0, kSemeDiProva);
    aspetta(esecuzione);
    // A run of no throws counts as completed, not cancelled, and has no checkpoints at all, so
    // there is no last one to read.
    QVERIFY(esecuzione.completata());
    QCOMPARE(esecuzione.conteggi(), ConteggiCoppie{});
    QVERIFY(esecuzione.puntiDiControllo().empty());
}

void TestEsecuzione::filiRifiutati_data() {
    QTest::addColumn<int>("fili");
    QTest::addColumn<int>("concessi");
    QTest::addColumn<bool>("sorgenteIniettata");
    QTest::addColumn<std::function<void()>>("rifiuto");

    // The same error std::thread itself throws when the system cannot give another thread.
    const std::function<void()> esaurito = [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    const std::function<void()> senzaMemoria = [] { throw std::bad_alloc(); };
    // An int does not derive from std::exception, so only a handler for anything thrown can stop
    // it.
    const std::function<void()> altro = [] { throw 7; };
    // In each row `concessi` is below `fili`, so the refusal is always met.
    QTest::newRow("the first of one") << 1 << 0 << false << esaurito;
    QTest::newRow("the first of four") << 4 << 0 << false << esaurito;
    QTest::newRow("the second of four") << 4 << 1 << false << esaurito;
    QTest::newRow("the last of four") << 4 << 3 << false << esaurito;
    QTest::newRow("no memory for the third") << 4 << 2 << false << senzaMemoria;
    QTest::newRow("not an exception class") << 3 << 1 << false << altro;
    QTest::newRow("the one of an injected source") << 1 << 0 << true << esaurito;
}

// The workers that did start ran a run too long to end by itself: they were stopped and
// joined before the constructor returned.
void TestEsecuzione::filiRifiutati() {
    QFETCH(int, fili);
    QFETCH(int, concessi);
    QFETCH(bool, sorgenteIniettata);
    QFETCH(std::function<void()>, rifiuto);

    // Set before the run is built, because the warning comes during construction. Qt Test fails
    // the test if an expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a worker thread could not be started"));
    // Sets the first two members; the two counters keep their initial 0.
    FiliContati contati{concessi, rifiuto};
    std::atomic<int> chiamate{0};
    const OpzioniEsecuzione opzioni{.fili = fili, .avviaFilo = contati.avvia()};
    const auto alTermine = [&] { ++chiamate; };
    SorgenteScriptata sorgente(SorgenteScriptata::valoriPerLanci(kCiclo));
    const quint64 n = quint64(1) << 53;
    auto esecuzione = sorgenteIniettata
                          ? std::make_unique<Esecuzione>(n, sorgente, opzioni, alTermine)
                          : std::make_unique<Esecuzione>(n, kSemeDiProva, opzioni, alTermine);

    // Nothing waits before these checks: the outcome must be settled when the constructor returns.
    // Equality also shows that no thread was started after the first refusal.
    QCOMPARE(contati.avviati.load(), concessi);
    QCOMPARE(contati.finiti.load(), concessi);
    QVERIFY(esecuzione->finita());
    QCOMPARE(chiamate.load(), 1);
    // No worker is left, so the number is 0 even in the row where three of four had started.
    QCOMPARE(esecuzione->fili(), 0);
    QCOMPARE(esecuzione->guasto(), Guasto::FiliNonAvviati);
    QVERIFY(esecuzione->annullata());
    QVERIFY(!esecuzione->completata());
    QVERIFY(!messaggioGuasto(esecuzione->guasto()).isEmpty());
    // Destroying the run must not report its end a second time.
    esecuzione.reset();
    QCOMPARE(chiamate.load(), 1);
}

void TestEsecuzione::eccezioneNelFilo_data() {
    QTest::addColumn<quint64>("lanci");
    // Counted in values, two to a throw: 80 values are 40 of the 84 throws, and 3'000'000 are
    // 1'500'000 throws, which is itself a checkpoint (15 * 10^5).
    QTest::addColumn<qint64>("valoriBuoni");
    QTest::addColumn<std::function<void()>>("rottura");
    QTest::addColumn<QString>("dettaglio");

    const std::function<void()> rotta = [] { throw std::runtime_error("sorgente rotta"); };
    const std::function<void()> altro = [] { throw 42; };
    QTest::newRow("traced, at the first value")
        << quint64(10) << qint64(0) << rotta << "sorgente rotta";
    QTest::newRow("traced, halfway") << quint64(84) << qint64(80) << rotta << "sorgente rotta";
    QTest::newRow("long, after a checkpoint")
        << quint64(10'000'000) << qint64(3'000'000) << rotta << "sorgente rotta";
    // A thrown int carries no text, so the detail stays empty and the warning says "no
    // description" in its place.
    QTest::newRow("not an exception class") << quint64(1000) << qint64(500) << altro << "";
}

void TestEsecuzione::eccezioneNelFilo() {
    QFETCH(quint64, lanci);
    QFETCH(qint64, valoriBuoni);
    QFETCH(std::function<void()>, rottura);
    QFETCH(QString, dettaglio);

    // Expected by its whole text, not by a pattern: Qt Test matches a pattern on the thread that
    // warns, a worker here, and the regular expression leaves that thread an object of its own
    // that MinGW's emulated thread-local storage frees before destroying it on Windows, so the
    // worker would crash as it ends.
    QTest::ignoreMessage(
        QtWarningMsg,
        qUtf8Printable(
            QStringLiteral("A run of %1 throws stopped: a worker threw (%2)")
                .arg(lanci)
                .arg(dettaglio.isEmpty() ? QStringLiteral("no description") : dettaglio)));
    SorgenteCheSiRompe sorgente(valoriBuoni, rottura);
    std::atomic<int> chiamate{0};
    Esecuzione esecuzione(lanci, sorgente, {}, [&] { ++chiamate; });
    aspetta(esecuzione);
    QTRY_COMPARE(chiamate.load(), 1);
    QCOMPARE(esecuzione.guasto(), Guasto::EccezioneNelFilo);
    QCOMPARE(QString::fromStdString(esecuzione.dettaglioGuasto()), dettaglio);
    QVERIFY(esecuzione.annullata());
    QVERIFY(!esecuzione.completata());
    // The throws already made still count, but the run never reports the full number.
    QVERIFY(esecuzione.fatti() < lanci);
    QVERIFY(!messaggioGuasto(esecuzione.guasto()).isEmpty());
}

// Makes a main with a QCoreApplication and no window system, so the tests run without a display.
// The .moc include after it is needed because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestEsecuzione)
#include "esecuzione_tests.moc"
