// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sorgentexoshiro.h"
#include "engine/statistiche.h"
#include "engine/statosimulazione.h"
#include "tests/engine/support/seminatorefisso.h"
#include "tests/engine/support/sorgentescriptata.h"

#include <QTest>

#include <cmath>

using namespace engine;

// Runs whole simulations and checks the throws, texts, progress calls and outcome they hand back,
// along with the counts the state keeps. Most tests go through esegui, which records the callbacks
// of a synchronous run in a Corsa; the last ones start, wait for and conclude an execution
// themselves. Scripted values and a fixed clock make the expected throws computable, while a fixed
// seed makes production runs comparable with each other. Many tests run twice on one state, since
// what an earlier run leaves behind is part of what they check.
Q_DECLARE_METATYPE(MotivoRifiuto)

namespace {

// The same locale reads the number of throws and writes the results: a dot groups thousands, so
// "1.000" is one thousand, and a comma starts the decimals.
const QLocale kItaliano(QLocale::Italian, QLocale::Italy);

// k counts from 1. The defaulted comparison is what lets QCOMPARE compare whole lists of throws.
struct Lancio {
    int k, primo, secondo;
    friend bool operator==(const Lancio&, const Lancio&) = default;
};

// Everything a run handed to the screen.
struct Corsa {
    // Stays empty when the run is too long to be traced.
    QList<Lancio> lanci;
    // Kept in the order of delivery, which the tests rely on: for the sums 2 to 12 the count and
    // then the relative frequency, after them the mean and the deviation.
    QList<std::pair<PostoTesto, QString>> testi;
    // Throws done so far, then the total asked for.
    QList<std::pair<quint64, quint64>> avanzamenti;
    EsitoSimulazione esito;
};

// Stops at the given call of the progress callback; 0 never stops.
Corsa esegui(StatoSimulazione& stato, const QString& testoN, int fermaAllaChiamata = 0) {
    Corsa corsa;
    corsa.esito = stato.eseguiSimulazione(
        testoN,
        [&](int k, int primo, int secondo) {
            corsa.lanci.append({k, primo, secondo});
        },
        [&](PostoTesto posto, const QString& testo) {
            corsa.testi.append({posto, testo});
        },
        [&](quint64 fatti, quint64 totale) {
            corsa.avanzamenti.append({fatti, totale});
            // Returning false asks the run to stop. The call has already been appended, so the
            // size is its number counted from 1, and a fermaAllaChiamata of 0 cannot match.
            return corsa.avanzamenti.size() != fermaAllaChiamata;
        },
        kItaliano);
    return corsa;
}

// The state owns the source; sorgente is a plain pointer into it, valid as long as stato lives,
// through which a test reads the seeds and the number of values drawn.
struct Banco {
    SorgenteScriptata* sorgente;
    std::unique_ptr<StatoSimulazione> stato;
};

Banco bancoCon(QList<double> valori, double secondi = 45296.789) {
    auto sorgente = std::make_unique<SorgenteScriptata>(std::move(valori));
    // Taken before the move, which leaves the unique_ptr empty.
    SorgenteScriptata* vista = sorgente.get();
    return {vista, std::make_unique<StatoSimulazione>(std::move(sorgente),
                                                      std::make_unique<OrologioFisso>(secondi))};
}

// An irregular cycle of 17 throws (prime, so it does not line up with the runs' sizes).
QList<double> cicloIrregolare() {
    // Two values per throw make a list of 34, and the source starts over when it runs out. All the
    // sums from 2 to 12 occur in one cycle, which frequenzeFuoriIntervallo needs.
    return SorgenteScriptata::valoriPerLanci({{1, 1},
                                              {6, 6},
                                              {3, 4},
                                              {2, 5},
                                              {6, 1},
                                              {4, 4},
                                              {1, 2},
                                              {5, 6},
                                              {3, 3},
                                              {2, 2},
                                              {6, 4},
                                              {1, 5},
                                              {5, 5},
                                              {2, 6},
                                              {4, 1},
                                              {3, 6},
                                              {2, 3}});
}

// Adds eleven rounded quotients, so callers compare with 1 within a small tolerance. n must not be
// zero.
double totaleFrequenzeRelative(const ConteggiCoppie& c, quint64 n) {
    double totale = 0.0;
    for (int s = 2; s <= 12; ++s) {
        totale += double(c.somma(s)) / static_cast<double>(n);
    }
    return totale;
}

}  // namespace

