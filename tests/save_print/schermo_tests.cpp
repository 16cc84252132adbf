// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "SALVA" and "STAMPA" on the chart window of a scripted run on the simulation screen: buttons
// like COPIA's, last in the focus order; the spreadsheet file read back by Calc holds the numbers
// the screen shows, cell by cell; the picture is twice the chart on white; the page holds the
// screen's numbers; a folder that takes no file gives a warning and leaves nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "screens/simulation/grafico.h"
#include "tests/save_print/calc.h"
#include "tests/save_print/cartelle.h"
#include "tests/save_print/corsa.h"
#include "tests/simulation_screen/schermo.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"

using host::ScreenId;

namespace {

using cartelle::letto;
using cartelle::visibile;

}  // namespace

// Drives the chart window with simulated clicks and keys, saves a run as a spreadsheet file, a
// picture or a page, and compares the result with what the screen shows. The saving tests call
// corsa() to finish a run and open the chart, then salvaCome() to type a path into the file
// dialog, and then poll for the file or the warning. That order matters, because salvaCome() looks
// for its button inside the chart window. dir_ gives each test its own folder, and piantate_ holds
// the paths cleanup() must release before that folder goes.
class TestSalvaDalloSchermo : public QObject, public schermo::Banco {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pulsantiComeCopia();
    void csvComeLoSchermo_data();
    void csvComeLoSchermo();
    void immagineDoppia();
    void paginaComeLoSchermo();
    void cartellaCheNonPrende();

  private:
    toolkit::ScreenWindow* apriGrafico();
    // The chart window must already exist, since its pointer is used unchecked; a name that no
    // button carries gives null.
    QWidget* pulsanteGrafico(const char* nome) const {
        return host()
            .window(ScreenId::Grafico)
            ->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    }
    // A scripted run of n throws, the chart open on `somma`.
    void corsa(const QString& n, int somma);
    // "SALVA", a name typed with its suffix, and Enter.
    void salvaCome(const QString& percorso);

    std::unique_ptr<QTemporaryDir> dir_;
    // Filled by the test that protects a folder and emptied by cleanup(), so no path carries over
    // to the next test.
    QStringList piantate_;
};

void TestSalvaDalloSchermo::initTestCase() {
    toolkit::installFontStandIns();
}

void TestSalvaDalloSchermo::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    prepara();
    // Before "::" only namespaces and types are looked up, so corsa here is the namespace and not
    // the member function.
    usaLanci(corsa::lanciDiProva());
}

// Runs after a failed test too. The protected folders are released while they still exist, and
// only then does resetting dir_ delete the whole temporary folder.
void TestSalvaDalloSchermo::cleanup() {
    smonta();
    cartelle::libera(piantate_);
    piantate_.clear();
    dir_.reset();
}

// Gives null both when no window appears and when it is not exposed in time, so callers need a
// single check.
toolkit::ScreenWindow* TestSalvaDalloSchermo::apriGrafico() {
    premi("Command4");
    toolkit::ScreenWindow* w = host().window(ScreenId::Grafico);
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

// Waits for the run to end before opening the chart, so the boxes read later hold final figures.
// `n` is text as typed, dots included, and `somma` is the sum that the saved file is later
// expected to name.
void TestSalvaDalloSchermo::corsa(const QString& n, int somma) {
    apri();
    esegui(n);
    attendiFine();
    QVERIFY(apriGrafico());
    toolkit::FrequencyChart* chart = toolkit::asFrequencyChart(
        host().window(ScreenId::Grafico)->findChild<QWidget*>(QStringLiteral("grafico")));
    QVERIFY(chart);
    chart->choose(somma);
}

// The suffix of `percorso` is all that differs between the csv, png and pdf tests. Returns once
// the dialog is gone; callers still poll for the file.
void TestSalvaDalloSchermo::salvaCome(const QString& percorso) {
    QTest::mouseClick(pulsanteGrafico("salva"), Qt::LeftButton);
    QFileDialog* d = nullptr;
    // The assignment sits inside the macro so that it is repeated at each poll; `d` stays null
    // until a visible QFileDialog is found.
    QTRY_VERIFY((d = qobject_cast<QFileDialog*>(visibile(QStringLiteral("salva")))));
    // This is the object name of the line edit in Qt's own file dialog; a native dialog would have
    // no such child.
    auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nome);
    nome->setText(percorso);
    QTest::keyClick(nome, Qt::Key_Return);
    QTRY_VERIFY(!visibile(QStringLiteral("salva")));
}

