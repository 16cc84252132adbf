// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help as a table, as the box shows it on Windows: each option a row, its description whole
// however Qt wrapped it, the rest as paragraphs, and every text escaped.

#include <QCommandLineParser>
#include <QtTest>

#include "app/commandline.h"

// Feeds help texts to app::helpAsTable and looks for expected pieces in the HTML it returns. One
// text comes from a real QCommandLineParser, so the wrapping is Qt's own; the other two are
// written by hand. Besides the pieces, the rows and the table tags are counted, which catches
// output that the pieces alone would let through.
class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void helpAsTable_data();
    void helpAsTable();
};

void TestCommandLine::helpAsTable_data() {
    QTest::addColumn<QString>("help");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("rows");

    // The shape Qt's own parser gives, a long description wrapped under itself.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Due dadi: una lezione di probabilità."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Mostra questo aiuto ed esce.")});
    parser.addOption(
        {QStringLiteral("adatta"),
         QStringLiteral("Ogni schermata riempie la sua finestra, ingrandita o ridotta: "
                        "per il proiettore e la LIM, anche quando è molto grande.")});
    const QString help = parser.helpText();
    // Makes sure the help really runs over several lines; otherwise the row would not put the
    // joining of wrapped text to the test.
    QVERIFY2(help.count(QLatin1Char('\n')) > 5, qPrintable(help));
    QTest::newRow("Qt's help")
        << help
        << QStringList{QStringLiteral("<p>Due dadi: una lezione di probabilità.</p>"),
                       QStringLiteral(
                           "<td style=\"white-space: pre\">-h, --help</td><td>Mostra questo aiuto "
                           "ed esce.</td>"),
                       QStringLiteral(
                           "<td style=\"white-space: pre\">--adatta</td><td>Ogni schermata "
                           "riempie la sua finestra, ingrandita o ridotta: per il proiettore e "
                           "la LIM, anche quando è molto grande.</td>")}
        << 2;
    // The option's own text holds a single space, "--n <numero>", and a wider gap sets off its
    // description. Both cells must have their angle brackets escaped.
    QTest::newRow("escaped") << QStringLiteral("Uso: a <b>\n  --n <numero>   se n < 3\n")
                             << QStringList{QStringLiteral("<p>Uso: a &lt;b&gt;</p>"),
                                            QStringLiteral("--n &lt;numero&gt;</td><td>se n "
                                                           "&lt; 3</td>")}
                             << 1;
    // With no option there must be no table at all, not an empty one.
    QTest::newRow("no options") << QStringLiteral("duedadi 1.0.0\n")
                                << QStringList{QStringLiteral("<p>duedadi 1.0.0</p>")} << 0;
}

void TestCommandLine::helpAsTable() {
    QFETCH(QString, help);
    QFETCH(QStringList, parts);
    QFETCH(int, rows);
    const QString html = app::helpAsTable(help);
    for (const QString& part : parts) {
        QVERIFY2(html.contains(part), qPrintable(html));
    }
    QCOMPARE(html.count(QStringLiteral("<tr>")), rows);
    // The tag is matched without its closing bracket, so attributes on it do not matter. Several
    // options still share one table.
    QCOMPARE(html.count(QStringLiteral("<table")), rows > 0 ? 1 : 0);
    QCOMPARE(html.count(QStringLiteral("<table")), html.count(QStringLiteral("</table>")));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "commandline_tests.moc"