class TestStatoSimulazione : public QObject {
    Q_OBJECT

  private slots:
    void esempioSvolto();
    void tracciaSoloSottoOttantacinque_data();
    void tracciaSoloSottoOttantacinque();
    void tracciataENonTracciataContanoUguale();
    void corseIndipendenti_data();
    void corseIndipendenti();
    void rifiutiPrimaDiContare_data();
    void rifiutiPrimaDiContare();
    void avanzamentoEInterruzione_data();
    void avanzamentoEInterruzione();
    void seminaDaOrologioAOgniCorsa();
    void frequenzeFuoriIntervallo_data();
    void frequenzeFuoriIntervallo();
    void lanciaDado_data();
    void lanciaDado();
    void sorgenteDiProduzione_data();
    void sorgenteDiProduzione();
    void produzioneConSemeFisso_data();
    void produzioneConSemeFisso();
    void produzioneTracciataComeLaLunga();
    void produzioneInterrotta();
    void esecuzioneComeLaSincrona_data();
    void esecuzioneComeLaSincrona();
    void esecuzioneRifiutataOAnnullata();
};

// Four throws with sums 7, 5, 9 and 7, small enough to follow by hand through each output:
// callbacks, counts by pair, doubles and complete texts.
void TestStatoSimulazione::esempioSvolto() {
    Banco banco = bancoCon(SorgenteScriptata::valoriPerLanci({{3, 4}, {1, 4}, {4, 5}, {6, 1}}));
    const Corsa corsa = esegui(*banco.stato, QStringLiteral("4"));

    using T = PostoTesto::Tipo;
    QList<std::pair<PostoTesto, QString>> attesi;
    // Position s - 2 holds sum s: the 2 at position 5 is the count of sum 7, written as 2 / 4 =
    // 0,50000 in the list below.
    const QStringList conteggi = {"0", "0", "0", "1", "0", "2", "0", "1", "0", "0", "0"};
    const QStringList relative = {"0,00000", "0,00000", "0,00000", "0,25000", "0,00000", "0,50000",
                                  "0,00000", "0,25000", "0,00000", "0,00000", "0,00000"};
    // The order is part of the check, because the two lists are compared element by element.
    for (int s = 2; s <= 12; ++s) {
        attesi.append({{T::Conteggio, s}, conteggi.at(s - 2)});
        attesi.append({{T::FrequenzaRelativa, s}, relative.at(s - 2)});
    }
    attesi.append({{T::Media}, "7"});
    attesi.append({{T::Sqm}, "1,4142136"});

    QCOMPARE(corsa.esito, EsitoSimulazione{EsitoSimulazione::Tipo::Completata});
    QCOMPARE(corsa.testi, attesi);
    QCOMPARE(corsa.lanci, (QList<Lancio>{{1, 3, 4}, {2, 1, 4}, {3, 4, 5}, {4, 6, 1}}));
    ConteggiCoppie coppie{};
    for (auto [primo, secondo] : {std::pair{3, 4}, {1, 4}, {4, 5}, {6, 1}}) {
        coppie.aggiungi(primo, secondo);
    }
    QCOMPARE(banco.stato->conteggi(), coppie);
    QCOMPARE(banco.stato->media(), 7.0);
    QCOMPARE(banco.stato->sqm(), std::sqrt(2.0));
    // The complete texts are asked of the state after the run and carry up to fifteen significant
    // digits, where the run itself delivered eight.
    QCOMPARE(banco.stato->testoMediaCompleto(kItaliano), "7");
    QCOMPARE(banco.stato->testoSqmCompleto(kItaliano), "1,4142135623731");
}

void TestStatoSimulazione::tracciaSoloSottoOttantacinque_data() {
    QTest::addColumn<QString>("testoN");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("tracciata");

    QTest::newRow("1") << "1" << 1 << true;
    QTest::newRow("2") << "2" << 2 << true;
    // 84 is the last size whose throws are handed over one by one; 85 is the first that delivers
    // results alone.
    QTest::newRow("84") << "84" << 84 << true;
    // The invisible character must not keep the number from being read, nor change the tracing.
    QTest::newRow("84, with a zero-width space") << QStringLiteral("\u200B84") << 84 << true;
    QTest::newRow("85") << "85" << 85 << false;
    QTest::newRow("1000") << "1.000" << 1000 << false;
}

