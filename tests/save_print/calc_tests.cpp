// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file for the spreadsheet read back by LibreOffice Calc itself, as a spreadsheet set to
// Italian opens it: every cell must hold the number the simulation screen shows, as a number.

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "screens/common/salvataggio.h"
#include "screens/simulation/conservacorsa.h"
#include "tests/save_print/calc.h"
#include "tests/save_print/corsa.h"

using namespace engine;
using namespace simulation;
using namespace common;

using calc::Cella;
using calc::Foglio;

namespace {

// Reads a text of the simulation screen, written in Italian notation, back into a number. A text
// that is no number gives a warning and 0, so the comparison fails against any cell holding
// another value.
double numero(const QString& testo) {
    return calc::numeroItaliano(testo);
}

}  // namespace

class TestCalc : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void risultatiLetti_data();
    void risultatiLetti();
    void campiQuotati();

  private:
    // The file as Calc reads it, with the Italian import options, turned into a flat spreadsheet.
    Foglio leggiConCalc(const QByteArray& csv, const QString& nome);

    // Holds each CSV, the spreadsheet Calc writes beside it and Calc's own profile, so every call
    // needs a file name of its own.
    QTemporaryDir dir_;
};

void TestCalc::initTestCase() {
    // A failure here keeps QtTest from running the other tests, which would otherwise only see
    // empty sheets.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(),
             "LibreOffice (libreoffice-calc-nogui) is not installed");
    QVERIFY(dir_.isValid());
}

// A failed save gives an empty sheet, as a failed conversion does; the size checks in the tests
// catch both before a cell is read.
Foglio TestCalc::leggiConCalc(const QByteArray& csv, const QString& nome) {
    const QString percorso = dir_.filePath(nome + QStringLiteral(".csv"));
    return salvaFile(percorso, csv).riuscito() ? calc::leggiConCalc(percorso) : Foglio();
}

