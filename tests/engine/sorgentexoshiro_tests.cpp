// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/engine/lanciveloci.h"
#include "simulation/engine/sorgentexoshiro.h"

#include <QSet>
#include <QTest>

#include <numeric>

using namespace simulation;

class TestSorgenteXoshiro : public QObject {
    Q_OBJECT

  private slots:
    void regolaDelDadoSuOgniValore();
    void formaVeloceComeCicloSemplice_data();
    void formaVeloceComeCicloSemplice();
    void entrambeLeFormeDeiBlocchi_data();
    void entrambeLeFormeDeiBlocchi();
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
void cicloSemplice(SorgenteXoshiro& sorgente, quint64 m, IstogrammaSomme& conteggi) {
    sorgente.SorgenteCasuale::lanciaCoppie(m, conteggi);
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

void TestSorgenteXoshiro::regolaDelDadoSuOgniValore() {
    // Face k takes the 24-bit values x with (k - 1) * 2^24 <= 6x < k * 2^24.
    for (quint64 x = 0; x < (quint64(1) << 24); ++x) {
        const int faccia = facciaDado(static_cast<double>(x) * 0x1p-24);
        const bool nelSuoSesto = faccia >= 1 && faccia <= 6 && 6 * x >= quint64(faccia - 1) << 24 &&
                                 6 * x < quint64(faccia) << 24;
        if (!nelSuoSesto) {
            QFAIL(qPrintable(QStringLiteral("x = %1 gives %2").arg(x).arg(faccia)));
        }
    }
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

    IstogrammaSomme conteggiVeloci{};
    IstogrammaSomme conteggiSemplici{};
    veloce.lanciaCoppie(m, conteggiVeloci);
    cicloSemplice(semplice, m, conteggiSemplici);
    QCOMPARE(conteggiVeloci, conteggiSemplici);
    QCOMPARE(std::accumulate(conteggiVeloci.begin(), conteggiVeloci.end(), quint64(0)), m);
    // And the source goes on from the same place.
    QCOMPARE(prossimi(veloce, 40), prossimi(semplice, 40));
}

void TestSorgenteXoshiro::entrambeLeFormeDeiBlocchi_data() {
    QTest::addColumn<bool>("avx2");
    QTest::newRow("baseline") << false;
    QTest::newRow("avx2") << true;
}

void TestSorgenteXoshiro::entrambeLeFormeDeiBlocchi() {
    QFETCH(bool, avx2);
    if (avx2 && !lanciveloci::avx2Disponibile()) {
        QSKIP("no AVX2 on this processor");
    }

    SorgenteXoshiro sottoProva(avx2 ? lanciveloci::lanciaBlocchiAvx2
                                    : lanciveloci::lanciaBlocchiBase);
    SorgenteXoshiro semplice;
    sottoProva.semina(777.25f);
    semplice.semina(777.25f);

    const quint64 m = 1000 * lanciveloci::kLanciPerBlocco + 3;
    IstogrammaSomme ottenuti{};
    IstogrammaSomme attesi{};
    sottoProva.lanciaCoppie(m, ottenuti);
    cicloSemplice(semplice, m, attesi);
    QCOMPARE(ottenuti, attesi);
    QCOMPARE(prossimi(sottoProva, 40), prossimi(semplice, 40));
}

void TestSorgenteXoshiro::valoriNellIntervallo() {
    // Values sit on the 24-bit grid in [0, 1), which makes the die rule exact.
    SorgenteXoshiro sorgente;
    sorgente.semina(1.5f);
    for (double u : prossimi(sorgente, 100000)) {
        QVERIFY(u >= 0.0 && u < 1.0);
        QCOMPARE(u * 0x1p24, std::floor(u * 0x1p24));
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
    IstogrammaSomme conteggi{};
    sorgente.lanciaCoppie(4'000'000, conteggi);

    QList<double> osservati;
    QList<double> pesi;
    for (int s = 2; s <= 12; ++s) {
        osservati.append(double(conteggi[s]));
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