void TestStatoSimulazione::tracciaSoloSottoOttantacinque() {
    QFETCH(QString, testoN);
    QFETCH(int, n);
    QFETCH(bool, tracciata);

    Banco banco = bancoCon(cicloIrregolare());
    const Corsa corsa = esegui(*banco.stato, testoN);
    QCOMPARE(corsa.esito.tipo, EsitoSimulazione::Tipo::Completata);
    // Exactly two values a throw: a run that draws ahead or throws some away would fail here,
    // traced or not.
    QCOMPARE(banco.sorgente->valoriDati(), 2 * n);

    const QList<double> ciclo = cicloIrregolare();
    QList<Lancio> attesi;
    // For an untraced run the condition fails at once and the expected list stays empty.
    for (int k = 1; tracciata && k <= n; ++k) {
        // The position wraps with the list: throw 18 starts at value 34, which is value 0 again.
        const qsizetype i = (2 * (k - 1)) % ciclo.size();
        attesi.append({k, facciaDado(ciclo.at(i)), facciaDado(ciclo.at(i + 1))});
    }
    QCOMPARE(corsa.lanci, attesi);

    const ConteggiCoppie& c = banco.stato->conteggi();
    QCOMPARE(c.totale(), quint64(n));
    QVERIFY(std::fabs(totaleFrequenzeRelative(c, quint64(n)) - 1.0) < 1e-12);
    // Eleven sums with two texts each, plus the mean and the deviation.
    QCOMPARE(corsa.testi.size(), 24);

    // With one throw, its sum has count 1 and frequency 1,00000, the others zero, the mean is the
    // sum itself and the deviation is 0. Sum s has its count at 2 (s - 2) and its frequency right
    // after; the mean is at 22 and the deviation at 23.
    if (n == 1) {
        const int somma = corsa.lanci.at(0).primo + corsa.lanci.at(0).secondo;
        for (int s = 2; s <= 12; ++s) {
            QCOMPARE(corsa.testi.at(2 * (s - 2)).second, s == somma ? "1" : "0");
            QCOMPARE(corsa.testi.at(2 * (s - 2) + 1).second, s == somma ? "1,00000" : "0,00000");
        }
        QCOMPARE(corsa.testi.at(22).second, QString::number(somma));
        QCOMPARE(corsa.testi.at(23).second, "0");
    }
}

void TestStatoSimulazione::tracciataENonTracciataContanoUguale() {
    // The 84 traced throws are the first 84 of the untraced run of 85.
    Banco tracciata = bancoCon(cicloIrregolare());
    Banco nonTracciata = bancoCon(cicloIrregolare());
    const Corsa corsa = esegui(*tracciata.stato, QStringLiteral("84"));
    esegui(*nonTracciata.stato, QStringLiteral("85"));

    const QList<double> ciclo = cicloIrregolare();
    // Where throw 85 begins: 168 % 34 = 32, the last pair of the cycle, {2, 3}. So the longer run
    // must have one more 5 and agree on the other sums.
    const qsizetype i = (2 * 84) % ciclo.size();
    const int kUltimaSomma = facciaDado(ciclo.at(i)) + facciaDado(ciclo.at(i + 1));
    for (int s = 2; s <= 12; ++s) {
        QCOMPARE(nonTracciata.stato->conteggi().somma(s),
                 tracciata.stato->conteggi().somma(s) + (s == kUltimaSomma ? 1 : 0));
    }
    QCOMPARE(corsa.lanci.size(), 84);
}

// The pairs cross the tracing limit in both directions, so counts left by either kind of run would
// show up in the other.
void TestStatoSimulazione::corseIndipendenti_data() {
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("seconda");
    QTest::addColumn<bool>("azzeraTraLeDue");

    QTest::newRow("traced, then traced") << "50"
                                         << "30" << false;
    QTest::newRow("long, then traced") << "1.000.000"
                                       << "10" << false;
    QTest::newRow("traced, then long") << "10"
                                       << "5000000" << false;
    QTest::newRow("same n twice") << "1000"
                                  << "1000" << false;
    QTest::newRow("zeroed between") << "50"
                                    << "30" << true;
}

