// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/flussi.h"
#include "engine/lanciveloci.h"
#include "engine/sorgentexoshiro.h"

#include <QSet>
#include <QTest>

#include <array>
#include <numeric>

using namespace engine;

Q_DECLARE_METATYPE(Seme)

class TestSorgenteXoshiro : public QObject {
    Q_OBJECT

  private slots:
    void valoriUgualiPerOgniFaccia();
    void valoriNotiDiSplitmix64();
    void valoriNotiDiXoshiro256piupiu();
    void saltiComposti();
    void conteggiDalCicloUnoAllaVolta();
    void bloccoConUnRifiuto_data();
    void bloccoConUnRifiuto();
    void formaVeloceComeCicloSemplice_data();
    void formaVeloceComeCicloSemplice();
    void entrambeLeFormeDeiBlocchi_data();
    void entrambeLeFormeDeiBlocchi();
    void formeComeLaRegola_data();
    void formeComeLaRegola();
    void valoriNellIntervallo();
    void stessoSemeStessaSequenza();
    void semiVicini_data();
    void semiVicini();
    void flussiIndipendenti();
    void chiQuadroDelleSomme_data();
    void chiQuadroDelleSomme();
    void chiQuadroDelleFacce_data();
    void chiQuadroDelleFacce();
};

namespace {

// The plain loop of the same generator, bypassing its fast form.
void cicloSemplice(SorgenteXoshiro& sorgente, quint64 m, ConteggiCoppie& conteggi) {
    sorgente.SorgenteCasuale::lanciaCoppie(m, conteggi);
}

// The forms of the block loop: 0 the generic one, 1 AVX2, 2 AVX-512; null when this processor
// does not run it.
SorgenteXoshiro::FormaBlocchi formaDeiBlocchi(int forma) {
#if defined(__x86_64__)
    if (forma == 1) {
        return lanciveloci::avx2Disponibile() ? lanciveloci::lanciaBlocchiAvx2 : nullptr;
    }
    if (forma == 2) {
        return lanciveloci::avx512Disponibile() ? lanciveloci::lanciaBlocchiAvx512 : nullptr;
    }
#endif
    return forma == 0 ? lanciveloci::lanciaBlocchiBase : nullptr;
}

void righeDelleForme() {
    QTest::addColumn<int>("forma");
    QTest::newRow("generic") << 0;
    QTest::newRow("avx2") << 1;
    QTest::newRow("avx512") << 2;
}

QList<double> prossimi(SorgenteXoshiro& sorgente, int quanti) {
    QList<double> valori;
    for (int i = 0; i < quanti; ++i) {
        valori.append(sorgente.prossimoValore());
    }
    return valori;
}

// Chi-square of observed counts against expected weights.
double chiQuadro(const QList<double>& osservati, const QList<double>& pesi) {
    const double totale = std::accumulate(osservati.begin(), osservati.end(), 0.0);
    const double pesoTotale = std::accumulate(pesi.begin(), pesi.end(), 0.0);
    double chi = 0.0;
    for (qsizetype i = 0; i < osservati.size(); ++i) {
        const double atteso = totale * pesi.at(i) / pesoTotale;
        chi += (osservati.at(i) - atteso) * (osservati.at(i) - atteso) / atteso;
    }
    return chi;
}

}  // namespace

void TestSorgenteXoshiro::valoriUgualiPerOgniFaccia() {
    // Over every 24-bit value: the plain rule, the vector loop's expression, the multiplication
    // of the AVX2 loop and facciaDado of the value the source hands out must agree, and give each
    // face the same number of values.
    std::array<quint64, 7> perFaccia{};
    quint64 rifiutati = 0;
    for (quint32 v = 0; v < (quint32(1) << 24); ++v) {
        if (v >= SorgenteXoshiro::kValoriAccettati) {
            quint32 indice = v;
            lanciveloci::indiceFaccia(indice);
            QCOMPARE(indice, quint32(6));  // how the vector loops tell them
            QCOMPARE(lanciveloci::indiceDaProdotto(v), quint64(6));
            ++rifiutati;
            continue;
        }
        const int faccia = facciaDaValore(v);
        quint32 indice = v;
        lanciveloci::indiceFaccia(indice);
        const int comeValore = facciaDado(v / double(SorgenteXoshiro::kValoriAccettati));
        const quint64 daProdotto = lanciveloci::indiceDaProdotto(v);
        if (faccia < 1 || faccia > 6 || int(indice) + 1 != faccia || comeValore != faccia ||
            daProdotto != indice) {
            QFAIL(qPrintable(QStringLiteral("v = %1: %2, %3, %4, %5")
                                 .arg(v)
                                 .arg(faccia)
                                 .arg(indice + 1)
                                 .arg(comeValore)
                                 .arg(daProdotto + 1)));
        }
        ++perFaccia[std::size_t(faccia)];
    }
    for (int faccia = 1; faccia <= 6; ++faccia) {
        QCOMPARE(perFaccia[std::size_t(faccia)], quint64(2796202));
    }
    QCOMPARE(rifiutati, quint64(4));
}