// Beside COPIA and CHIUDI, as large, in their face and colour, none over another or the chart;
// Tab from CHIUDI reaches SALVA and then STAMPA.
void TestSalvaDalloSchermo::pulsantiComeCopia() {
    apri();
    toolkit::ScreenWindow* finestra = apriGrafico();
    QVERIFY(finestra);
    QWidget* copia = pulsanteGrafico("copia");
    // Starts with the chart and the three older buttons. Each new button is added after its
    // checks, so STAMPA is also tested against SALVA.
    QList<QRect> occupati{finestra->findChild<QWidget*>(QStringLiteral("grafico"))->geometry()};
    for (const char* nome : {"cancella", "copia", "chiudi"}) {
        occupati << pulsanteGrafico(nome)->geometry();
    }
    for (const auto& [nome, testo] : {std::pair{"salva", "SALVA"}, std::pair{"stampa", "STAMPA"}}) {
        auto* b = qobject_cast<QAbstractButton*>(pulsanteGrafico(nome));
        QVERIFY(b);
        QCOMPARE(b->text(), QString::fromLatin1(testo));
        QCOMPARE(b->size(), copia->size());
        QCOMPARE(b->y(), copia->y());
        QCOMPARE(b->font(), copia->font());
        QCOMPARE(b->palette().color(QPalette::Button), copia->palette().color(QPalette::Button));
        // Compares a painted pixel as well, since a style can draw something other than the
        // palette's colour.
        QCOMPARE(b->grab().toImage().pixelColor(4, 4), copia->grab().toImage().pixelColor(4, 4));
        QVERIFY(finestra->rect().contains(b->geometry()));
        for (const QRect& altro : std::as_const(occupati)) {
            QVERIFY(!altro.intersects(b->geometry()));
        }
        occupati << b->geometry();
    }
    // From left to right the order is SALVA, STAMPA, COPIA, although in the Tab order the two new
    // buttons follow CHIUDI.
    QVERIFY(pulsanteGrafico("salva")->x() < pulsanteGrafico("stampa")->x());
    QVERIFY(pulsanteGrafico("stampa")->x() < copia->x());
    pulsanteGrafico("chiudi")->setFocus();
    // The keys below go to whichever widget has the focus, so the focus must have arrived first.
    QTRY_COMPARE(QApplication::focusWidget(), pulsanteGrafico("chiudi"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pulsanteGrafico("salva"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pulsanteGrafico("stampa"));
}

void TestSalvaDalloSchermo::csvComeLoSchermo_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("somma");
    QTest::newRow("84 throws, traced") << "84" << 7;
    QTest::newRow("123.456 throws in workers") << "123.456" << 9;
}

// Every result box of the screen, the mean and the deviation, in Calc's cells as numbers.
void TestSalvaDalloSchermo::csvComeLoSchermo() {
    QFETCH(QString, n);
    QFETCH(int, somma);
    corsa(n, somma);
    const QStringList scatole = risultati();
    // Two boxes for each of the 11 sums from 2 to 12, then the mean at 22 and the deviation at 23.
    QCOMPARE(scatole.size(), 24);
    const QString percorso = dir_->filePath(QStringLiteral("risultati.csv"));
    salvaCome(percorso);
    // The file must open with the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding.
    QTRY_VERIFY(letto(percorso).startsWith("\xEF\xBB\xBF"));
    const calc::Foglio foglio = calc::leggiConCalc(percorso);
    // At least 21 rows keep the fixed row 17 and the rows counted back from the end within range.
    QVERIFY(foglio.size() > 20);
    const auto numero = [&](int riga, int colonna, const QString& mostrato) {
        const calc::Cella& cella = foglio.at(riga).at(colonna);
        // The type "float" shows that Calc took the cell as a number; text that merely looks like
        // one would fail here.
        QCOMPARE(cella.tipo, QStringLiteral("float"));
        QCOMPARE(cella.valore.toDouble(), calc::numeroItaliano(mostrato));
    };
    // Row 0 is left out, so sum s is on row s - 1. For s = 7 that is row 6, with boxes 10 and 11.
    for (int s = 2; s <= 12; ++s) {
        numero(s - 1, 0, QString::number(s));
        numero(s - 1, 1, scatole[2 * (s - 2)]);
        numero(s - 1, 2, scatole[2 * (s - 2) + 1]);
    }
    numero(14, 1, scatole[22]);
    numero(15, 1, scatole[23]);
    QCOMPARE(foglio.at(17).at(1).testo, QStringLiteral("volte della somma %1").arg(somma));
    // The closing rows are counted from the end: the last holds the outcome, two above it the
    // date, four above it the number of throws.
    const int ultima = int(foglio.size()) - 1;
    QCOMPARE(foglio.at(ultima).at(1).testo, QStringLiteral("simulazione completa"));
    QCOMPARE(foglio.at(ultima - 4).at(1).valore.toDouble(), calc::numeroItaliano(n));
    QCOMPARE(foglio.at(ultima - 2).at(1).valore, QDate::currentDate().toString(Qt::ISODate));
}

// Both plots on white under their title, twice the chart's pixels each way.
void TestSalvaDalloSchermo::immagineDoppia() {
    corsa(QStringLiteral("5000"), 7);
    auto* vista = host().window(ScreenId::Grafico)->findChild<QWidget*>(QStringLiteral("grafico"));
    // The size at scale 1 is the yardstick; the saved picture must be exactly double in both
    // directions.
    const QSize unaVolta = toolkit::asFrequencyChart(vista)->printable(1.0).size();
    QVERIFY(unaVolta.width() >= vista->width());
    const QString percorso = dir_->filePath(QStringLiteral("grafici.png"));
    salvaCome(percorso);
    QTRY_VERIFY(letto(percorso).startsWith("\x89PNG"));
    const QImage png(percorso);
    QCOMPARE(png.size(), 2 * unaVolta);
    for (const QPoint angolo :
         {QPoint(0, 0), QPoint(png.width() - 1, 0), QPoint(0, png.height() - 1),
          QPoint(png.width() - 1, png.height() - 1)}) {
        QCOMPARE(png.pixelColor(angolo), QColor(Qt::white));
    }
    qint64 bianchi = 0;
    // Samples every second pixel of every second row, about a quarter of the picture, so `bianchi
    // * 4` estimates all the white pixels. In a 200 by 100 picture, more than 2500 of the 5000
    // samples must be pure white to pass half.
    for (int y = 0; y < png.height(); y += 2) {
        for (int x = 0; x < png.width(); x += 2) {
            bianchi += png.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    QVERIFY2(bianchi * 4 > qint64(png.width()) * png.height() / 2, "not on white");
    // The throws were typed as "5000", but the title stored in the PNG must group the thousands.
    QVERIFY2(png.text(QStringLiteral("Title")).contains(QStringLiteral("5.000 lanci")),
             qPrintable(png.text(QStringLiteral("Title"))));
}

void TestSalvaDalloSchermo::paginaComeLoSchermo() {
    corsa(QStringLiteral("12.345"), 4);
    const QStringList scatole = risultati();
    const QString percorso = dir_->filePath(QStringLiteral("pagina.pdf"));
    salvaCome(percorso);
    QTRY_VERIFY(letto(percorso).startsWith("%PDF"));
    // "-layout" keeps the columns of a row on one line, which the patterns below rely on, and the
    // final "-" sends the text to standard output.
    const QString testo = QString::fromUtf8(corsa::esegui(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")}));
    for (int s = 2; s <= 12; ++s) {
        // Each arg() call fills the lowest markers left, so the calls must follow the order of the
        // columns. The multiline option lets ^ match at the start of each row.
        const QRegularExpression riga(QStringLiteral("^ *%1 +%2 +%3 +%4/36 ")
                                          .arg(s)
                                          .arg(scatole[2 * (s - 2)], scatole[2 * (s - 2) + 1])
                                          .arg(simulation::casiFavorevoli(s)),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(riga.match(testo).hasMatch(), qPrintable(riga.pattern() + u'\n' + testo));
    }
    QVERIFY(QRegularExpression(QStringLiteral("media +%1 +7\\n").arg(scatole[22]))
                .match(testo)
                .hasMatch());
    QVERIFY(testo.contains(QStringLiteral("Numero di lanci: 12.345")));
    QVERIFY(testo.contains(QStringLiteral("la frequenza relativa della somma 4")));
}

// A warning in Italian over the chart, and no file, not even a temporary one.
void TestSalvaDalloSchermo::cartellaCheNonPrende() {
    corsa(QStringLiteral("1000"), 7);
    const QString protetta = dir_->filePath(QStringLiteral("protetta"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("protetta")));
    // Listed before it is protected, so cleanup() releases it even if a check below ends the test
    // early.
    piantate_ << protetta;
    QVERIFY(cartelle::proteggi(protetta));
    salvaCome(protetta + QStringLiteral("/risultati.csv"));
    QMessageBox* avviso = nullptr;
    QTRY_VERIFY((avviso = qobject_cast<QMessageBox*>(visibile(QStringLiteral("salvataggio")))));
    QCOMPARE(avviso->parentWidget(), host().window(ScreenId::Grafico));
    QVERIFY2(
        avviso->text().startsWith(QStringLiteral("Il file «risultati.csv» non è stato salvato: "
                                                 "nella cartella")),
        qPrintable(avviso->text()));
    // Hidden entries count, so a leftover dot file is caught too; "." and ".." are excluded
    // because they would keep the list from being empty.
    QVERIFY(
        QDir(protetta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // Closes the warning so that it is not still open when cleanup() takes the screen down.
    avviso->accept();
    QTRY_VERIFY(!visibile(QStringLiteral("salvataggio")));
}

QTEST_MAIN(TestSalvaDalloSchermo)
#include "schermo_tests.moc"