// The second run on a used state must give the texts of a first run on a new one. That also needs
// the scripted values to begin again: after 50 throws the cycle would otherwise go on from its
// last pair.
void TestStatoSimulazione::corseIndipendenti() {
    QFETCH(QString, prima);
    QFETCH(QString, seconda);
    QFETCH(bool, azzeraTraLeDue);

    Banco banco = bancoCon(cicloIrregolare());
    esegui(*banco.stato, prima);
    if (azzeraTraLeDue) {
        banco.stato->azzeraRisultati();
    }
    const Corsa corsa = esegui(*banco.stato, seconda);

    Banco nuovo = bancoCon(cicloIrregolare());
    const Corsa attesa = esegui(*nuovo.stato, seconda);

    QCOMPARE(corsa.testi, attesa.testi);
    // Read with the same parser and locale as the run, so grouped and plain numbers both give the
    // expected total.
    const quint64 n = leggiNumeroLanci(seconda, kItaliano).lanci;
    QCOMPARE(banco.stato->conteggi().totale(), n);
    QVERIFY(std::fabs(totaleFrequenzeRelative(banco.stato->conteggi(), n) - 1.0) < 1e-12);
}

void TestStatoSimulazione::rifiutiPrimaDiContare_data() {
    QTest::addColumn<QString>("testoN");
    QTest::addColumn<MotivoRifiuto>("motivo");

    QTest::newRow("empty") << "" << MotivoRifiuto::Vuoto;
    QTest::newRow("not a number") << "tanti" << MotivoRifiuto::NonUnNumero;
    QTest::newRow("infinity") << "inf" << MotivoRifiuto::NonUnNumero;
    QTest::newRow("nan") << "nan" << MotivoRifiuto::NonUnNumero;
    QTest::newRow("0") << "0" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("negative") << "-5" << MotivoRifiuto::MinoreDiUno;
    // A decimal part is refused with its own reason, not rounded or cut to 10.
    QTest::newRow("10,5") << "10,5" << MotivoRifiuto::Virgola;
    // Lies between the last traced size and the first untraced one, and is refused like any other
    // fraction.
    QTest::newRow("84,5") << "84,5" << MotivoRifiuto::Virgola;
    // 2^53 + 1 has no double of its own and would become 2^53, so the limit has to be checked on
    // the integer. The next row is the same number without dots.
    QTest::newRow("2^53 + 1 grouped") << "9.007.199.254.740.993" << MotivoRifiuto::TroppoGrande;
    QTest::newRow("beyond 2^53") << "9007199254740993" << MotivoRifiuto::TroppoGrande;
}

void TestStatoSimulazione::rifiutiPrimaDiContare() {
    QFETCH(QString, testoN);
    QFETCH(MotivoRifiuto, motivo);

    Banco banco = bancoCon(cicloIrregolare());
    // An accepted run first, so that there are counts, a seed and drawn values which a refusal
    // could disturb.
    esegui(*banco.stato, QStringLiteral("20"));
    const qint64 valoriPrima = banco.sorgente->valoriDati();
    const ConteggiCoppie contiPrima = banco.stato->conteggi();

    const Corsa corsa = esegui(*banco.stato, testoN);
    QCOMPARE(corsa.esito, (EsitoSimulazione{EsitoSimulazione::Tipo::Rifiutata, motivo}));
    QVERIFY(corsa.lanci.isEmpty());
    QVERIFY(corsa.testi.isEmpty());
    QVERIFY(corsa.avanzamenti.isEmpty());
    // The one seed is that of the accepted run: the refusal comes before seeding and before any
    // value is drawn.
    QCOMPARE(banco.sorgente->semi().size(), 1);
    QCOMPARE(banco.sorgente->valoriDati(), valoriPrima);
    QCOMPARE(banco.stato->conteggi(), contiPrima);
}

void TestStatoSimulazione::avanzamentoEInterruzione_data() {
    constexpr quint64 kGiro = StatoSimulazione::kLanciPerAvanzamento;
    QTest::addColumn<quint64>("n");
    QTest::addColumn<int>("fermaAllaChiamata");

    // A run of exactly one batch reaches its end where the first call would be due, and the end is
    // not reported as progress.
    QTest::newRow("one batch: never told") << kGiro << 0;
    // Ends five throws short of the third batch, so at most two calls fit: (n - 1) / batch = 2.
    QTest::newRow("three batches") << 3 * kGiro - 5 << 0;
    QTest::newRow("stopped at first") << 3 * kGiro << 1;
    QTest::newRow("stopped at second") << 4 * kGiro << 2;
}