void TestCalc::risultatiLetti_data() {
    QTest::addColumn<quint64>("fatti");
    QTest::addColumn<FineCorsa>("fine");
    QTest::addColumn<int>("somma");
    QTest::addColumn<QString>("esito");
    QTest::newRow("complete") << quint64(123'456) << FineCorsa::Completa << 7
                              << "simulazione completa";
    // Only a run that isn't complete has its total set to 10000000 by corsaTerminata, which is
    // where the end of this sentence comes from.
    QTest::newRow("stopped") << quint64(98'765) << FineCorsa::Fermata << 2
                             << "simulazione fermata dopo 98765 lanci su 10000000";
}

void TestCalc::risultatiLetti() {
    QFETCH(quint64, fatti);
    QFETCH(FineCorsa, fine);
    QFETCH(int, somma);
    QFETCH(QString, esito);
    const corsa::Corsa c = corsa::corsaTerminata(fatti, somma, fine);
    const Foglio foglio = leggiConCalc(csvDelResoconto(c.resoconto), QTest::currentDataTag());
    // Must come before the cells are read, since at() on a missing row would abort the whole
    // suite.
    QVERIFY(foglio.size() > 30);

    // A failed check leaves only the lambda, so the test goes on to the next cell. The value
    // compared is the file's own, with a decimal point, and not the Italian text on show.
    const auto numeroIn = [&](int riga, int colonna, double atteso) {
        const Cella& cella = foglio.at(riga).at(colonna);
        QVERIFY2(cella.tipo == u"float", qPrintable(QStringLiteral("row %1, column %2: %3 «%4»")
                                                        .arg(riga + 1)
                                                        .arg(colonna + 1)
                                                        .arg(cella.tipo, cella.testo)));
        QCOMPARE(cella.valore.toDouble(), atteso);
    };
    const auto testoIn = [&](int riga, int colonna, const QString& atteso) {
        const Cella& cella = foglio.at(riga).at(colonna);
        QCOMPARE(cella.tipo, QStringLiteral("string"));
        QCOMPARE(cella.testo, atteso);
    };

    testoIn(0, 3, QStringLiteral("probabilità teorica (frazione)"));
    for (int s = 2; s <= 12; ++s) {
        // Row 0 has the headings, so sum 2 is on row 1 and sum 12 on row 11, while the arrays of
        // texts start with sum 2 at 0.
        const int riga = s - 1;
        const std::size_t i = std::size_t(s - 2);
        QCOMPARE(foglio.at(riga).size(), 5);
        numeroIn(riga, 0, s);
        numeroIn(riga, 1, numero(c.volte[i]));
        numeroIn(riga, 2, numero(c.frequenze[i]));
        // The fraction has to stay text even though Calc is told to recognise dates.
        testoIn(riga, 3, QStringLiteral("%1/36").arg(casiFavorevoli(s)));
        // Seven decimals: for sum 7, 6/36 becomes 0.1666667.
        numeroIn(riga, 4, std::round(casiFavorevoli(s) / 36.0 * 1e7) / 1e7);
    }
    // A blank line in the file stays in the sheet as a row without cells, so the row numbers below
    // count it.
    QVERIFY(foglio.at(12).isEmpty());
    testoIn(14, 0, QStringLiteral("media"));
    numeroIn(14, 1, numero(c.media));
    numeroIn(14, 2, 7);
    testoIn(15, 0, QStringLiteral("s.q.m."));
    numeroIn(15, 1, numero(c.sqm));
    numeroIn(15, 2, 2.4152295);

    const std::vector<quint64> punti = lanciDeiPuntiDiControllo(fatti);
    testoIn(17, 1, QStringLiteral("volte della somma %1").arg(somma));
    for (std::size_t k = 0; k < punti.size(); ++k) {
        const int riga = 18 + int(k);
        // Counted from the scripted throws, independently of the engine: for 100 throws and sum 7,
        // two rounds of 40 with 7 each and 3 in the first 20 make 17.
        const quint64 volte = corsa::volteDellaSomma(corsa::lanciDiProva(), punti[k], somma);
        numeroIn(riga, 0, double(punti[k]));
        numeroIn(riga, 1, double(volte));
        // volte / k to 5 decimals, half up, in integers.
        numeroIn(riga, 2, double((volte * 200'000 + punti[k]) / (2 * punti[k])) / 1e5);
    }
    // Skips one row after the checkpoints: with 20 of them on rows 18 to 37, the closing lines
    // start at row 39.
    const int coda = 18 + int(punti.size()) + 1;
    testoIn(coda, 0, QStringLiteral("numero di lanci"));
    numeroIn(coda, 1, double(c.resoconto.risultati.lanciTotali));
    numeroIn(coda + 1, 1, double(fatti));
    QCOMPARE(foglio.at(coda + 2).at(1).tipo, QStringLiteral("date"));
    QCOMPARE(foglio.at(coda + 2).at(1).valore, QStringLiteral("2026-12-25"));
    QCOMPARE(foglio.at(coda + 3).at(1).tipo, QStringLiteral("time"));
    QCOMPARE(foglio.at(coda + 3).at(1).valore, QStringLiteral("PT17H58M03S"));
    testoIn(coda + 4, 1, esito);
    // The outcome is the last line, so nothing may follow it.
    QCOMPARE(foglio.size(), coda + 5);
}

// Fields with the separator, quotes and line ends come back whole, each in its own cell.
void TestCalc::campiQuotati() {
    const QStringList campi{QStringLiteral("a;b"), QStringLiteral("il \"sette\""),
                            QStringLiteral("due\r\nrighe"), QStringLiteral("però")};
    const Foglio foglio =
        leggiConCalc(testoCsv({campi, {QStringLiteral("fine")}}), QStringLiteral("quotati"));
    // Two rows show that the line end inside the quoted field did not start a new record.
    QCOMPARE(foglio.size(), 2);
    QCOMPARE(foglio[0].size(), campi.size());
    for (qsizetype i = 0; i < campi.size(); ++i) {
        QCOMPARE(foglio[0][i].tipo, QStringLiteral("string"));
    }
    QCOMPARE(foglio[0][0].testo, campi[0]);
    QCOMPARE(foglio[0][1].testo, campi[1]);
    // Calc splits the field into paragraphs, which calc::celle joins with a bare line feed, so the
    // carriage return is gone.
    QCOMPARE(foglio[0][2].testo, QStringLiteral("due\nrighe"));
    QCOMPARE(foglio[0][3].testo, campi[3]);
    QCOMPARE(foglio[1][0].testo, QStringLiteral("fine"));
}

QTEST_GUILESS_MAIN(TestCalc)
#include "calc_tests.moc"