void TestSorgenteXoshiro::valoriNotiDiSplitmix64() {
    // The published generator from x = 0.
    quint64 x = 0;
    const QList<quint64> attesi = {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL,
                                   0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL};
    for (quint64 atteso : attesi) {
        QCOMPARE(flussi::splitmix64(x), atteso);
    }
}

void TestSorgenteXoshiro::valoriNotiDiXoshiro256piupiu() {
    // The published generator from the state {1, 2, 3, 4}; the first is rotl(1 + 4, 23) + 1.
    StatoXoshiro s = {1, 2, 3, 4};
    const QList<quint64> attesi = {41943041ULL,
                                   58720359ULL,
                                   3588806011781223ULL,
                                   3591011842654386ULL,
                                   9228616714210784205ULL,
                                   9973669472204895162ULL,
                                   14011001112246962877ULL,
                                   12406186145184390807ULL,
                                   15849039046786891736ULL,
                                   10450023813501588000ULL};
    for (quint64 atteso : attesi) {
        QCOMPARE(flussi::prossimo(s), atteso);
    }
}

void TestSorgenteXoshiro::saltiComposti() {
    // k jumps at once, from the powers of the jump, as k single jumps; and a jump, a polynomial in
    // the step, commutes with the step.
    const StatoXoshiro partenza = {0x0123456789abcdefULL, 42, 0xfedcba9876543210ULL, 7};
    StatoXoshiro unoAllaVolta = partenza;
    for (quint64 k = 0; k <= 11; ++k) {
        StatoXoshiro insieme = partenza;
        flussi::saltaVolte(insieme, k);
        QCOMPARE(insieme, unoAllaVolta);
        flussi::salta(unoAllaVolta);
    }
    StatoXoshiro primaIlPasso = partenza;
    flussi::prossimo(primaIlPasso);
    flussi::salta(primaIlPasso);
    StatoXoshiro primaIlSalto = partenza;
    flussi::salta(primaIlSalto);
    flussi::prossimo(primaIlSalto);
    QCOMPARE(primaIlPasso, primaIlSalto);
}

namespace {

// The rule written out from scratch: stream j starts j jumps after the seed, the outputs are
// taken step by step in stream order, and an output with a refused half gives no throw.
ConteggiCoppie lanciUnoAllaVolta(const Seme& seme, quint64 m) {
    std::array<StatoXoshiro, SorgenteXoshiro::kFlussi> flussiDelPezzo;
    StatoXoshiro s = seme.parole;
    for (StatoXoshiro& f : flussiDelPezzo) {
        f = s;
        flussi::salta(s);
    }
    ConteggiCoppie conteggi{};
    for (quint64 fatti = 0; fatti < m;) {
        for (StatoXoshiro& f : flussiDelPezzo) {
            const quint64 uscita = flussi::prossimo(f);
            const quint64 primo = uscita >> 40;
            const quint64 secondo = (uscita >> 8) & 0xFFFFFF;
            if (fatti < m && primo < 16777212 && secondo < 16777212) {
                conteggi.celle[6 * (primo / 2796202) + secondo / 2796202] += 1;
                ++fatti;
            }
        }
    }
    return conteggi;
}

}  // namespace

void TestSorgenteXoshiro::conteggiDalCicloUnoAllaVolta() {
    const Seme seme{{0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL, 1}};
    const quint64 m = 3'000'017;
    SorgenteXoshiro sorgente;
    sorgente.seminaPezzo(seme, 0);
    ConteggiCoppie ottenuti{};
    sorgente.lanciaCoppie(m, ottenuti);
    QCOMPARE(ottenuti, lanciUnoAllaVolta(seme, m));
}

