// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/engine/letturalanci.h"

#include <QTest>

using namespace simulation;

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

const QLocale italiano(QLocale::Italian, QLocale::Italy);
const QLocale inglese(QLocale::English, QLocale::UnitedStates);
const QLocale francese(QLocale::French, QLocale::France);
const QLocale svizzero(QLocale::German, QLocale::Switzerland);
const QLocale spagnolo(QLocale::Spanish, QLocale::Spain);
const QLocale hindi(QLocale::Hindi, QLocale::India);
const QLocale arabo(QLocale::Arabic, QLocale::Egypt);

}  // namespace

void TestLetturaLanci::accettati_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<quint64>("lanci");

    QTest::newRow("one") << italiano << "1" << quint64(1);
    QTest::newRow("last traced") << italiano << "84" << quint64(84);
    QTest::newRow("blanks around") << italiano << " \t85\n " << quint64(85);
    QTest::newRow("no-break space around") << italiano
                                           << QStringLiteral(
                                                  "\u00A0"
                                                  "12"
                                                  "\u00A0")
                                           << quint64(12);
    QTest::newRow("a thousand, grouped") << italiano << "1.000" << quint64(1000);
    QTest::newRow("grouped million") << italiano << "10.000.000" << quint64(10000000);
    QTest::newRow("leading zeros") << italiano << "007" << quint64(7);
    QTest::newRow("plus sign") << italiano << "+5" << quint64(5);
    QTest::newRow("zero decimals") << italiano << "10,00" << quint64(10);
    QTest::newRow("2^53") << italiano << "9007199254740992" << quint64(9007199254740992);
    QTest::newRow("2^53 grouped") << italiano << "9.007.199.254.740.992"
                                  << quint64(9007199254740992);
    QTest::newRow("leading zeros before 2^53")
        << italiano << "0009007199254740992" << quint64(9007199254740992);
    QTest::newRow("en grouping") << inglese << "1,000,000" << quint64(1000000);
    QTest::newRow("en point zero") << inglese << "1.000" << quint64(1);
    QTest::newRow("fr narrow no-break space")
        << francese << QStringLiteral("1\u202F000") << quint64(1000);
    QTest::newRow("fr plain space") << francese << "1 000 000" << quint64(1000000);
    QTest::newRow("ch right quote") << svizzero << QStringLiteral("1\u2019000") << quint64(1000);
    QTest::newRow("ch apostrophe") << svizzero << "1'000" << quint64(1000);
    QTest::newRow("es four digits grouped") << spagnolo << "1.234" << quint64(1234);
    QTest::newRow("es four digits plain") << spagnolo << "1234" << quint64(1234);
    QTest::newRow("hi lakh") << hindi << "1,00,000" << quint64(100000);
    QTest::newRow("ar native digits")
        << arabo << QStringLiteral("\u0661\u0662\u0663") << quint64(123);
    QTest::newRow("ar native grouping")
        << arabo << QStringLiteral("\u0661\u066C\u0660\u0660\u0660") << quint64(1000);
    QTest::newRow("ar ascii digits") << arabo << "42" << quint64(42);
}

void TestLetturaLanci::accettati() {
    QFETCH(QLocale, locale);
    QFETCH(QString, testo);
    QFETCH(quint64, lanci);

    const LetturaLanci lettura = leggiNumeroLanci(testo, locale);
    QVERIFY2(lettura.accettata(), qPrintable(QString::number(int(*lettura.rifiuto))));
    QCOMPARE(lettura.lanci, lanci);
}