void TestStatoSimulazione::avanzamentoEInterruzione() {
    // Told at most once a batch, with the throws done so far, never at the end; a stop leaves
    // nothing.
    QFETCH(quint64, n);
    QFETCH(int, fermaAllaChiamata);

    Banco banco = bancoCon(cicloIrregolare());
    // Leaves counts behind, so the empty counts expected after a stop show that the old results
    // were cleared as well.
    esegui(*banco.stato, QStringLiteral("30"));
    const Corsa corsa = esegui(*banco.stato, QString::number(n), fermaAllaChiamata);

    quint64 prima = 0;
    for (const auto& [f, totale] : corsa.avanzamenti) {
        QCOMPARE(totale, n);
        // Consecutive calls are at least a batch apart. As prima starts at 0, this also keeps the
        // first call from coming early.
        QVERIFY(f >= prima + StatoSimulazione::kLanciPerAvanzamento);
        QVERIFY(f < n);
        prima = f;
    }
    QVERIFY(corsa.lanci.isEmpty());

    if (fermaAllaChiamata > 0) {
        QCOMPARE(corsa.avanzamenti.size(), fermaAllaChiamata);
        QCOMPARE(corsa.esito.tipo, EsitoSimulazione::Tipo::Interrotta);
        QVERIFY(corsa.testi.isEmpty());
        QCOMPARE(banco.stato->conteggi(), ConteggiCoppie{});
    } else {
        // An upper bound and not an exact number, since a call may come later than the batch
        // boundary.
        QVERIFY(corsa.avanzamenti.size() <= int((n - 1) / StatoSimulazione::kLanciPerAvanzamento));
        QCOMPARE(corsa.esito.tipo, EsitoSimulazione::Tipo::Completata);
        QCOMPARE(corsa.testi.size(), 24);
        QCOMPARE(banco.stato->conteggi().totale(), n);
    }
}

// One traced run, one untraced and one refused leave two seeds: an accepted run seeds once, at its
// start, and a refused one does not seed.
void TestStatoSimulazione::seminaDaOrologioAOgniCorsa() {
    const double secondi = 45296.789;
    Banco banco = bancoCon(cicloIrregolare(), secondi);
    esegui(*banco.stato, QStringLiteral("3"));
    esegui(*banco.stato, QStringLiteral("300"));
    esegui(*banco.stato, QStringLiteral("no"));
    // The clock gives a double but the seed is a float, so the expected values go through the same
    // narrowing.
    QCOMPARE(banco.sorgente->semi(), (QList<float>{float(secondi), float(secondi)}));
}

void TestStatoSimulazione::frequenzeFuoriIntervallo_data() {
    QTest::addColumn<int>("somma");
    QTest::addColumn<bool>("esiste");

    QTest::newRow("2") << 2 << true;
    QTest::newRow("12") << 12 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("13") << 13 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-1") << -1 << false;
    // The extreme values make sure that a sum far outside the table is answered with zero and not
    // turned into an index that overflows.
    QTest::newRow("int min") << std::numeric_limits<int>::min() << false;
    QTest::newRow("int max") << std::numeric_limits<int>::max() << false;
}

void TestStatoSimulazione::frequenzeFuoriIntervallo() {
    // The sums are read from the 36 pairs: one two dice cannot make has no throw.
    QFETCH(int, somma);
    QFETCH(bool, esiste);

    Banco banco = bancoCon(cicloIrregolare());
    // 34 throws are two full cycles, so the sums from 2 to 12 have all come up and esiste can be
    // read as a count above zero. Sum 2, for instance, comes from {1, 1} alone and is counted
    // twice.
    esegui(*banco.stato, QStringLiteral("34"));
    const ConteggiCoppie& c = banco.stato->conteggi();
    quint64 aMano = 0;
    for (int primo = 1; primo <= 6; ++primo) {
        for (int secondo = 1; secondo <= 6; ++secondo) {
            if (primo + secondo == somma) {
                aMano += c.coppia(primo, secondo);
            }
        }
    }
    QCOMPARE(c.somma(somma), aMano);
    QCOMPARE(c.somma(somma) > 0, esiste);
    // somme() is indexed by the sum itself, so it is read just within 0 to 12. Positions 0 and 1
    // exist and must hold zero.
    if (somma >= 0 && somma <= 12) {
        QCOMPARE(c.somme()[std::size_t(somma)], aMano);
    }
}

