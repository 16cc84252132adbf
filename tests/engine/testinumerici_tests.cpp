// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number texts of the result boxes, as the screen writes them: counts in the general form,
// relative frequencies in the pattern #0.00000, the mean and the deviation of the counts.

#include "engine/statistiche.h"

#include <QTest>

using namespace engine;

// Checks the numbers written in the result boxes against literal strings, most rows in Italian and
// a few in US English. Qt Test calls each function ending in _data first, to fill a table, then
// runs the function of the same name once per row. The two sides meet only through the column
// names and types, so a column changed in one must change in the other. Declaring the histogram as
// a metatype lets a whole set of counts travel in one column.
Q_DECLARE_METATYPE(IstogrammaSomme)

class TestTestiNumerici : public QObject {
    Q_OBJECT

  private slots:
    void conteggio_data();
    void conteggio();
    void mediaESqm_data();
    void mediaESqm();
    void frequenzaRelativa_data();
    void frequenzaRelativa();
};

namespace {

// The locales differ here in the decimal mark: a comma in Italian, a point in US English.
const QLocale kItaliano(QLocale::Italian, QLocale::Italy);
const QLocale kInglese(QLocale::English, QLocale::UnitedStates);

// Builds a histogram from (sum, count) pairs. The sum itself is the index, so {7, 2} goes to c[7];
// sums not listed stay at zero, and a sum listed twice keeps its last count.
IstogrammaSomme conteggi(std::initializer_list<std::pair<int, quint64>> perSomma) {
    IstogrammaSomme c{};
    for (const auto& [somma, volte] : perSomma) {
        c[std::size_t(somma)] = volte;
    }
    return c;
}

}  // namespace

void TestTestiNumerici::conteggio_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("valore");
    QTest::addColumn<QString>("testo");

    QTest::newRow("count") << kItaliano << quint64(17) << "17";
    QTest::newRow("count, no grouping") << kItaliano << quint64(1234567) << "1234567";
    QTest::newRow("count, no grouping, en") << kInglese << quint64(1234567) << "1234567";
    QTest::newRow("zero") << kItaliano << quint64(0) << "0";
    // Up to 2^53 a double holds every whole number, so its sixteen digits must all appear.
    QTest::newRow("2^53, no exponent") << kItaliano << (quint64(1) << 53) << "9007199254740992";
    QTest::newRow("10^15, no exponent") << kItaliano << quint64(1e15) << "1000000000000000";
}

void TestTestiNumerici::conteggio() {
    QFETCH(QLocale, locale);
    QFETCH(quint64, valore);
    QFETCH(QString, testo);

    QCOMPARE(testoConteggio(valore, locale), testo);
}

void TestTestiNumerici::mediaESqm_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<IstogrammaSomme>("c");
    QTest::addColumn<int>("cifre");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("sqm");

    // Throws 5, 7, 7, 9: the mean is 28 / 4 = 7 and the squared distances add up to 8. The
    // deviation divides by the count, not by one less: sqrt(8 / 4) = sqrt(2).
    const IstogrammaSomme esempio = conteggi({{5, 1}, {7, 2}, {9, 1}});
    QTest::newRow("whole mean, sqrt 2") << kItaliano << esempio << kCifreMediaESqm << "7"
                                        << "1,4142136";
    // Fifteen significant digits would end in a zero, 1,41421356237310, and the zero is dropped.
    QTest::newRow("sqrt 2 in full") << kItaliano << esempio << kCifreComplete << "7"
                                    << "1,4142135623731";
    QTest::newRow("sqrt 2 in full, en") << kInglese << esempio << kCifreComplete << "7"
                                        << "1.4142135623731";
    // 19 sevens and 6 sixes: 169 / 25 and sqrt(25 * 1195 - 169^2) / 25 = sqrt(114) / 25.
    QTest::newRow("two decimals, no trailing zeros")
        << kItaliano << conteggi({{6, 6}, {7, 19}}) << kCifreMediaESqm << "6,76"
        << "0,42708313";
    // Three sums, one of them once in three million: a mean just above 7.
    QTest::newRow("mean near 7, no exponent")
        << kItaliano << conteggi({{7, 2'999'999}, {8, 1}}) << kCifreComplete << "7,00000033333333"
        << "0,000577350172964573";
    // The mean is 7,000000001, which needs ten significant digits; at eight it becomes a bare 7.
    // The deviation is about sqrt(1e-9) and keeps its own eight digits, counted after the leading
    // zeros.
    QTest::newRow("rounds up to whole")
        << kItaliano << conteggi({{7, 999'999'999}, {8, 1}}) << kCifreMediaESqm << "7"
        << "0,000031622777";
}

void TestTestiNumerici::mediaESqm() {
    QFETCH(QLocale, locale);
    QFETCH(IstogrammaSomme, c);
    QFETCH(int, cifre);
    QFETCH(QString, media);
    QFETCH(QString, sqm);

    QCOMPARE(testoMedia(c, cifre, locale), media);
    QCOMPARE(testoSqm(c, cifre, locale), sqm);
}

void TestTestiNumerici::frequenzaRelativa_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("c");
    QTest::addColumn<quint64>("n");
    QTest::addColumn<QString>("testo");

    // Five decimals are fixed here and trailing zeros stay, unlike in the mean and the deviation.
    QTest::newRow("a sixth") << kItaliano << quint64(1) << quint64(6) << "0,16667";
    QTest::newRow("one") << kItaliano << quint64(3) << quint64(3) << "1,00000";
    QTest::newRow("zero") << kItaliano << quint64(0) << quint64(5) << "0,00000";
    QTest::newRow("quarter") << kItaliano << quint64(1) << quint64(4) << "0,25000";
    // 0,123456 goes up at the sixth decimal; the next row, 0,123454, goes down.
    QTest::newRow("rounds up") << kItaliano << quint64(123456) << quint64(1'000'000) << "0,12346";
    QTest::newRow("rounds down") << kItaliano << quint64(123454) << quint64(1'000'000) << "0,12345";
    QTest::newRow("en") << kInglese << quint64(1) << quint64(6) << "0.16667";
}

void TestTestiNumerici::frequenzaRelativa() {
    QFETCH(QLocale, locale);
    QFETCH(quint64, c);
    QFETCH(quint64, n);
    QFETCH(QString, testo);

    QCOMPARE(testoFrequenzaRelativaEsatta(c, n, locale), testo);
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestTestiNumerici)
#include "testinumerici_tests.moc"