void TestLetturaLanci::rifiutati_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<MotivoRifiuto>("motivo");

    const auto nonNumero = MotivoRifiuto::NonUnNumero;
    QTest::newRow("empty") << italiano << "" << MotivoRifiuto::Vuoto;
    QTest::newRow("blanks only") << italiano << " \t " << MotivoRifiuto::Vuoto;
    QTest::newRow("no-break space only")
        << italiano << QStringLiteral("\u00A0") << MotivoRifiuto::Vuoto;
    QTest::newRow("sign only, blanks around") << italiano << " + " << nonNumero;
    QTest::newRow("word") << italiano << "dieci" << nonNumero;
    QTest::newRow("digits then letters") << italiano << "12abc" << nonNumero;
    QTest::newRow("blank inside") << italiano << "1 000" << nonNumero;
    QTest::newRow("exponent") << italiano << "1e3" << nonNumero;
    QTest::newRow("exponent, locale's sign") << italiano << "1E3" << nonNumero;
    QTest::newRow("hex") << italiano << "0x10" << nonNumero;
    QTest::newRow("inf") << italiano << "inf" << nonNumero;
    QTest::newRow("infinity sign") << italiano << QStringLiteral("\u221E") << nonNumero;
    QTest::newRow("nan") << italiano << "nan" << nonNumero;
    QTest::newRow("sign alone") << italiano << "-" << nonNumero;
    QTest::newRow("two signs") << italiano << "+-5" << nonNumero;
    QTest::newRow("blank after sign") << italiano << "- 5" << nonNumero;
    QTest::newRow("point meant as decimal") << italiano << "10.5" << nonNumero;
    QTest::newRow("group of two") << italiano << "1.00" << nonNumero;
    QTest::newRow("groups of one") << italiano << "1.0.0" << nonNumero;
    QTest::newRow("two separators") << italiano << "1..000" << nonNumero;
    QTest::newRow("separator first") << italiano << ".000" << nonNumero;
    QTest::newRow("separator last") << italiano << "1." << nonNumero;
    QTest::newRow("comma alone at end") << italiano << "10," << nonNumero;
    QTest::newRow("grouping in decimals") << italiano << "1,000.000" << nonNumero;
    QTest::newRow("two decimal separators") << italiano << "1,0,0" << nonNumero;
    QTest::newRow("foreign digits") << italiano << QStringLiteral("\u0661\u0662") << nonNumero;
    QTest::newRow("fullwidth digits") << italiano << QStringLiteral("\uFF11\uFF12") << nonNumero;
    QTest::newRow("hi three-digit groups") << hindi << "100,000" << nonNumero;
    QTest::newRow("separator in a locale that rejects it") << [] {
        QLocale l = italiano;
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }() << "1.000" << nonNumero;

    QTest::newRow("fraction") << italiano << "10,5" << MotivoRifiuto::NonIntero;
    QTest::newRow("fraction just under 85") << italiano << "84,5" << MotivoRifiuto::NonIntero;
    QTest::newRow("fraction without whole part") << italiano << ",5" << MotivoRifiuto::NonIntero;
    QTest::newRow("tiny fraction")
        << italiano << "12345,0000000000000001" << MotivoRifiuto::NonIntero;
    QTest::newRow("negative fraction") << italiano << "-0,5" << MotivoRifiuto::NonIntero;
    QTest::newRow("en fraction") << inglese << "10.5" << MotivoRifiuto::NonIntero;

    QTest::newRow("zero") << italiano << "0" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("zeros") << italiano << "000,000" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("minus zero") << italiano << "-0" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("negative") << italiano << "-5" << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("negative, minus sign")
        << italiano << QStringLiteral("\u22125") << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("ar negative") << arabo << QStringLiteral("\u061C-\u0665")
                                 << MotivoRifiuto::MinoreDiUno;
    QTest::newRow("large negative")
        << italiano << "-99999999999999999999" << MotivoRifiuto::MinoreDiUno;

    QTest::newRow("2^53 + 1") << italiano << "9007199254740993" << MotivoRifiuto::TroppoGrande;
    QTest::newRow("17 digits") << italiano << "10000000000000000" << MotivoRifiuto::TroppoGrande;
    QTest::newRow("beyond 64 bits")
        << italiano << "18446744073709551617" << MotivoRifiuto::TroppoGrande;
    QTest::newRow("grouped, beyond a double")
        << italiano << "1" + QString(".000").repeated(110) << MotivoRifiuto::TroppoGrande;
    QTest::newRow("400 digits") << italiano << QString(400, u'9') << MotivoRifiuto::TroppoGrande;
}

void TestLetturaLanci::rifiutati() {
    QFETCH(QLocale, locale);
    QFETCH(QString, testo);
    QFETCH(MotivoRifiuto, motivo);

    const LetturaLanci lettura = leggiNumeroLanci(testo, locale);
    QVERIFY2(!lettura.accettata(), qPrintable(QString::number(lettura.lanci)));
    QCOMPARE(*lettura.rifiuto, motivo);
}

void TestLetturaLanci::localePredefinito() {
    // Without a locale the reading follows the program's default, not the system's.
    const QLocale prima;
    QLocale::setDefault(inglese);
    const LetturaLanci inInglese = leggiNumeroLanci(QStringLiteral("1.000"));
    QLocale::setDefault(italiano);
    const LetturaLanci inItaliano = leggiNumeroLanci(QStringLiteral("1.000"));
    const LetturaLanci frazione = leggiNumeroLanci(QStringLiteral("10,5"));
    QLocale::setDefault(prima);
    QCOMPARE(inInglese.lanci, quint64(1));
    QCOMPARE(inItaliano.lanci, quint64(1000));
    QCOMPARE(frazione.rifiuto, MotivoRifiuto::NonIntero);
}

void TestLetturaLanci::messaggi() {
    // Each says what is wrong in its own words, then what to type, with an example and the
    // largest number grouped.
    const QList<MotivoRifiuto> motivi = {MotivoRifiuto::Vuoto, MotivoRifiuto::NonUnNumero,
                                         MotivoRifiuto::NonIntero, MotivoRifiuto::MinoreDiUno,
                                         MotivoRifiuto::TroppoGrande};
    const QString regola = QStringLiteral(
        "Scrivi un numero intero di lanci da 1 a 9.007.199.254.740.992, per esempio 1000.");
    QCOMPARE(regolaLanci(), regola);
    QSet<QString> diversi;
    for (MotivoRifiuto motivo : motivi) {
        const QString messaggio = messaggioRifiuto(motivo);
        QVERIFY2(messaggio.endsWith(u' ' + regola), qPrintable(messaggio));
        diversi.insert(messaggio);
    }
    QCOMPARE(diversi.size(), motivi.size());
    QCOMPARE(messaggioRifiuto(MotivoRifiuto::Vuoto),
             QStringLiteral("Non hai ancora scritto quanti lanci vuoi fare. ") + regola);
    QVERIFY(messaggioRifiuto(MotivoRifiuto::TroppoGrande).contains(u"troppo grande"));
}

QTEST_GUILESS_MAIN(TestLetturaLanci)
#include "letturalanci_tests.moc"