void TestSorgenteXoshiro::bloccoConUnRifiuto_data() {
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("blocco");
    // The first block, the second (AVX2 counts the blocks two by two, each pair after the next is
    // made), the second pair, the last pair of a round of 255, its last block, which AVX2 counts
    // alone, and the second round.
    const std::array<const char*, 3> nomi = {"generic", "avx2", "avx512"};
    for (int forma = 0; forma < 3; ++forma) {
        for (int blocco : {0, 1, 3, 253, 254, 256}) {
            QTest::addRow("%s, block %d", nomi[std::size_t(forma)], blocco) << forma << blocco;
        }
    }
}

void TestSorgenteXoshiro::bloccoConUnRifiuto() {
    // A seed whose block `blocco` holds a refused output: the vector loop must count that block
    // as the plain rule does, one throw fewer, and the blocks about it as usual.
    QFETCH(int, forma);
    QFETCH(int, blocco);
    if (!formaDeiBlocchi(forma)) {
        QSKIP("not on this processor");
    }
    // Stream 0 starts at the seed itself, so the seed is the state of one stream `blocco` blocks
    // before a block of it with a refused output.
    const auto rifiutata = [](quint64 uscita) {
        return (uscita >> 40) >= 16777212 || ((uscita >> 8) & 0xFFFFFF) >= 16777212;
    };
    const StatoXoshiro partenza = {0x9e3779b97f4a7c15ULL, 0x5555, 0xaaaa, 3};
    StatoXoshiro flusso = partenza;
    quint64 uscite = 0;
    while (!rifiutata(flussi::prossimo(flusso)) || uscite / 8 < quint64(blocco)) {
        ++uscite;
    }
    Seme seme;
    seme.parole = partenza;
    for (quint64 t = 0; t < 8 * (uscite / 8 - quint64(blocco)); ++t) {
        flussi::prossimo(seme.parole);
    }
    StatoXoshiro flusso0 = seme.parole;
    for (int t = 0; t < 8 * blocco; ++t) {
        flussi::prossimo(flusso0);
    }
    bool rifiuto = false;
    for (int t = 0; t < 8; ++t) {
        rifiuto = rifiutata(flussi::prossimo(flusso0)) || rifiuto;
    }
    QVERIFY(rifiuto);

    SorgenteXoshiro sottoProva(formaDeiBlocchi(forma));
    sottoProva.seminaPezzo(seme, 0);
    ConteggiCoppie ottenuti{};
    sottoProva.lanciaCoppie(1000 * lanciveloci::kLanciPerBlocco, ottenuti);
    QCOMPARE(ottenuti, lanciUnoAllaVolta(seme, 1000 * lanciveloci::kLanciPerBlocco));
}

void TestSorgenteXoshiro::formaVeloceComeCicloSemplice_data() {
    QTest::addColumn<int>("valoriPrima");
    QTest::addColumn<quint64>("m");

    const quint64 blocco = lanciveloci::kLanciPerBlocco;
    const quint64 giro = 255 * blocco;  // one emptying of the byte counters
    for (int prima : {0, 1, 2, 14, 15, 16, 17}) {
        for (quint64 m : {quint64(0), quint64(1), blocco - 1, blocco, blocco + 1, giro, giro + 1,
                          3 * giro + blocco + 7}) {
            QTest::addRow("%d values before, %llu throws", prima, m) << prima << m;
        }
    }
    QTest::newRow("a long run") << 0 << quint64(10'000'019);
}

void TestSorgenteXoshiro::formaVeloceComeCicloSemplice() {
    QFETCH(int, valoriPrima);
    QFETCH(quint64, m);

    SorgenteXoshiro veloce;
    SorgenteXoshiro semplice;
    veloce.semina(12345.678f);
    semplice.semina(12345.678f);
    QCOMPARE(prossimi(veloce, valoriPrima), prossimi(semplice, valoriPrima));

    ConteggiCoppie conteggiVeloci{};
    ConteggiCoppie conteggiSemplici{};
    veloce.lanciaCoppie(m, conteggiVeloci);
    cicloSemplice(semplice, m, conteggiSemplici);
    QCOMPARE(conteggiVeloci, conteggiSemplici);
    QCOMPARE(conteggiVeloci.totale(), m);
    // And the source goes on from the same place.
    QCOMPARE(prossimi(veloce, 40), prossimi(semplice, 40));
}