// The rows agree with the whole part of 6u, plus 1. At 0 this gives face 1, and the largest double
// below 1 must still give 6 and not 7.
void TestStatoSimulazione::lanciaDado_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("faccia");

    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 6;
    // The values the production source hands out: v / 16,777,212.
    QTest::newRow("last accepted value") << 16777211 / 16777212.0 << 6;
    // Each face covers 16,777,212 / 6 = 2,796,202 values, so face 6 begins at 5 * 2,796,202 =
    // 13,981,010 and this is the value just before it.
    QTest::newRow("last value of face 5") << 13981009 / 16777212.0 << 5;
    QTest::newRow("first value of face 6") << 13981010 / 16777212.0 << 6;
    // 8,388,606 is three times 2,796,202: u is exactly 1/2 and opens face 4.
    QTest::newRow("value at 1/2") << 8388606 / 16777212.0 << 4;
    QTest::newRow("value just below 1/2") << 8388605 / 16777212.0 << 3;
}

void TestStatoSimulazione::lanciaDado() {
    QFETCH(double, u);
    QFETCH(int, faccia);

    // A list with a single value; the die is thrown directly, without a run.
    Banco banco = bancoCon({u});
    QCOMPARE(banco.stato->lanciaDado(), faccia);
}

void TestStatoSimulazione::sorgenteDiProduzione_data() {
    QTest::addColumn<QString>("testoN");
    QTest::addColumn<int>("n");

    QTest::newRow("traced") << "84" << 84;
    QTest::newRow("untraced") << "100000" << 100000;
}

void TestStatoSimulazione::sorgenteDiProduzione() {
    QFETCH(QString, testoN);
    QFETCH(int, n);

    // Built without a source or a clock of the test's own, so the throws cannot be predicted. What
    // can be checked is the total, the range of the faces and the number of texts.
    StatoSimulazione stato;
    const Corsa corsa = esegui(stato, testoN);
    QCOMPARE(corsa.esito.tipo, EsitoSimulazione::Tipo::Completata);
    QCOMPARE(stato.conteggi().totale(), quint64(n));
    QVERIFY(std::fabs(totaleFrequenzeRelative(stato.conteggi(), quint64(n)) - 1.0) < 1e-12);
    // Has an effect in the traced row; the untraced run hands over no throws.
    for (const Lancio& l : corsa.lanci) {
        QVERIFY(l.primo >= 1 && l.primo <= 6 && l.secondo >= 1 && l.secondo <= 6);
    }
    QCOMPARE(corsa.testi.size(), 24);
}

namespace {

// The same seed goes to the state, to Esecuzione and to a bare SorgenteXoshiro, so their throws
// can be compared.
const Seme kSemeFisso{{0xdeadbeefULL, 0xcafef00dULL, 0x0badc0deULL, 0x1234}};

// A state on the production generator with a known seed. The tests set the results for one thread
// against those for the default of 0.
std::unique_ptr<StatoSimulazione> produzione(int fili = 0) {
    return std::make_unique<StatoSimulazione>(
        std::make_unique<SeminatoreFisso>(QList<Seme>{kSemeFisso}),
        OpzioniEsecuzione{.fili = fili});
}

}  // namespace

void TestStatoSimulazione::produzioneConSemeFisso_data() {
    QTest::addColumn<QString>("testoN");
    QTest::newRow("traced") << "50";
    QTest::newRow("untraced") << "1.000.000";
    QTest::newRow("several pieces") << "10.000.000";
}

