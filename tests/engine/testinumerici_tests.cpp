// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testinumerici.h"

#include <QTest>

#include <cmath>

using namespace simulation;

class TestTestiNumerici : public QObject {
    Q_OBJECT

  private slots:
    void generale_data();
    void generale();
    void frequenzaRelativa_data();
    void frequenzaRelativa();
};

namespace {

const QLocale kItaliano(QLocale::Italian, QLocale::Italy);
const QLocale kInglese(QLocale::English, QLocale::UnitedStates);

}  // namespace

void TestTestiNumerici::generale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");

    QTest::newRow("count") << kItaliano << 17.0 << "17";
    QTest::newRow("count, no grouping") << kItaliano << 1234567.0 << "1234567";
    QTest::newRow("zero") << kItaliano << 0.0 << "0";
    QTest::newRow("minus zero") << kItaliano << -0.0 << "0";
    QTest::newRow("whole mean") << kItaliano << 7.0 << "7";
    QTest::newRow("2^53, no exponent") << kItaliano << 0x1p53 << "9007199254740992";
    QTest::newRow("10^15, no exponent") << kItaliano << 1e15 << "1000000000000000";
    QTest::newRow("sqrt 2") << kItaliano << std::sqrt(2.0) << "1,4142135623731";
    QTest::newRow("sqrt 2, en") << kInglese << std::sqrt(2.0) << "1.4142135623731";
    QTest::newRow("half") << kItaliano << 0.5 << "0,5";
    QTest::newRow("two thirds") << kItaliano << 2.0 / 3.0 << "0,666666666666667";
    QTest::newRow("grouping-sized fraction") << kItaliano << 123456.789 << "123456,789";
    QTest::newRow("mean near 7") << kItaliano << 7.0000001234 << "7,0000001234";
    QTest::newRow("rounds up to whole") << kItaliano << 9.9999999999999995 << "10";
    QTest::newRow("small, no exponent") << kItaliano << 1e-5 << "0,00001";
    QTest::newRow("small deviation") << kItaliano << 1.0 / 3e7 << "0,0000000333333333333333";
    QTest::newRow("negative") << kItaliano << -2.5 << "-2,5";
}

void TestTestiNumerici::generale() {
    QFETCH(QLocale, locale);
    QFETCH(double, valore);
    QFETCH(QString, testo);

    QCOMPARE(testoGenerale(valore, locale), testo);
}

void TestTestiNumerici::frequenzaRelativa_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");

    QTest::newRow("a sixth") << kItaliano << 1.0 / 6.0 << "0,16667";
    QTest::newRow("one") << kItaliano << 1.0 << "1,00000";
    QTest::newRow("zero") << kItaliano << 0.0 << "0,00000";
    QTest::newRow("quarter") << kItaliano << 0.25 << "0,25000";
    QTest::newRow("rounds up") << kItaliano << 0.123456 << "0,12346";
    QTest::newRow("rounds down") << kItaliano << 0.123454 << "0,12345";
    QTest::newRow("en") << kInglese << 1.0 / 6.0 << "0.16667";
    QTest::newRow("no grouping") << kItaliano << 1234.5 << "1234,50000";
    QTest::newRow("negative") << kItaliano << -0.25 << "-0,25000";
}

void TestTestiNumerici::frequenzaRelativa() {
    QFETCH(QLocale, locale);
    QFETCH(double, valore);
    QFETCH(QString, testo);

    QCOMPARE(testoFrequenzaRelativa(valore, locale), testo);
}

QTEST_GUILESS_MAIN(TestTestiNumerici)
#include "testinumerici_tests.moc"
