// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/semi.h"
#include "tests/engine/support/sorgentescriptata.h"

#include <QSet>
#include <QTest>

#include <bit>
#include <cmath>

using namespace simulation;

namespace simulation {

// Found by argument-dependent lookup, for QSet.
size_t qHash(const Seme& seme, size_t base = 0) {
    return qHashRange(seme.parole.begin(), seme.parole.end(), base);
}

}  // namespace simulation

namespace {

const StatoXoshiro kEntropia = {0x1111, 0x2222, 0x3333, 0x4444};

}  // namespace

class TestSemi : public QObject {
    Q_OBJECT

  private slots:
    void ogniIngressoCambiaIlSeme();
    void nessunaParolaResta();
    void duePerStessoOrologio();
    void entropiaUnaVoltaPerProgramma();
};

void TestSemi::ogniIngressoCambiaIlSeme() {
    const Seme base = mescolaSeme(37800.5f, kEntropia, 0);
    QCOMPARE(mescolaSeme(37800.5f, kEntropia, 0), base);
    // A run later, a float step later, other entropy: each changes the seed.
    QSet<Seme> diversi{base};
    for (quint64 corsa = 1; corsa < 1000; ++corsa) {
        diversi.insert(mescolaSeme(37800.5f, kEntropia, corsa));
    }
    QCOMPARE(diversi.size(), 1000);
    QVERIFY(mescolaSeme(std::nextafter(37800.5f, 1e9f), kEntropia, 0) != base);
    for (std::size_t w = 0; w < 4; ++w) {
        StatoXoshiro altra = kEntropia;
        altra[w] ^= 1;
        QVERIFY(mescolaSeme(37800.5f, altra, 0) != base);
    }
}

void TestSemi::nessunaParolaResta() {
    // One bit of the counter changes every word of the seed, about half their bits.
    const Seme a = mescolaSeme(100.0f, kEntropia, 6);
    const Seme b = mescolaSeme(100.0f, kEntropia, 7);
    int bitDiversi = 0;
    for (std::size_t w = 0; w < 4; ++w) {
        QVERIFY(a.parole[w] != b.parole[w]);
        bitDiversi += std::popcount(a.parole[w] ^ b.parole[w]);
    }
    QVERIFY2(bitDiversi > 80 && bitDiversi < 176, qPrintable(QString::number(bitDiversi)));
}

void TestSemi::duePerStessoOrologio() {
    // Two sources made at the same clock value, many runs each: never one seed twice.
    SeminatoreDiSistema primo(std::make_unique<OrologioFisso>(36000.25));
    SeminatoreDiSistema secondo(std::make_unique<OrologioFisso>(36000.25));
    QSet<Seme> visti;
    for (int i = 0; i < 500; ++i) {
        visti.insert(primo.prossimoSeme());
        visti.insert(secondo.prossimoSeme());
    }
    QCOMPARE(visti.size(), 1000);
}

void TestSemi::entropiaUnaVoltaPerProgramma() {
    const StatoXoshiro& e = entropiaDiAvvio();
    QCOMPARE(&entropiaDiAvvio(), &e);
    QVERIFY(e != StatoXoshiro{});
}

QTEST_GUILESS_MAIN(TestSemi)
#include "semi_tests.moc"