// Compares three ways to the same counts: a state on one thread, a state with the default options,
// and an Esecuzione built directly from the number and the seed.
void TestStatoSimulazione::produzioneConSemeFisso() {
    // The same seed gives the same texts on any number of threads, and the counts of the run
    // object with that seed.
    QFETCH(QString, testoN);
    const quint64 n = leggiNumeroLanci(testoN, kItaliano).lanci;
    auto uno = produzione(1);
    auto tutti = produzione();
    const Corsa corsaUno = esegui(*uno, testoN);
    const Corsa corsaTutti = esegui(*tutti, testoN);
    QCOMPARE(corsaUno.esito.tipo, EsitoSimulazione::Tipo::Completata);
    QCOMPARE(corsaTutti.testi, corsaUno.testi);
    QCOMPARE(corsaTutti.lanci, corsaUno.lanci);

    Esecuzione esecuzione(n, kSemeFisso);
    // The wait has a limit, so a run that hangs fails the test instead of blocking it.
    QVERIFY(esecuzione.attendi(std::chrono::minutes(1)));
    // Comparing the 36 pairs says more than the texts, which depend on the sums alone.
    QCOMPARE(uno->conteggi(), esecuzione.conteggi());
    QCOMPARE(uno->conteggi().totale(), n);
}

void TestStatoSimulazione::produzioneTracciataComeLaLunga() {
    // The traced throws are the first throws of a longer run with the same seed.
    auto tracciata = produzione();
    const Corsa corsa = esegui(*tracciata, QStringLiteral("84"));
    QCOMPARE(corsa.lanci.size(), 84);
    SorgenteXoshiro stessa;
    // The first throws of a run come from piece 0 of the seed, so a generator placed there must
    // reproduce them in order, first die and then second.
    stessa.seminaPezzo(kSemeFisso, 0);
    for (const Lancio& l : corsa.lanci) {
        QCOMPARE(l.primo, facciaDado(stessa.prossimoValore()));
        QCOMPARE(l.secondo, facciaDado(stessa.prossimoValore()));
    }
    Esecuzione lunga(85, kSemeFisso);
    QVERIFY(lunga.attendi(std::chrono::minutes(1)));
    ConteggiCoppie senzaUltimo = lunga.conteggi();
    // The generator has given 168 values by now, so the next two are throw 85. The braces matter:
    // in a braced list the calls are evaluated left to right, which ordinary call arguments do not
    // guarantee.
    const auto [primo, secondo] =
        std::pair{facciaDado(stessa.prossimoValore()), facciaDado(stessa.prossimoValore())};
    // Taking the last throw out of its cell turns the counts of 85 throws into those of the first
    // 84.
    --senzaUltimo.celle[ConteggiCoppie::cella(primo, secondo)];
    QCOMPARE(tracciata->conteggi(), senzaUltimo);
}

void TestStatoSimulazione::produzioneInterrotta() {
    auto stato = produzione();
    esegui(*stato, QStringLiteral("20"));
    // Far too many throws to finish during a test, so the run can end only through the false
    // returned at the second progress call.
    const Corsa corsa = esegui(*stato, QStringLiteral("9.000.000.000.000"), 2);
    QCOMPARE(corsa.esito.tipo, EsitoSimulazione::Tipo::Interrotta);
    QCOMPARE(corsa.avanzamenti.size(), 2);
    QVERIFY(corsa.avanzamenti.at(1).first >=
            corsa.avanzamenti.at(0).first + StatoSimulazione::kLanciPerAvanzamento);
    QVERIFY(corsa.testi.isEmpty());
    // A stop through the progress callback discards the throws made and also the 20 of the earlier
    // run. Concluding a cancelled execution keeps them, as esecuzioneRifiutataOAnnullata checks.
    QCOMPARE(stato->conteggi(), ConteggiCoppie{});
}

void TestStatoSimulazione::esecuzioneComeLaSincrona_data() {
    QTest::addColumn<QString>("testoN");
    QTest::newRow("traced") << "4";
    QTest::newRow("untraced") << "100.000";
}

