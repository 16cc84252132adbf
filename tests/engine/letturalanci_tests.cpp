// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/letturalanci.h"

#include <QTest>

using namespace engine;

// Feeds texts to leggiNumeroLanci with an explicit locale and checks either the number read or the
// single reason for refusing it. Each row of a table is one text; accettati and rifiutati only
// fetch it, read it and compare. Many rows come in pairs on the two sides of a limit, or hold two
// defects at once to fix which reason wins. The last two tests check the reading that uses the
// default locale and the sentences shown for each reason.
Q_DECLARE_METATYPE(MotivoRifiuto)

class TestLetturaLanci : public QObject {
    Q_OBJECT

  private slots:
    void accettati_data();
    void accettati();
    void rifiutati_data();
    void rifiutati();
    void localePredefinito();
    void messaggi();
};

namespace {

// Groups with dots and has a decimal comma, the opposite of the English one below: "1.000" is a
// thousand here and one there.
const QLocale kItaliano(QLocale::Italian, QLocale::Italy);
const QLocale kInglese(QLocale::English, QLocale::UnitedStates);
const QLocale kFrancese(QLocale::French, QLocale::France);
// Groups with an apostrophe, written by the locale as the curly U+2019.
const QLocale kSvizzero(QLocale::German, QLocale::Switzerland);
const QLocale kSpagnolo(QLocale::Spanish, QLocale::Spain);
// Groups in the Indian way, three digits and then twos, as in 1,00,000.
const QLocale kHindi(QLocale::Hindi, QLocale::India);
// Has digits and separators of its own, outside ASCII.
const QLocale kArabo(QLocale::Arabic, QLocale::Egypt);

}  // namespace

// Each row gives a locale, the text as typed and the number it must be read as.
void TestLetturaLanci::accettati_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<quint64>("lanci");

    QTest::newRow("one") << kItaliano << "1" << quint64(1);
    QTest::newRow("last traced") << kItaliano << "84" << quint64(84);
    // Tabs and line ends around the number are dropped too, as a paste may bring them.
    QTest::newRow("blanks around") << kItaliano << " \t85\n " << quint64(85);
    QTest::newRow("no-break space around") << kItaliano
                                           << QStringLiteral(
                                                  "\u00A0"
                                                  "12"
                                                  "\u00A0")
                                           << quint64(12);
    // Under an Italian locale the dot is a group separator, so this is a thousand and not one with
    // three decimals.
    QTest::newRow("a thousand, grouped") << kItaliano << "1.000" << quint64(1000);
    QTest::newRow("grouped million") << kItaliano << "10.000.000" << quint64(10000000);
    // Zeros in front change nothing and do not make the number octal.
    QTest::newRow("leading zeros") << kItaliano << "007" << quint64(7);
    QTest::newRow("plus sign") << kItaliano << "+5" << quint64(5);
    // Spaces as a pupil types them, or as Italian typesetting writes them.
    QTest::newRow("grouped with spaces") << kItaliano << "1 000 000" << quint64(1000000);
    QTest::newRow("grouped with no-break spaces")
        << kItaliano << QStringLiteral("1\u00A0000\u00A0000") << quint64(1000000);
    QTest::newRow("grouped with thin spaces")
        << kItaliano << QStringLiteral("1\u2009000\u2009000") << quint64(1000000);
    QTest::newRow("grouped with narrow no-break spaces")
        << kItaliano << QStringLiteral("10\u202F000") << quint64(10000);
    // The kinds of space can be mixed in one number, whereas dots and spaces cannot, as the
    // refused rows show.
    QTest::newRow("spaces of different kinds")
        << kItaliano << QStringLiteral("1 000\u00A0000\u2009000") << quint64(1000000000);
    // 2^53 is the largest number accepted, and the limit is included; 2^53 + 1 is among the
    // refused ones.
    QTest::newRow("2^53 grouped with spaces")
        << kItaliano << "9 007 199 254 740 992" << quint64(9007199254740992);
    // What the box does not show is not read.
    QTest::newRow("zero-width space inside")
        << kItaliano << QStringLiteral("1\u200B000") << quint64(1000);
    QTest::newRow("word joiner and byte order mark")
        << kItaliano << QStringLiteral("\uFEFF42\u2060") << quint64(42);
    // Exactly kCaratteriMassimi characters: the zeros fill all places but one and the 5 takes the
    // last. One more zero gives the "one character too many" row.
    QTest::newRow("the longest text read")
        << kItaliano << QString(kCaratteriMassimi - 1, u'0') + u'5' << quint64(5);
    QTest::newRow("2^53") << kItaliano << "9007199254740992" << quint64(9007199254740992);
    QTest::newRow("2^53 grouped") << kItaliano << "9.007.199.254.740.992"
                                  << quint64(9007199254740992);
    // Nineteen characters for a number of sixteen digits: the size is judged by the value, not by
    // how many digits are written.
    QTest::newRow("leading zeros before 2^53")
        << kItaliano << "0009007199254740992" << quint64(9007199254740992);
    // The English point is a decimal one, so this is 1 with three zero decimals. It is accepted
    // because the value is whole; "10.5" in the same locale is not.
    QTest::newRow("en point zero") << kInglese << "1.000" << quint64(1);
    QTest::newRow("fr narrow no-break space")
        << kFrancese << QStringLiteral("1\u202F000") << quint64(1000);
    // A plain space stands for the narrow no-break space the French locale uses, which a keyboard
    // does not easily give.
    QTest::newRow("fr plain space") << kFrancese << "1 000 000" << quint64(1000000);
    QTest::newRow("ch right quote") << kSvizzero << QStringLiteral("1\u2019000") << quint64(1000);
    // The straight apostrophe of the keyboard counts as the curly one.
    QTest::newRow("ch apostrophe") << kSvizzero << "1'000" << quint64(1000);
    // Spanish usually leaves four digits ungrouped and starts grouping at five, so both ways of
    // writing them must be read.
    QTest::newRow("es four digits grouped") << kSpagnolo << "1.234" << quint64(1234);
    QTest::newRow("es four digits plain") << kSpagnolo << "1234" << quint64(1234);
    // The Arabic-Indic digits for 1, 2 and 3, read because they belong to this locale; under an
    // Italian one such digits are refused.
    QTest::newRow("ar native digits")
        << kArabo << QStringLiteral("\u0661\u0662\u0663") << quint64(123);
    // U+066C is the Arabic thousands separator, here between the native digits of 1 and 000.
    QTest::newRow("ar native grouping")
        << kArabo << QStringLiteral("\u0661\u066C\u0660\u0660\u0660") << quint64(1000);
    // A locale with digits of its own still takes ASCII ones.
    QTest::newRow("ar ascii digits") << kArabo << "42" << quint64(42);
}

