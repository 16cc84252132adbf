// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testiparlati.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "engine/letturalanci.h"

using namespace engine;

// Checks the texts meant to be read aloud in Italian: counts, percentages, probabilities, means,
// and numbers found inside free text. Three of the tests compare strings, one of them with
// expectations it works out from integers. The last one passes texts to the espeak-ng program and
// looks in its phonemes for what must and must not be heard, and is skipped where that program
// can't be run. Each table is filled by the function ending in _data before its test runs once per
// row.
class TestTestiParlati : public QObject {
    Q_OBJECT

  private slots:
    void testi_data();
    void testi();
    void pariEsatti_data();
    void pariEsatti();
    void testoLibero_data();
    void testoLibero();
    void vocePronuncia_data();
    void vocePronuncia();
};

// The texts are made while the table is filled, so functions with different arguments can share
// one pair of columns and the test itself only compares.
void TestTestiParlati::testi_data() {
    QTest::addColumn<QString>("fatto");
    QTest::addColumn<QString>("atteso");

    // Only one takes the singular "volta"; zero takes the plural, like the larger counts.
    QTest::newRow("one time") << volteParlate(1) << "1 volta";
    QTest::newRow("no time") << volteParlate(0) << "0 volte";
    QTest::newRow("many times") << volteParlate(186) << "186 volte";
    QTest::newRow("out of the throws") << volteSuLanci(186, 1000) << "186 volte su 1000";
    QTest::newRow("once out of five") << volteSuLanci(1, 5) << "1 volta su 5";
    QTest::newRow("ten million, no points") << numeroParlato(10'000'000) << "10000000";
    // The last number spoken as plain digits. From 10^12 on, the next row, the number is split
    // into miliardi, milioni and a rest.
    QTest::newRow("below a thousand miliardi, whole")
        << numeroParlato(999'999'999'999ULL) << "999999999999";
    QTest::newRow("a thousand miliardi") << numeroParlato(1'000'000'000'000ULL) << "1.000 miliardi";
    // 3066 times 10^9, then 712 times 10^6, then 345678; the points group thousands inside each
    // part.
    QTest::newRow("miliardi, milioni and the rest")
        << numeroParlato(3'066'712'345'678ULL) << "3.066 miliardi 712 milioni 345.678";
    // A single milione is singular, and the rest of 7 is written without leading zeros.
    QTest::newRow("one milione") << numeroParlato(4'000'001'000'007ULL)
                                 << "4.000 miliardi 1 milione 7";
    // A part that is zero is left out, instead of being spoken as "0 milioni".
    QTest::newRow("no milioni") << numeroParlato(10'000'000'712'000ULL)
                                << "10.000 miliardi 712.000";
    QTest::newRow("2^53") << numeroParlato(1ULL << 53) << "9.007.199 miliardi 254 milioni 740.992";
    // All bits set is the largest 64-bit count, so the split must not overflow on the way.
    QTest::newRow("largest count")
        << numeroParlato(~0ULL) << "18.446.744.073 miliardi 709 milioni 551.615";
    QTest::newRow("a long count") << volteSuLanci(3'066'712'345'678ULL, 10'000'000'000'000ULL)
                                  << "3.066 miliardi 712 milioni 345.678 volte su 10.000 miliardi";
    QTest::newRow("a sixth, one decimal") << percentoParlato(1, 6) << "16,7 per cento";
    QTest::newRow("rounded frequency") << percentoParlato(186, 1000) << "18,6 per cento";
    QTest::newRow("no trailing zero") << percentoParlato(3, 10) << "30 per cento";
    QTest::newRow("whole") << percentoParlato(7, 7) << "100 per cento";
    QTest::newRow("none") << percentoParlato(0, 12) << "0 per cento";
    // 19,002 rounds to 19,0, and the zero is dropped after rounding, not before.
    QTest::newRow("rounds down to a whole") << percentoParlato(19002, 100000) << "19 per cento";
    QTest::newRow("a thirty-sixth") << percentoParlato(1, 36) << "2,8 per cento";
    // A share that rounds to zero tenths but isn't zero must not be spoken as "0 per cento", which
    // is kept for a part of zero.
    QTest::newRow("tiny but there") << percentoParlato(1, 10'000'000) << "meno di 0,1 per cento";
    // 0,04999 per cent lies just under the half of a tenth, so it is still "meno di 0,1"; 5 of
    // 10000 in the next row is exactly 0,05 and goes up to 0,1.
    QTest::newRow("just under a twentieth of a tenth")
        << percentoParlato(4999, 10'000'000) << "meno di 0,1 per cento";
    QTest::newRow("just a tenth, by its half") << percentoParlato(5, 10'000) << "0,1 per cento";
    // Exact ties go up, as the boxes round; what lies below a tie, however close, goes down.
    QTest::newRow("23 of 80, a tie") << percentoParlato(23, 80) << "28,8 per cento";
    QTest::newRow("1 of 8, a tie") << percentoParlato(1, 8) << "12,5 per cento";
    // 6,25 goes up to 6,3; rounding halves to the even digit would give 6,2.
    QTest::newRow("1 of 16, a tie") << percentoParlato(1, 16) << "6,3 per cento";
    // 35,25 per cent of this whole is 3020042801668845,33, so the part is a third of a throw below
    // the tie. The shares differ by about 4e-17, less than the step between neighbouring doubles
    // there, so a quotient in double precision can't be relied on to tell them apart.
    QTest::newRow("just below a tie, 16 digits")
        << percentoParlato(3020042801668845ULL, 8567497309698852ULL) << "35,2 per cento";
    QTest::newRow("a tie of 16 digits")
        << percentoParlato(2860000000000000ULL, 8000000000000000ULL) << "35,8 per cento";
    QTest::newRow("2^53 of 2^53") << percentoParlato(1ULL << 53, 1ULL << 53) << "100 per cento";
    QTest::newRow("one throw of 2^53") << percentoParlato(1, 1ULL << 53) << "meno di 0,1 per cento";
    // The fraction is spoken in lowest terms: 6 of 36 divides by 6 into 1 of 6. 5 of 36 has no
    // common divisor and stays as it is.
    QTest::newRow("sum 7") << probabilitaParlata(6, 36) << "1 su 6, cioè 16,7 per cento";
    QTest::newRow("sum 2") << probabilitaParlata(1, 36) << "1 su 36, cioè 2,8 per cento";
    QTest::newRow("sum 4") << probabilitaParlata(3, 36) << "1 su 12, cioè 8,3 per cento";
    QTest::newRow("sum 6") << probabilitaParlata(5, 36) << "5 su 36, cioè 13,9 per cento";
    QTest::newRow("sum 5") << probabilitaParlata(4, 36) << "1 su 9, cioè 11,1 per cento";
    // A certain event reduces to 1 of 1, and the "su 1" is left out.
    QTest::newRow("certain") << probabilitaParlata(36, 36) << "1, cioè 100 per cento";
    // The first two numbers are the observed part and whole, the last two the theoretical ones;
    // only the theory is also given as a fraction.
    QTest::newRow("frequency beside theory")
        << frequenzaParlata(186, 1000, 6, 36)
        << "18,6 per cento; in teoria 1 su 6, cioè 16,7 per cento";
    QTest::newRow("mean, three decimals") << decimaleParlato(7.0166667) << "7,017";
    QTest::newRow("mean, zeros dropped") << decimaleParlato(7.0001) << "7";
    QTest::newRow("deviation") << decimaleParlato(2.4152294576982) << "2,415";
    // It rounds to zero from below, and no minus sign may be left in front of the 0.
    QTest::newRow("minus zero") << decimaleParlato(-0.0001) << "0";
    // The observed value arrives already written as text, while the theoretical one is a number
    // formatted here.
    QTest::newRow("mean beside theory")
        << confrontoParlato(QStringLiteral("media"), QStringLiteral("7,017"), 7.0)
        << "media 7,017, in teoria 7";
}

void TestTestiParlati::testi() {
    QFETCH(QString, fatto);
    QFETCH(QString, atteso);
    QCOMPARE(fatto, atteso);
}

// Shares that lie exactly on a half of a tenth of a per cent, and one throw below them, for runs
// up to 16 digits: the tie is spoken one tenth up, the one below it at the tenth under.
void TestTestiParlati::pariEsatti_data() {
    QTest::addColumn<quint64>("parte");
    QTest::addColumn<quint64>("tutto");
    QTest::addColumn<quint64>("decimi");  // the tenths of a per cent to be heard
    // Each whole is a multiple of 2000, so the division below leaves no remainder and the ties are
    // exact. The largest ones have 16 digits, where an error in floating point would show.
    for (const quint64 tutto : {2000ULL, 6000ULL, 80'000ULL, 1'234'000ULL, 999'999'000'000ULL,
                                8'567'497'309'698'000ULL, 9'007'199'254'740'000ULL}) {
        const quint64 passo = tutto / 2000;  // a twentieth of a tenth of a per cent
        for (const quint64 decimi : {0ULL, 1ULL, 9ULL, 287ULL, 352ULL, 599ULL, 999ULL}) {
            // An odd multiple of passo lies halfway between two tenths. With 80000, passo is 40;
            // for 287 tenths pari is 575 * 40 = 23000, which is 28,75 per cent and must be heard
            // as 28,8, while 22999 must give 28,7.
            const quint64 pari = (2 * decimi + 1) * passo;
            QTest::addRow("%llu of %llu, a tie", pari, tutto) << pari << tutto << decimi + 1;
            // With a whole of 2000 and zero tenths, pari is 1 and the part here is 0: the one row
            // that expects a plain "0 per cento".
            QTest::addRow("%llu of %llu, below a tie", pari - 1, tutto)
                << pari - 1 << tutto << decimi;
        }
    }
}

// Builds the expected text with integers only, so no rounding of its own can hide an error in the
// function under test.
void TestTestiParlati::pariEsatti() {
    QFETCH(quint64, parte);
    QFETCH(quint64, tutto);
    QFETCH(quint64, decimi);
    QString atteso = QString::number(decimi / 10);
    // A whole per cent has no decimal: 352 tenths give "35,2", but 1000 give "100".
    if (decimi % 10 != 0) {
        atteso += QStringLiteral(",%1").arg(decimi % 10);
    }
    // Zero tenths from a part that isn't zero; the part of zero keeps its "0".
    if (decimi == 0 && parte > 0) {
        atteso = QStringLiteral("meno di 0,1");
    }
    QCOMPARE(percentoParlato(parte, tutto), atteso + QStringLiteral(" per cento"));
}

void TestTestiParlati::testoLibero_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("parlato");

    QTest::newRow("words stay") << "Simulazione terminata."
                                << "Simulazione terminata.";
    // In free text the slash becomes "su" with the numbers unchanged: 6/36 isn't reduced to 1 su
    // 6, as probabilitaParlata would do.
    QTest::newRow("slash fraction") << "probabilità 6/36"
                                    << "probabilità 6 su 36";
    QTest::newRow("slash with blanks") << "1 / 6 dei casi"
                                       << "1 su 6 dei casi";
    QTest::newRow("long decimal") << "probabilità teorica 0,1666667."
                                  << "probabilità teorica 0,2.";
    QTest::newRow("one decimal stays") << "18,6 per cento"
                                       << "18,6 per cento";
    // A point groups thousands and isn't a decimal mark, so 1.000 must not be rounded to 1.
    QTest::newRow("grouped thousands stay") << "da 1 a 1.000 lanci"
                                            << "da 1 a 1.000 lanci";
    // The points are not counted as digits: the limit has sixteen and is split, while the 1000
    // after it stays as written.
    QTest::newRow("grouped limit in miliardi")
        << "da 1 a 9.007.199.254.740.992, per esempio 1000."
        << "da 1 a 9.007.199 miliardi 254 milioni 740.992, per esempio 1000.";
    QTest::newRow("plain limit in miliardi") << "al massimo 9007199254740992"
                                             << "al massimo 9.007.199 miliardi 254 milioni 740.992";
    QTest::newRow("twelve digits stay") << "999999999999 lanci"
                                        << "999999999999 lanci";
    QTest::newRow("thirteen digits in miliardi") << "su 4.000.000.000.000 lanci"
                                                 << "su 4.000 miliardi lanci";
    // A comma followed by a blank is punctuation, not the start of decimals.
    QTest::newRow("comma between words") << "lanci, media 7"
                                         << "lanci, media 7";
    // The comma after 36 or 6 belongs to the sentence, while 0,0277778 rounds to 0,0 and loses its
    // zero. Free text gets no "meno di 0,1", unlike percentoParlato.
    QTest::newRow("two numbers") << "3 di 6, e 0,0277778"
                                 << "3 di 6, e 0";
    // Rounded from the digits written, halves up: no binary fraction in between.
    QTest::newRow("a half up") << "0,35"
                               << "0,4";
    QTest::newRow("a quarter up") << "0,25"
                                  << "0,3";
    // Rounded once, from the second decimal, 4. Rounding step by step from the right would carry
    // up to 0,35 and then to 0,4.
    QTest::newRow("below a half") << "0,3499999999999"
                                  << "0,3";
    // The carry passes the comma: 9,95 becomes 10,0, then 10, with one more digit than before.
    QTest::newRow("carried into the units") << "9,95"
                                            << "10";
    QTest::newRow("carried through nines") << "99,96 per cento"
                                           << "100 per cento";
    QTest::newRow("down to a whole") << "2,04"
                                     << "2";
}

void TestTestiParlati::testoLibero() {
    QFETCH(QString, testo);
    QFETCH(QString, parlato);
    QCOMPARE(testoParlato(testo), parlato);
}

// What the Italian voice makes of a text, as phonemes.
namespace {

// Runs the voice program with the Italian voice, silent, and returns the phonemes it prints. If it
// doesn't start or finish within 30 seconds the result is empty, which the caller's first check
// turns into a failure.
QString fonemi(const QString& voce, const QString& testo) {
    QProcess p;
    p.start(voce, {QStringLiteral("-v"), QStringLiteral("it"), QStringLiteral("-q"),
                   QStringLiteral("-x"), testo});
    if (!p.waitForFinished(30000)) {
        return {};
    }
    // Line breaks and repeated blanks become single blanks, so a phrase can be found even where
    // the output was split into lines.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace

// Rows named "misread" feed the raw digits to the voice and expect the bad reading. They show that
// the spoken forms are needed, and would fail if the voice began to read such numbers well.
void TestTestiParlati::vocePronuncia_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("deveDire");     // phonemes that must be heard
    QTest::addColumn<QString>("nonDeveDire");  // phonemes of the misreading

    // sedici virgola sette; the design's text gives "seimila seicento..."
    QTest::newRow("a sixth") << percentoParlato(1, 6) << "s'editSI v'i;@-*gola s'Et:e"
                             << "m'i:la";
    QTest::newRow("the design's sixth, misread") << "0,1666667"
                                                 << "m'i:la"
                                                 << "s'editSI";
    // due virgola otto, where "0,0277778" goes digit by digit
    QTest::newRow("a thirty-sixth") << percentoParlato(1, 36) << "d'ue v'i;@-*gola_| 'Ot:o"
                                    << "dz'E*o";
    // sette virgola diciassette millesimi
    QTest::newRow("a mean") << decimaleParlato(7.0166667) << "mill'ezimI"
                            << "m'i:la";
    // uno su sei, not "barra"
    QTest::newRow("a fraction") << testoParlato(QStringLiteral("6/36")) << "sU t@-*'e:ntas'Ej"
                                << "b'aR";
    // nove milioni settemila centonovantanove miliardi, not zero after zero
    QTest::newRow("the limit") << numeroParlato(1ULL << 53) << "mili;'a@-*dI"
                               << "dz'E*odz'E*o";
    // tremila sessantasei miliardi, not tre bilioni
    QTest::newRow("a count in miliardi")
        << numeroParlato(3'066'712'345'678ULL) << "t@-*'e m'i:la_! sess'antas'Ej mili;'a@-*dI"
        << "bili;'onI";
    QTest::newRow("a count in bilioni, misread") << "3066712345678"
                                                 << "bili;'onI"
                                                 << "mili;'a@-*dI";
    QTest::newRow("the limit, misread") << "9007199254740992"
                                        << "dz'E*odz'E*o"
                                        << "bili;'onI";
    QTest::newRow("a count") << volteSuLanci(186, 1000) << "v'Olte sU m'ille"
                             << "_!";
    // nove milioni di miliardi, un milione
    QTest::newRow("the refusal's rule") << testoParlato(regolaLanci()) << "mili;'onI dI mili;'a"
                                        << "dz'E*odz'E*o";
}

void TestTestiParlati::vocePronuncia() {
    // Both skips come before the program is started, so a machine that can't run it reports a
    // skipped test and not a failed one.
    const QString voce = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (voce.isEmpty()) {
        QSKIP("espeak-ng is not installed");
    }
    // Being set is enough, whatever the value, even an empty one.
    if (qEnvironmentVariableIsSet("DUEDADI_TEST_NO_CHILD_PROCESSES")) {
        QSKIP("this emulator starts no child process");
    }
    QFETCH(QString, testo);
    QFETCH(QString, deveDire);
    QFETCH(QString, nonDeveDire);
    const QString detto = fonemi(voce, testo);
    // This check must stay beside the next one: an empty output contains no misreading and would
    // pass that one alone. On failure both show the text and the phonemes heard.
    QVERIFY2(detto.contains(deveDire), qPrintable(testo + QStringLiteral(" -> ") + detto));
    QVERIFY2(!detto.contains(nonDeveDire), qPrintable(testo + QStringLiteral(" -> ") + detto));
}

// Starting a child process needs only the core application, so this runs without a display too.
QTEST_GUILESS_MAIN(TestTestiParlati)
#include "testiparlati_tests.moc"
