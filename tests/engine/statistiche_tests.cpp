// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/statistiche.h"

#include <QTest>

#include <cmath>

using namespace engine;

// Checks the texts and doubles that the statistics functions derive from a histogram of dice sums
// and from plain counts. Qt Test calls a slot whose name ends in _data first, to fill a table,
// then runs the slot of the same name once per row, where QFETCH picks the cells up by column name
// and type. Histograms travel through those tables as QVariant values, which is what this
// registration allows. Locales are passed explicitly, except where nelLocale swaps the
// process-wide default and puts it back.
Q_DECLARE_METATYPE(IstogrammaSomme)

namespace {

const QLocale kItaliano(QLocale::Italian, QLocale::Italy);
const QLocale kInglese(QLocale::English, QLocale::UnitedStates);

// The index is the sum itself, with no offset and no range check. Sums left out stay zero through
// the value initialisation, and a sum listed twice keeps its last count instead of adding up.
IstogrammaSomme conteggi(std::initializer_list<std::pair<int, quint64>> perSomma) {
    IstogrammaSomme c{};
    for (const auto& [somma, volte] : perSomma) {
        c[std::size_t(somma)] = volte;
    }
    return c;
}

}  // namespace

class TestStatistiche : public QObject {
    Q_OBJECT

  private slots:
    void mediaESqm_data();
    void mediaESqm();
    void valoriDouble();
    void frequenzaRelativa_data();
    void frequenzaRelativa();
    void quota_data();
    void quota();
    void arrotondate_data();
    void arrotondate();
    void nelLocale();
    void conteggiPerLOcchio_data();
    void conteggiPerLOcchio();
};