void TestLetturaLanci::accettati() {
    QFETCH(QLocale, locale);
    QFETCH(QString, testo);
    QFETCH(quint64, lanci);

    const LetturaLanci lettura = leggiNumeroLanci(testo, locale);
    // If the text is refused, the failure message shows the reason as its number in the
    // enumeration.
    QVERIFY2(lettura.accettata(), qPrintable(QString::number(int(*lettura.rifiuto))));
    QCOMPARE(lettura.lanci, lanci);
}

// Each row gives the one reason expected, so a text with several defects also fixes which of them
// is reported.
void TestLetturaLanci::rifiutati_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<MotivoRifiuto>("motivo");

    const auto nonNumero = MotivoRifiuto::NonUnNumero;
    QTest::newRow("empty") << kItaliano << "" << MotivoRifiuto::Vuoto;
    QTest::newRow("blanks only") << kItaliano << " \t " << MotivoRifiuto::Vuoto;
    QTest::newRow("no-break space only")
        << kItaliano << QStringLiteral("\u00A0") << MotivoRifiuto::Vuoto;
    // Once the blanks are dropped a sign is left, so the text is not empty but has no digits: it
    // is not a number.
    QTest::newRow("sign only, blanks around") << kItaliano << " + " << nonNumero;
    QTest::newRow("word") << kItaliano << "dieci" << nonNumero;
    QTest::newRow("digits then letters") << kItaliano << "12abc" << nonNumero;
    // Groups after the first need three digits, with spaces as with dots. Otherwise "1 00" would
    // pass for 100.
    QTest::newRow("blank group of two") << kItaliano << "1 00" << nonNumero;
    QTest::newRow("dots and spaces in one number") << kItaliano << "1.000 000" << nonNumero;
    QTest::newRow("spaces and dots in one number") << kItaliano << "1 000.000" << nonNumero;
    // The characters that are not read are dropped first, and what is left is empty, so the reason
    // is the same as for an empty box.
    QTest::newRow("invisible characters only")
        << kItaliano << QStringLiteral("\u200B\u2060") << MotivoRifiuto::Vuoto;
    // Shown as another number than the one read: "1000" on the screen, 0001 read.
    const MotivoRifiuto direzione = MotivoRifiuto::Direzione;
    QTest::newRow("right-to-left override")
        << kItaliano << QStringLiteral("\u202E0001") << direzione;
    // Closing the override does not help: its presence is enough for a refusal.
    QTest::newRow("override closed")
        << kItaliano << QStringLiteral("\u202E0001\u202C") << direzione;
    QTest::newRow("right-to-left embedding")
        << kItaliano << QStringLiteral("\u202B1 000") << direzione;
    // Refused even though it would leave these digits in the order typed; the test is on the
    // character, not on its effect.
    QTest::newRow("left-to-right override") << kItaliano << QStringLiteral("\u202D12") << direzione;
    QTest::newRow("right-to-left isolate")
        << kItaliano << QStringLiteral("1\u2067000 1\u2069") << direzione;
    QTest::newRow("first-strong isolate")
        << kItaliano << QStringLiteral("\u206812\u2069") << direzione;
    QTest::newRow("right-to-left mark before groups")
        << kItaliano << QStringLiteral("\u200F1 000") << direzione;
    // The marks have no width either, but unlike the zero-width space they are refused and not
    // skipped, because they act on the order shown.
    QTest::newRow("left-to-right marks around")
        << kItaliano << QStringLiteral("\u200E1.000\u200E") << direzione;
    QTest::newRow("Arabic letter mark") << kItaliano << QStringLiteral("\u061C500") << direzione;
    // 40 001 characters with the control last. The direction reason wins over the length one, so
    // the whole text has to be searched before its length refuses it.
    QTest::newRow("override beyond the longest text")
        << kItaliano << QString(40'000, u'1') + QChar(0x202E) << direzione;
    // QLocale's own conversion to double takes exponents and would give 1000. Here only digits,
    // separators and a sign make a number.
    QTest::newRow("exponent") << kItaliano << "1e3" << nonNumero;
    QTest::newRow("exponent, locale's sign") << kItaliano << "1E3" << nonNumero;
    QTest::newRow("hex") << kItaliano << "0x10" << nonNumero;
    // Also a word that a conversion to double can accept, like "nan" below.
    QTest::newRow("inf") << kItaliano << "inf" << nonNumero;
    QTest::newRow("infinity sign") << kItaliano << QStringLiteral("\u221E") << nonNumero;
    QTest::newRow("nan") << kItaliano << "nan" << nonNumero;
    QTest::newRow("sign alone") << kItaliano << "-" << nonNumero;
    QTest::newRow("two signs") << kItaliano << "+-5" << nonNumero;
    QTest::newRow("blank after sign") << kItaliano << "- 5" << nonNumero;
    // In Italian the dot can only group, and a group of one digit is wrong. It must not be read as
    // 105, nor as ten and a half.
    QTest::newRow("point meant as decimal") << kItaliano << "10.5" << nonNumero;
    QTest::newRow("group of two") << kItaliano << "1.00" << nonNumero;
    QTest::newRow("groups of one") << kItaliano << "1.0.0" << nonNumero;
    QTest::newRow("two separators") << kItaliano << "1..000" << nonNumero;
    // A separator needs digits on both sides: this row lacks them before it, the next one after
    // it.
    QTest::newRow("separator first") << kItaliano << ".000" << nonNumero;
    QTest::newRow("separator last") << kItaliano << "1." << nonNumero;
    // A comma anywhere has its own message, whatever the system's language.
    const MotivoRifiuto virgola = MotivoRifiuto::Virgola;
    QTest::newRow("comma alone at end") << kItaliano << "10," << virgola;
    // The comma is reported even when the grouping is wrong as well.
    QTest::newRow("grouping in decimals") << kItaliano << "1,000.000" << virgola;
    QTest::newRow("two decimal separators") << kItaliano << "1,0,0" << virgola;
    QTest::newRow("zero decimals") << kItaliano << "10,00" << virgola;
    // Correct grouping for English, yet refused: the comma rule comes before the locale's own use
    // of it.
    QTest::newRow("en grouping") << kInglese << "1,000,000" << virgola;
    QTest::newRow("en thousand, as on a lab PC") << kItaliano << "1,000" << virgola;
    QTest::newRow("hi lakh") << kHindi << "1,00,000" << virgola;
    // The digits of 12 in Arabic-Indic form, accepted under the Arabic locale but foreign to this
    // one.
    QTest::newRow("foreign digits") << kItaliano << QStringLiteral("\u0661\u0662") << nonNumero;
    QTest::newRow("fullwidth digits") << kItaliano << QStringLiteral("\uFF11\uFF12") << nonNumero;
    QTest::newRow("hi three-digit groups") << kHindi << "100,000" << virgola;
    // The function is called on the spot to give a changed copy, so kItaliano itself keeps its
    // options for the other rows. The same text is accepted as 1000 without the option.
    QTest::newRow("separator in a locale that rejects it") << [] {
        QLocale l = kItaliano;
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }() << "1.000" << nonNumero;

    QTest::newRow("fraction") << kItaliano << "10,5" << virgola;
    // Must not be rounded to 85 or cut to 84.
    QTest::newRow("fraction just under 85") << kItaliano << "84,5" << virgola;
    QTest::newRow("fraction without whole part") << kItaliano << ",5" << virgola;
    // As a double this is exactly 12345, since neighbouring doubles there are about 2 * 10^-12
    // apart. A check for a whole number made after the conversion would let it through.
    QTest::newRow("tiny fraction") << kItaliano << "12345,0000000000000001" << virgola;
    // Both negative and with a comma: the comma is the reason given.
    QTest::newRow("negative fraction") << kItaliano << "-0,5" << virgola;
    // The one row for NonIntero: the number is well formed and has decimals without a comma, which
    // needs a locale with a decimal point.
    QTest::newRow("en fraction") << kInglese << "10.5" << MotivoRifiuto::NonIntero;

    QTest::newRow("zero") << kItaliano << "0" << MotivoRifiuto::MinoreDiUno;
    // Well grouped, so it is read as a number, and its value is 0.
    QTest::newRow("zeros") << kItaliano << "000.000" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("minus zero") << kItaliano << "-0" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("negative") << kItaliano << "-5" << MotivoRifiuto::MinoreDiUno;
    // U+2212, the typographic minus, counts as a sign just as the hyphen does.
    QTest::newRow("negative, minus sign")
        << kItaliano << QStringLiteral("\u22125") << MotivoRifiuto::MinoreDiUno;
    // The Arabic letter mark belongs to this locale's minus sign, so here it is read as part of
    // the sign. Under the Italian locale the same mark is refused for direction.
    QTest::newRow("ar negative") << kArabo << QStringLiteral("\u061C-\u0665")
                                 << MotivoRifiuto::MinoreDiUno;
    // Twenty digits, too many for 64 bits, but the sign decides first: the number is below 1, not
    // too large.
    QTest::newRow("large negative")
        << kItaliano << "-99999999999999999999" << MotivoRifiuto::MinoreDiUno;

    // The first whole number a double cannot hold. Converted to one it would become 2^53 and be
    // accepted, so the comparison has to be exact.
    QTest::newRow("2^53 + 1") << kItaliano << "9007199254740993" << MotivoRifiuto::TroppoGrande;
    QTest::newRow("17 digits") << kItaliano << "10000000000000000" << MotivoRifiuto::TroppoGrande;
    // This is 2^64 + 1: in 64-bit arithmetic that wraps round it would come out as 1, a valid
    // number of throws.
    QTest::newRow("beyond 64 bits")
        << kItaliano << "18446744073709551617" << MotivoRifiuto::TroppoGrande;
    // A 1 and twenty groups of zeros, 10^60 in 81 characters. The reason is its size, so a text of
    // 81 characters is still within the length limit.
    QTest::newRow("grouped, beyond a double")
        << kItaliano << "1" + QString(".000").repeated(20) << MotivoRifiuto::TroppoGrande;
    QTest::newRow("2^53 + 1 grouped with spaces")
        << kItaliano << "9 007 199 254 740 993" << MotivoRifiuto::TroppoGrande;
    // Longer than any number the box reads: refused whole, never cut to a number that fits.
    const MotivoRifiuto lungo = MotivoRifiuto::TroppoLungo;
    // The value would be 5, but the text has kCaratteriMassimi + 1 characters. The length is
    // judged on the text as it is, zeros included.
    QTest::newRow("one character too many")
        << kItaliano << QString(kCaratteriMassimi, u'0') + u'5' << lungo;
    QTest::newRow("400 digits") << kItaliano << QString(400, u'9') << lungo;
    QTest::newRow("a paste of 40 000 digits") << kItaliano << QString(40'000, u'1') << lungo;
    // 40 000 characters with the comma last: length wins over the comma, whereas direction wins
    // over length.
    QTest::newRow("a long paste with a comma")
        << kItaliano << QString(39'999, u'1') + u',' << lungo;
}

void TestLetturaLanci::rifiutati() {
    QFETCH(QLocale, locale);
    QFETCH(QString, testo);
    QFETCH(MotivoRifiuto, motivo);

    const LetturaLanci lettura = leggiNumeroLanci(testo, locale);
    // A failure here shows the number that was read from a text meant to be refused.
    QVERIFY2(!lettura.accettata(), qPrintable(QString::number(lettura.lanci)));
    // A failed QVERIFY2 returns from the test, so the optional is read only when it holds a
    // reason.
    QCOMPARE(*lettura.rifiuto, motivo);
}

void TestLetturaLanci::localePredefinito() {
    // Without a locale the reading follows the program's default, not the system's.
    const QLocale prima;
    // The default is shared by the whole process, so the one in force was saved just above.
    QLocale::setDefault(kInglese);
    const LetturaLanci inInglese = leggiNumeroLanci(QStringLiteral("1.000"));
    QLocale::setDefault(kItaliano);
    const LetturaLanci inItaliano = leggiNumeroLanci(QStringLiteral("1.000"));
    // The third reading checks that a refusal, too, follows from a call without a locale.
    const LetturaLanci frazione = leggiNumeroLanci(QStringLiteral("10,5"));
    // Put back before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the other tests with a changed default.
    QLocale::setDefault(prima);
    QCOMPARE(inInglese.lanci, quint64(1));
    QCOMPARE(inItaliano.lanci, quint64(1000));
    QCOMPARE(frazione.rifiuto, MotivoRifiuto::Virgola);
}

void TestLetturaLanci::messaggi() {
    // Each says what is wrong in its own words, then what to type, with an example and the
    // largest number in words; a comma gets the one sentence that says both.
    const QList<MotivoRifiuto> motivi = {MotivoRifiuto::Vuoto,        MotivoRifiuto::NonUnNumero,
                                         MotivoRifiuto::NonIntero,    MotivoRifiuto::MinoreDiUno,
                                         MotivoRifiuto::TroppoGrande, MotivoRifiuto::TroppoLungo,
                                         MotivoRifiuto::Direzione};
    // Written out in full here, so that a change of wording has to be made in both places on
    // purpose.
    const QString regola = QStringLiteral(
        "Scrivi un numero intero di lanci, almeno 1 e al massimo nove milioni di miliardi, per "
        "esempio 1000 o 1.000.000.");
    QCOMPARE(regolaLanci(), regola);
    QSet<QString> diversi;
    for (MotivoRifiuto motivo : motivi) {
        const QString messaggio = messaggioRifiuto(motivo);
        // The space is part of the check: each reason's sentence and the rule are joined by
        // exactly one.
        QVERIFY2(messaggio.endsWith(u' ' + regola), qPrintable(messaggio));
        // The limit is given in words; its sixteen digits, grouped as 9.007 and so on, must not
        // appear.
        QVERIFY2(!messaggio.contains(u"9.007"), qPrintable(messaggio));
        diversi.insert(messaggio);
    }
    // The set drops duplicates, so equal sizes mean that no two reasons share a message.
    QCOMPARE(diversi.size(), motivi.size());
    QCOMPARE(messaggioRifiuto(MotivoRifiuto::Vuoto),
             QStringLiteral("Non hai ancora scritto quanti lanci vuoi fare. ") + regola);
    QVERIFY(messaggioRifiuto(MotivoRifiuto::TroppoGrande).contains(u"troppo grande"));
    QVERIFY(messaggioRifiuto(MotivoRifiuto::TroppoLungo).contains(u"troppo lungo"));
    QVERIFY(messaggioRifiuto(MotivoRifiuto::Direzione).contains(u"l'ordine in cui si vedono"));
    // Compared whole and kept out of the list above, because this message does not end with the
    // common rule.
    QCOMPARE(messaggioRifiuto(MotivoRifiuto::Virgola),
             QStringLiteral("Il numero dei lanci è intero: scrivilo senza virgola, per esempio "
                            "1000 o 1.000."));
}

// Gives the tests a QCoreApplication without a window system; reading a text and composing its
// message need no screen.
QTEST_GUILESS_MAIN(TestLetturaLanci)
#include "letturalanci_tests.moc"