void TestSorgenteXoshiro::entrambeLeFormeDeiBlocchi_data() {
    righeDelleForme();
}

void TestSorgenteXoshiro::entrambeLeFormeDeiBlocchi() {
    QFETCH(int, forma);
    if (!formaDeiBlocchi(forma)) {
        QSKIP("not on this processor");
    }

    SorgenteXoshiro sottoProva(formaDeiBlocchi(forma));
    SorgenteXoshiro semplice;
    sottoProva.semina(777.25f);
    semplice.semina(777.25f);

    const quint64 m = 1000 * lanciveloci::kLanciPerBlocco + 3;
    ConteggiCoppie ottenuti{};
    ConteggiCoppie attesi{};
    sottoProva.lanciaCoppie(m, ottenuti);
    cicloSemplice(semplice, m, attesi);
    QCOMPARE(ottenuti, attesi);
    QCOMPARE(prossimi(sottoProva, 40), prossimi(semplice, 40));
}

void TestSorgenteXoshiro::formeComeLaRegola_data() {
    QTest::addColumn<int>("forma");
    QTest::addColumn<Seme>("seme");
    QTest::addColumn<quint64>("pezzo");
    QTest::addColumn<quint64>("m");

    const std::array<const char*, 3> nomi = {"generic", "avx2", "avx512"};
    const std::array<Seme, 3> semi = {
        Seme{{0x0123456789abcdefULL, 0x0fedcba987654321ULL, 0x5555aaaa5555aaaaULL, 3}},
        SorgenteXoshiro::semeDa(41234.5f), SorgenteXoshiro::semeDa(0.0f)};
    // Throws in whole blocks and beside them: one block, two (a pair), three (a pair and one
    // alone), a round of 255 blocks and around it, two rounds and a piece of a third.
    const quint64 b = lanciveloci::kLanciPerBlocco;
    const std::array<quint64, 14> lunghezze = {
        1,       b - 1,   b,           b + 1,        2 * b - 1, 2 * b,       3 * b + 5,
        254 * b, 255 * b, 255 * b + 1, 256 * b + 63, 257 * b,   511 * b + 7, 100'003};
    for (int forma = 0; forma < 3; ++forma) {
        for (std::size_t k = 0; k < semi.size(); ++k) {
            for (quint64 m : lunghezze) {
                QTest::addRow("%s, seed %zu, piece %zu, %llu throws", nomi[std::size_t(forma)], k,
                              k, m)
                    << forma << semi[k] << quint64(k) << m;
            }
        }
    }
}

void TestSorgenteXoshiro::formeComeLaRegola() {
    // Every form of the block loop, for any seed, piece and length, gives the 36 counts of the
    // plain rule and leaves the streams where it does.
    QFETCH(int, forma);
    QFETCH(Seme, seme);
    QFETCH(quint64, pezzo);
    QFETCH(quint64, m);
    if (!formaDeiBlocchi(forma)) {
        QSKIP("not on this processor");
    }

    SorgenteXoshiro sottoProva(formaDeiBlocchi(forma));
    SorgenteXoshiro semplice;
    sottoProva.seminaPezzo(seme, pezzo);
    semplice.seminaPezzo(seme, pezzo);
    ConteggiCoppie ottenuti{};
    ConteggiCoppie attesi{};
    sottoProva.lanciaCoppie(m, ottenuti);
    cicloSemplice(semplice, m, attesi);
    QCOMPARE(ottenuti, attesi);
    QCOMPARE(prossimi(sottoProva, 40), prossimi(semplice, 40));
}

void TestSorgenteXoshiro::valoriNellIntervallo() {
    // Values are v / 16,777,212 for the accepted 24-bit values v, in [0, 1).
    SorgenteXoshiro sorgente;
    sorgente.semina(1.5f);
    for (double u : prossimi(sorgente, 100000)) {
        QVERIFY(u >= 0.0 && u < 1.0);
        const double v = u * SorgenteXoshiro::kValoriAccettati;
        QVERIFY(std::fabs(v - std::round(v)) < 1e-6);
    }
}

void TestSorgenteXoshiro::stessoSemeStessaSequenza() {
    SorgenteXoshiro a;
    SorgenteXoshiro b;
    a.semina(3600.5f);
    prossimi(a, 5);
    a.semina(3600.5f);
    b.semina(3600.5f);
    QCOMPARE(prossimi(a, 200), prossimi(b, 200));
}

void TestSorgenteXoshiro::semiVicini_data() {
    QTest::addColumn<float>("seme");
    QTest::addColumn<float>("vicino");

    QTest::newRow("midnight and the next float") << 0.0f << std::nextafter(0.0f, 1.0f);
    QTest::newRow("one float apart at noon") << 43200.0f << std::nextafter(43200.0f, 1e9f);
    QTest::newRow("a second apart") << 100.0f << 101.0f;
}

void TestSorgenteXoshiro::semiVicini() {
    // Seeds one bit apart must give unrelated sequences: the mixing spreads every bit.
    QFETCH(float, seme);
    QFETCH(float, vicino);

    SorgenteXoshiro a;
    SorgenteXoshiro b;
    a.semina(seme);
    b.semina(vicino);
    const QList<double> da = prossimi(a, 1000);
    const QList<double> db = prossimi(b, 1000);
    int uguali = 0;
    for (int i = 0; i < da.size(); ++i) {
        uguali += da.at(i) == db.at(i);
    }
    QVERIFY2(uguali <= 2, qPrintable(QString::number(uguali)));
}

void TestSorgenteXoshiro::flussiIndipendenti() {
    // Streams seeded alike would repeat each other's values within a step; 24-bit values drawn
    // independently collide in 4096 draws about half a time.
    SorgenteXoshiro sorgente;
    sorgente.semina(999.0f);
    const QList<double> valori = prossimi(sorgente, 4096);
    const QSet<double> diversi(valori.begin(), valori.end());
    QVERIFY2(diversi.size() >= 4090, qPrintable(QString::number(diversi.size())));
}

void TestSorgenteXoshiro::chiQuadroDelleSomme_data() {
    QTest::addColumn<float>("seme");
    for (float seme : {0.0f, 1.0f, 37815.125f, 86399.99f}) {
        QTest::addRow("seed %g", double(seme)) << seme;
    }
}

void TestSorgenteXoshiro::chiQuadroDelleSomme() {
    // 10 degrees of freedom: outside [1.479, 29.59] has probability 0.002.
    QFETCH(float, seme);

    SorgenteXoshiro sorgente;
    sorgente.semina(seme);
    ConteggiCoppie conteggi{};
    sorgente.lanciaCoppie(4'000'000, conteggi);

    QList<double> osservati;
    QList<double> pesi;
    for (int s = 2; s <= 12; ++s) {
        osservati.append(double(conteggi.somma(s)));
        pesi.append(6 - std::abs(s - 7));
    }
    const double chi = chiQuadro(osservati, pesi);
    QVERIFY2(chi > 1.479 && chi < 29.59, qPrintable(QString::number(chi)));
}

void TestSorgenteXoshiro::chiQuadroDelleFacce_data() {
    QTest::addColumn<float>("seme");
    for (float seme : {0.0f, 12.5f, 50000.0f}) {
        QTest::addRow("seed %g", double(seme)) << seme;
    }
}

void TestSorgenteXoshiro::chiQuadroDelleFacce() {
    // Each die alone, first and second apart; 5 degrees of freedom: outside [0.2102, 20.52] has
    // probability 0.002.
    QFETCH(float, seme);

    SorgenteXoshiro sorgente;
    sorgente.semina(seme);
    QList<double> primo(6, 0.0);
    QList<double> secondo(6, 0.0);
    for (int i = 0; i < 1'000'000; ++i) {
        primo[facciaDado(sorgente.prossimoValore()) - 1] += 1;
        secondo[facciaDado(sorgente.prossimoValore()) - 1] += 1;
    }
    const QList<double> uniformi(6, 1.0);
    for (const QList<double>& facce : {primo, secondo}) {
        const double chi = chiQuadro(facce, uniformi);
        QVERIFY2(chi > 0.2102 && chi < 20.52, qPrintable(QString::number(chi)));
    }
}

QTEST_GUILESS_MAIN(TestSorgenteXoshiro)
#include "sorgentexoshiro_tests.moc"