void TestStatistiche::mediaESqm_data() {
    // Expected texts from the exact rationals, rounded half up by hand (decimal arithmetic to 200
    // digits): mean = S1 / n, deviation = sqrt(n S2 - S1^2) / n.
    QTest::addColumn<IstogrammaSomme>("c");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("sqm");
    QTest::addColumn<QString>("mediaCompleta");
    QTest::addColumn<QString>("sqmCompleta");

    // n = 4, S1 = 28, S2 = 204, so the deviation is sqrt(816 - 784) / 4 = 1,41421356... At 15
    // significant digits it ends in ...7310, and the trailing zero is dropped.
    QTest::newRow("worked example: sums 5, 7, 7, 9") << conteggi({{5, 1}, {7, 2}, {9, 1}}) << "7"
                                                     << "1,4142136"
                                                     << "7"
                                                     << "1,4142135623731";
    // With one throw n S2 equals S1^2 (49 - 49), so the deviation is exactly zero and is written
    // without decimals.
    QTest::newRow("one throw") << conteggi({{7, 1}}) << "7"
                               << "0"
                               << "7"
                               << "0";
    QTest::newRow("2 and 12") << conteggi({{2, 1}, {12, 1}}) << "7"
                              << "5"
                              << "7"
                              << "5";
    QTest::newRow("all on 12") << conteggi({{12, 5}}) << "12"
                               << "0"
                               << "12"
                               << "0";
    // The mean is 7 + 10 / 200,000,000 = 7,00000005: the first digit dropped at eight significant
    // digits is a 5, with nothing after it. In the deviation the leading zeros do not count as
    // significant digits.
    QTest::newRow("a half at the eighth digit rounds up")
        << conteggi({{7, 199999990}, {8, 10}}) << "7,0000001"
        << "0,00022360679"
        << "7,00000005"
        << "0,000223606792159809";
    // The mean is 7 - 1 / 250,000,000. Rounding to eight digits carries through all the nines, and
    // the zeros it leaves are removed together with the comma.
    QTest::newRow("6.999999996 rounds to 7") << conteggi({{7, 249999999}, {6, 1}}) << "7"
                                             << "0,000063245553"
                                             << "6,999999996"
                                             << "0,0000632455530768765";
    // Here n S2 and S1^2 are both near 4.9e31 while their difference is 10^15. The products
    // overflow 64 bits, and neighbouring doubles of that size lie further apart than the
    // difference, so it has to be taken in wider integers.
    QTest::newRow("tiny deviation") << conteggi({{7, 1'000'000'000'000'000}, {8, 1}}) << "7"
                                    << "0,000000031622777"
                                    << "7"
                                    << "0,0000000316227766016838";
    QTest::newRow("2^53 throws") << conteggi({{7, (quint64(1) << 53) - 1}, {12, 1}}) << "7"
                                 << "0,000000052683561"
                                 << "7"
                                 << "0,0000000526835606386175";
    // The counts add up to 10^9 throws, so the mean has at most nine decimals and the longer text
    // shows it exactly.
    QTest::newRow("a long fair-looking run") << conteggi({{2, 27777612},
                                                          {3, 55553921},
                                                          {4, 83337810},
                                                          {5, 111108349},
                                                          {6, 138892150},
                                                          {7, 166660322},
                                                          {8, 138889513},
                                                          {9, 111115283},
                                                          {10, 83330125},
                                                          {11, 55557791},
                                                          {12, 27777124}})
                                             << "7,0000012"
                                             << "2,4152315"
                                             << "7,000001216"
                                             << "2,41523154128098";
}

void TestStatistiche::mediaESqm() {
    QFETCH(IstogrammaSomme, c);
    QFETCH(QString, media);
    QFETCH(QString, sqm);
    QFETCH(QString, mediaCompleta);
    QFETCH(QString, sqmCompleta);

    // Both constants count significant digits, not decimal places: eight here, fifteen for the
    // complete texts below.
    QCOMPARE(testoMedia(c, kCifreMediaESqm, kItaliano), media);
    QCOMPARE(testoSqm(c, kCifreMediaESqm, kItaliano), sqm);
    QCOMPARE(testoMedia(c, kCifreComplete, kItaliano), mediaCompleta);
    QCOMPARE(testoSqm(c, kCifreComplete, kItaliano), sqmCompleta);
}

void TestStatistiche::valoriDouble() {
    // Division and square root of doubles are correctly rounded, so where the integers are exact
    // doubles the nearest double is known.
    const IstogrammaSomme esempio = conteggi({{5, 1}, {7, 2}, {9, 1}});
    QCOMPARE(valoreMedia(esempio), 7.0);
    QCOMPARE(valoreSqm(esempio), std::sqrt(2.0));
    // n = 7, S1 = 3 + 8 + 44 = 55 and S2 = 9 + 32 + 484 = 525; neither result is a whole number.
    const IstogrammaSomme dispari = conteggi({{3, 1}, {4, 2}, {11, 4}});
    QCOMPARE(valoreMedia(dispari), 55.0 / 7.0);
    // sqrt(7 * 525 - 55^2) / 7, within the one rounding of the division below.
    const double sqm = std::sqrt(650.0) / 7.0;
    // The tolerance is relative, 2^-52 of the value, because the expected figure has itself been
    // rounded twice, in the root and in the division.
    QVERIFY(std::fabs(valoreSqm(dispari) - sqm) <= sqm * 0x1p-52);
    QCOMPARE(valoreSqm(conteggi({{2, 1}, {12, 1}})), 5.0);
    // With no throws the number falls back to zero while the text is empty, so a screen shows
    // nothing rather than a mean of 0.
    QCOMPARE(valoreMedia({}), 0.0);
    QCOMPARE(testoMedia({}), QString());
}

void TestStatistiche::frequenzaRelativa_data() {
    QTest::addColumn<quint64>("c");
    QTest::addColumn<quint64>("n");
    QTest::addColumn<QString>("testo");

    QTest::newRow("a sixth") << quint64(1) << quint64(6) << "0,16667";
    QTest::newRow("three sevenths") << quint64(3) << quint64(7) << "0,42857";
    QTest::newRow("none") << quint64(0) << quint64(5) << "0,00000";
    QTest::newRow("all") << quint64(5) << quint64(5) << "1,00000";
    QTest::newRow("a half up: 0.083755") << quint64(83755) << quint64(1'000'000) << "0,08376";
    // Rounding half to even would give 0,08374 here; the row above cannot tell the two rules
    // apart, since both give 0,08376.
    QTest::newRow("a half up: 0.083745") << quint64(83745) << quint64(1'000'000) << "0,08375";
    QTest::newRow("a half up: 0.000005") << quint64(1) << quint64(200'000) << "0,00001";
    // The text may read 1,00000 although one throw is missing, just as the next row reads zero for
    // a sum that did come up.
    QTest::newRow("just under one") << (quint64(1) << 53) - 1 << (quint64(1) << 53) << "1,00000";
    QTest::newRow("one in 2^53") << quint64(1) << (quint64(1) << 53) << "0,00000";
}

void TestStatistiche::frequenzaRelativa() {
    QFETCH(quint64, c);
    QFETCH(quint64, n);
    QFETCH(QString, testo);
    QCOMPARE(testoFrequenzaRelativaEsatta(c, n, kItaliano), testo);
}

// Any number of places, as the chart's table and its copy write seven.
void TestStatistiche::quota_data() {
    QTest::addColumn<quint64>("parte");
    QTest::addColumn<quint64>("tutto");
    QTest::addColumn<int>("cifre");
    QTest::addColumn<QString>("testo");
    QTest::newRow("a sixth, 7 places") << quint64(1) << quint64(6) << 7 << "0,1666667";
    QTest::newRow("a thirty-sixth") << quint64(1) << quint64(36) << 7 << "0,0277778";
    // 0,05557275 exactly: a double holds a little less, and wrote "0,0555727".
    QTest::newRow("a tie at 10^8 throws")
        << quint64(5557275) << quint64(100'000'000) << 7 << "0,0555728";
    // One unit in the sixteenth decimal below the tie of the row above. Rounding in two steps
    // would first reach 0,05557275 and then wrongly go up.
    QTest::newRow("below the tie")
        << quint64(555727499999999) << quint64(10'000'000'000'000'000) << 7 << "0,0555727";
    QTest::newRow("16 digits, one half")
        << quint64(2'469'135'802'469'135) << quint64(4'938'271'604'938'270) << 7 << "0,5000000";
    // One half goes up to 1, and with no places the comma disappears as well.
    QTest::newRow("no places") << quint64(1) << quint64(2) << 0 << "1";
    QTest::newRow("all, 7 places") << quint64(9) << quint64(9) << 7 << "1,0000000";
    // A whole of zero gives an empty text instead of a division by zero.
    QTest::newRow("no throws") << quint64(0) << quint64(0) << 7 << "";
}

void TestStatistiche::quota() {
    QFETCH(quint64, parte);
    QFETCH(quint64, tutto);
    QFETCH(int, cifre);
    QFETCH(QString, testo);
    QCOMPARE(testoQuota(parte, tutto, cifre, kItaliano), testo);
}

// Rounded at a fixed place, as a voice reads them, from the exact values.
void TestStatistiche::arrotondate_data() {
    QTest::addColumn<IstogrammaSomme>("c");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("sqm");
    // 14119 / 2000 = 7,0595 exactly, and the deviation sqrt(119 * 1881) / 2000.
    QTest::newRow("a tie of the mean") << conteggi({{7, 1881}, {8, 119}}) << 3 << "7,06"
                                       << "0,237";
    // The proportions of the row above times 10^12, so the mean is still exactly 7,0595. It rounds
    // to 7,060 and loses its last zero.
    QTest::newRow("a tie, 16 digits")
        << conteggi({{7, 1881000000000000ULL}, {8, 119000000000000ULL}}) << 3 << "7,06"
        << "0,237";
    // One throw moved from 8 to 7 lowers the mean by 5e-16, less than the gap between neighbouring
    // doubles near 7, so the result depends on exact integers.
    QTest::newRow("just below, 16 digits")
        << conteggi({{7, 1881000000000001ULL}, {8, 118999999999999ULL}}) << 3 << "7,059"
        << "0,237";
    QTest::newRow("whole") << conteggi({{2, 1}, {12, 1}}) << 3 << "7"
                           << "5";
    // The mean is 9 / 4 = 2,25, which half to even would write as 2,2. The deviation is sqrt(84 -
    // 81) / 4 = 0,433.
    QTest::newRow("one place") << conteggi({{2, 3}, {3, 1}}) << 1 << "2,3"
                               << "0,4";
    QTest::newRow("no throws") << IstogrammaSomme{} << 3 << ""
                               << "";
}

void TestStatistiche::arrotondate() {
    QFETCH(IstogrammaSomme, c);
    QFETCH(int, decimali);
    QFETCH(QString, media);
    QFETCH(QString, sqm);
    QCOMPARE(testoMediaArrotondata(c, decimali, kItaliano), media);
    QCOMPARE(testoSqmArrotondato(c, decimali, kItaliano), sqm);
}

void TestStatistiche::conteggiPerLOcchio_data() {
    QTest::addColumn<quint64>("c");
    QTest::addColumn<QString>("leggibile");
    QTest::addColumn<QString>("breve");
    QTest::newRow("zero") << quint64(0) << "0"
                          << "0";
    // Up to six digits both forms leave the number ungrouped.
    QTest::newRow("six digits, as designed") << quint64(999'999) << "999999"
                                             << "999999";
    QTest::newRow("seven digits") << quint64(1'000'000) << "1.000.000"
                                  << "1,00 mln";
    QTest::newRow("half up") << quint64(1'665'000) << "1.665.000"
                             << "1,67 mln";
    QTest::newRow("just under half") << quint64(1'664'999) << "1.664.999"
                                     << "1,66 mln";
    QTest::newRow("eight digits") << quint64(16'666'667) << "16.666.667"
                                  << "16,7 mln";
    // Three significant digits would give 1000 mln, so the rounded value moves on to the next
    // word.
    QTest::newRow("999,5 mln is 1,00 mld") << quint64(999'500'000) << "999.500.000"
                                           << "1,00 mld";
    QTest::newRow("ten digits") << quint64(1'666'666'667) << "1.666.666.667"
                                << "1,67 mld";
    QTest::newRow("twelve digits") << quint64(166'666'666'667) << "166.666.666.667"
                                   << "167 mld";
    QTest::newRow("a thousand billions") << quint64(999'999'999'999) << "999.999.999.999"
                                         << "1,00 bilioni";
    // There is no larger word after bilioni: the whole part grows past three digits and stays
    // ungrouped.
    QTest::newRow("2^53") << (quint64(1) << 53) << "9.007.199.254.740.992"
                          << "9007 bilioni";
    QTest::newRow("largest") << ~quint64(0) << "18.446.744.073.709.551.615"
                             << "18446744 bilioni";
}

// For the eye, from seven digits on: grouped in threes, or in three significant digits and a word.
void TestStatistiche::conteggiPerLOcchio() {
    QFETCH(quint64, c);
    QFETCH(QString, leggibile);
    QFETCH(QString, breve);
    QCOMPARE(testoConteggioLeggibile(c, kItaliano), leggibile);
    QCOMPARE(testoConteggioBreve(c, kItaliano), breve);
    // The general form, which the spreadsheet reads, keeps every digit ungrouped.
    QCOMPARE(testoConteggio(c, kItaliano), QString::number(c));
}

void TestStatistiche::nelLocale() {
    const IstogrammaSomme esempio = conteggi({{5, 1}, {7, 2}, {9, 1}});
    QCOMPARE(testoSqm(esempio, kCifreMediaESqm, kInglese), "1.4142136");
    QCOMPARE(testoFrequenzaRelativaEsatta(1, 6, kInglese), "0.16667");
    QCOMPARE(testoConteggio(1234567, kItaliano), "1234567");
    const QLocale arabo(QLocale::Arabic, QLocale::Egypt);
    QCOMPARE(testoConteggioLeggibile(1234567, kInglese), "1,234,567");
    // The expected text comes from QLocale itself, so the test fixes that the locale's digits are
    // used without spelling them out.
    QCOMPARE(testoConteggioLeggibile(120, arabo), arabo.toString(120));
    QCOMPARE(testoConteggio(120, arabo), arabo.toString(120));
    // 0.25 is exact in binary, so QLocale's own formatting has nothing to round.
    QCOMPARE(testoFrequenzaRelativaEsatta(1, 4, arabo), arabo.toString(0.25, 'f', 5));
    // Without a locale: the program's default.
    const QLocale prima;
    // The default is shared by the whole process. The text is taken while it is changed and
    // compared after it is restored, because a failing QCOMPARE returns at once and would leave
    // the wrong default to later code.
    QLocale::setDefault(kInglese);
    const QString predefinito = testoSqm(esempio);
    QLocale::setDefault(prima);
    QCOMPARE(predefinito, "1.4142136");
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStatistiche)
#include "statistiche_tests.moc"