void TestStatoSimulazione::esecuzioneComeLaSincrona() {
    // Started, waited for, concluded: the same throws and texts as the synchronous run.
    QFETCH(QString, testoN);
    Banco sincrona = bancoCon(cicloIrregolare());
    const Corsa attesa = esegui(*sincrona.stato, testoN);

    Banco asincrona = bancoCon(cicloIrregolare());
    // Atomic because the callback may set it from a thread of the execution. It is declared before
    // avvio and so outlives the execution that refers to it.
    std::atomic<bool> finita{false};
    StatoSimulazione::Avvio avvio = asincrona.stato->avviaEsecuzione(
        testoN, [&] { finita = true; }, kItaliano);
    QVERIFY(!avvio.rifiuto);
    QVERIFY(avvio.esecuzione->attendi(std::chrono::minutes(1)));
    // Polls for a while, since the end of the wait does not promise that the callback has already
    // run.
    QTRY_VERIFY(finita);
    Corsa corsa;
    // The results reach the state here, after the execution has finished; the throws and texts are
    // delivered through callbacks like those of the synchronous run.
    corsa.esito = asincrona.stato->concludiEsecuzione(
        *avvio.esecuzione,
        [&](int k, int p, int s) {
            corsa.lanci.append({k, p, s});
        },
        [&](PostoTesto posto, const QString& testo) {
            corsa.testi.append({posto, testo});
        },
        kItaliano);
    QCOMPARE(corsa.esito, attesa.esito);
    QCOMPARE(corsa.lanci, attesa.lanci);
    QCOMPARE(corsa.testi, attesa.testi);
    // Starting an execution must seed the source just as often, and with the same value, as the
    // synchronous call.
    QCOMPARE(asincrona.sorgente->semi(), sincrona.sorgente->semi());
}

void TestStatoSimulazione::esecuzioneRifiutataOAnnullata() {
    Banco banco = bancoCon(cicloIrregolare());
    esegui(*banco.stato, QStringLiteral("30"));
    const ConteggiCoppie prima = banco.stato->conteggi();

    StatoSimulazione::Avvio rifiutata =
        banco.stato->avviaEsecuzione(QStringLiteral("-3"), {}, kItaliano);
    QCOMPARE(rifiutata.rifiuto, MotivoRifiuto::MinoreDiUno);
    // A refusal carries a reason and no execution, so a caller has to look at it before using the
    // pointer.
    QVERIFY(!rifiutata.esecuzione);
    QCOMPARE(banco.stato->conteggi(), prima);

    // Stopped at once or after some throws: nothing, or exactly the throws made.
    for (const quint64 primaDiFermare : {quint64(0), quint64(100'000)}) {
        StatoSimulazione::Avvio lunga =
            banco.stato->avviaEsecuzione(QStringLiteral("9.000.000.000.000"), {}, kItaliano);
        QVERIFY(lunga.esecuzione);
        // In the first round the run is cancelled right after it starts; in the second the test
        // waits until at least 100,000 throws are done.
        if (primaDiFermare > 0) {
            QVERIFY(!lunga.esecuzione->attendiFatti(primaDiFermare));
        }
        lunga.esecuzione->annulla();
        // Cancelling is a request, so the end still has to be waited for before the results are
        // concluded.
        QVERIFY(lunga.esecuzione->attendi(std::chrono::seconds(10)));
        QList<std::pair<PostoTesto, QString>> testi;
        const EsitoSimulazione esito = banco.stato->concludiEsecuzione(
            *lunga.esecuzione, {},
            [&](PostoTesto posto, const QString& testo) {
                testi.append({posto, testo});
            },
            kItaliano);
        // Taken after the run has ended, so its counts and its number of throws are final and
        // belong together.
        const PuntoDiControllo fatti = lunga.esecuzione->istantanea();
        QCOMPARE(banco.stato->conteggi(), fatti.conteggi);
        QCOMPARE(fatti.conteggi.totale(), fatti.lanci);
        // The case depends on the throws really made and not on the loop value: a run cancelled at
        // once may still have completed some.
        if (fatti.lanci == 0) {
            QCOMPARE(esito.tipo, EsitoSimulazione::Tipo::Interrotta);
            QVERIFY(testi.isEmpty());
            continue;
        }
        QVERIFY(fatti.lanci >= primaDiFermare);
        QCOMPARE(esito.tipo, EsitoSimulazione::Tipo::Fermata);
        QCOMPARE(testi.size(), 24);
        // The texts of k throws: the relative frequencies divide by k, not by n.
        QCOMPARE(testi.at(11).second,
                 testoFrequenzaRelativaEsatta(fatti.conteggi.somma(7), fatti.lanci, kItaliano));
        // Position 22 is the mean, written with eight significant digits from the throws made so
        // far.
        QCOMPARE(testi.at(22).second, testoMedia(fatti.conteggi.somme(), 8, kItaliano));
    }
}

QTEST_GUILESS_MAIN(TestStatoSimulazione)
#include "statosimulazione_tests.moc"
