// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed page as a PDF, read back by Poppler: one A4 sheet whose text holds every number
// of the table, and whose picture has both charts in black and greys only.

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/statistiche.h"
#include "screens/common/salvataggio.h"
#include "screens/simulation/paginastampa.h"
#include "tests/save_print/corsa.h"
#include "tests/save_print/parole.h"

using namespace engine;
using namespace simulation;
using namespace common;

// Makes runs with corsa's helpers, turns each Resoconto into a PDF in a shared temporary folder,
// and checks what Poppler's command-line tools read out of it. The private helpers are the path:
// pdf() writes the file and gives its name, then testo() returns its words and figura() its
// picture. Text checks match regular expressions against whole lines, while picture checks sample
// or count grey shades at spots given in page coordinates. The layout values kImpaginazione and
// pianoDelGrafico() tell the tests where a plot lies, so positions follow the page's own layout.
Q_DECLARE_METATYPE(simulation::Resoconto)

namespace {

// One pixel for each PDF point, so the A4 sheet comes out 595 by 842. pixel() scales by the
// picture's real size and would follow another value, but the size asked in soloNeroEGrigi and the
// pixel counts in barreELinea hold for this one.
constexpr int kDpi = 72;

// A spot of the page, in its tenths of a millimetre, on a picture of it at kDpi.
QPoint pixel(const QImage& pagina, QPointF punto) {
    // The fractions are cut, not rounded: on a sheet 2970 tall and 842 pixels high, 120 falls at
    // 34.02 and gives row 34. A point on the far right or bottom edge itself would land one past
    // the last pixel.
    return QPoint(int(punto.x() / kLarghezzaPagina * pagina.width()),
                  int(punto.y() / kAltezzaPagina * pagina.height()));
}

int grigio(const QImage& pagina, QPointF punto) {
    return qGray(pagina.pixel(pixel(pagina, punto)));
}

// How many pixels of `parte` are of each shade, by steps of 16.
QMap<int, int> toni(const QImage& pagina, const QRect& parte) {
    // Only shades that occur get a key: 0 stands for greys 0 to 15, 13 for 208 to 223, 15 for 240
    // to 255. A caller can therefore ask for the exact list of keys to prove that no other shade
    // is there.
    QMap<int, int> conti;
    const QPoint a = pixel(pagina, parte.topLeft());
    // QRect's bottomRight() is the last point inside the rectangle, one less than left plus width.
    // That keeps a rectangle as wide as the page within the picture, and it is why the loops below
    // include both ends.
    const QPoint b = pixel(pagina, parte.bottomRight());
    for (int y = a.y(); y <= b.y(); ++y) {
        for (int x = a.x(); x <= b.x(); ++x) {
            conti[qGray(pagina.pixel(x, y)) / 16]++;
        }
    }
    return conti;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once for each
// row.
class TestPagina : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void unFoglioA4();
    void testiDellaPagina_data();
    void testiDellaPagina();
    void corsaLunga_data();
    void corsaLunga();
    void ogniParolaNeiMargini_data();
    void ogniParolaNeiMargini();
    void soloNeroEGrigi();
    void barreELinea();
    void laLeggeComeScarto();

  private:
    // The PDF of the run and what Poppler makes of it.
    QString pdf(const Resoconto& resoconto, const QString& nome);
    QString testo(const QString& pdf);
    QImage figura(const QString& pdf);

    // Shared by all the tests and removed with the object. File names come from the test or its
    // row, so a repeated name, such as the "complete" rows of two tests, overwrites the earlier
    // file.
    QTemporaryDir dir_;
};

void TestPagina::initTestCase() {
    QVERIFY(dir_.isValid());
    // Looked for before anything else: when initTestCase fails, Qt Test runs none of the tests, so
    // a missing tool gives this one message instead of a failure in each of them.
    for (const char* strumento : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(strumento)).isEmpty(),
                 "Poppler's tools (poppler-utils) are not installed");
    }
}

QString TestPagina::pdf(const Resoconto& resoconto, const QString& nome) {
    const QString percorso = dir_.filePath(nome + QStringLiteral(".pdf"));
    // A failed save gives a null string. QVERIFY cannot be used here, since it returns without a
    // value from the function it stands in.
    return salvaFile(percorso, pdfDelResoconto(resoconto)).riuscito() ? percorso : QString();
}

QString TestPagina::testo(const QString& pdf) {
    // "-layout" keeps words that stand side by side on the page on one line of text, which the
    // patterns for table rows depend on; the final "-" sends the text to standard output instead
    // of a file.
    return QString::fromUtf8(corsa::esegui(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

QImage TestPagina::figura(const QString& pdf) {
    const QString radice = dir_.filePath(QFileInfo(pdf).baseName());
    // "-singlefile" writes one page and adds no page number to the name, so the picture is exactly
    // the root plus ".png". An unreadable picture would come back as a null QImage.
    corsa::esegui(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, radice});
    return QImage(radice + QStringLiteral(".png"));
}

void TestPagina::unFoglioA4() {
    const QString file = pdf(corsa::corsaScriptata(1000).resoconto, QStringLiteral("a4"));
    const QString info = QString::fromUtf8(corsa::esegui(QStringLiteral("pdfinfo"), {file}));
    // The line end after the 1 matters: without it, 10 or 12 pages would match too.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Title:\\s+Due dadi: simulazione di 1\\.000 lanci"))),
             qPrintable(info));
}

void TestPagina::testiDellaPagina_data() {
    QTest::addColumn<quint64>("fatti");
    QTest::addColumn<FineCorsa>("fine");
    QTest::addColumn<int>("somma");
    // This column is a piece of a regular expression, not plain text: " +" stands for the run of
    // spaces "-layout" leaves between two texts on one line.
    QTest::addColumn<QString>("esito");
    QTest::newRow("complete") << quint64(123'456) << FineCorsa::Completa << 7
                              << "Numero di lanci: 123.456 +Simulazione completa";
    // Seven-digit counts, grouped in threes as the screen writes them.
    QTest::newRow("ten million") << quint64(10'000'000) << FineCorsa::Completa << 7
                                 << "Numero di lanci: 10.000.000 +Simulazione completa";
    // The throws asked for are not a column: the 10.000.000 expected here is what corsaTerminata
    // gives a stopped run. ogniParolaNeiMargini counts on the same figure for its axis.
    QTest::newRow("stopped") << quint64(98'765) << FineCorsa::Fermata << 11
                             << "Numero di lanci: 98.765 +Simulazione fermata dopo 98.765 "
                                "lanci su 10.000.000";
}

// Every number of the table in its row, in the order of the columns, and the other texts.
void TestPagina::testiDellaPagina() {
    QFETCH(quint64, fatti);
    QFETCH(FineCorsa, fine);
    QFETCH(int, somma);
    QFETCH(QString, esito);
    const corsa::Corsa c = corsa::corsaTerminata(fatti, somma, fine);
    const QString t = testo(pdf(c.resoconto, QTest::currentDataTag()));
    // Guards the run's own strings before they are used as patterns: a count such as 277778 has
    // six characters and no dot, while 1.666.667 has nine and must have dots.
    for (const QString& volte : c.volte) {
        QCOMPARE(volte.contains(u'.'), volte.size() > 6);
    }
    // QVERIFY2 returns only from the lambda, so after a failed pattern the test goes on to the
    // next. MultilineOption lets ^ and $ match at every line, which makes a pattern claim a whole
    // line of the page.
    const auto trova = [&t](const QString& modello) {
        QVERIFY2(
            QRegularExpression(modello, QRegularExpression::MultilineOption).match(t).hasMatch(),
            qPrintable(modello + QStringLiteral("\nnot in:\n") + t));
    };
    // The date is written out in the pattern, so the run must carry this fixed moment and not the
    // clock's.
    trova(QStringLiteral("^ *Due dadi +25 dicembre 2026, ore 17:58$"));
    trova(QStringLiteral("^ *Simulazione del lancio di due dadi$"));
    trova(QStringLiteral("^ *") + esito + QStringLiteral("$"));
    trova(QStringLiteral("^ *somma +volte +frequenza relativa +frazione +decimale$"));
    // The favourable cases over 36, rounded to seven decimals, for sums 2 to 12 in order. Sum 4 is
    // at index 2: 3/36 gives 0,0833333.
    const QStringList decimali{"0,0277778", "0,0555556", "0,0833333", "0,1111111",
                               "0,1388889", "0,1666667", "0,1388889", "0,1111111",
                               "0,0833333", "0,0555556", "0,0277778"};
    for (int s = 2; s <= 12; ++s) {
        const std::size_t i = std::size_t(s - 2);
        // The first arg() fills %1, then the call with two strings fills %2 and %3 together, and
        // the last two fill what remains. For sum 7 the row must end in 6/36 and 0,1666667.
        trova(QStringLiteral("^ *%1 +%2 +%3 +%4/36 +%5$")
                  .arg(s)
                  .arg(c.volte[i], c.frequenze[i])
                  .arg(casiFavorevoli(s))
                  .arg(decimali[qsizetype(i)]));
    }
    trova(QStringLiteral("^ *nella simulazione +in teoria$"));
    trova(QStringLiteral("^ *media +%1 +7$").arg(c.media));
    // The theoretical value is the square root of 35/6, the variance of the sum of two dice,
    // rounded to seven decimals.
    trova(QStringLiteral("^ *s\\.q\\.m\\. +%1 +2,4152295$").arg(c.sqm));
    trova(
        QStringLiteral("Legge dei grandi numeri: la frequenza relativa della somma %1").arg(somma));
    trova(QStringLiteral("probabilità teorica %1/36").arg(casiFavorevoli(somma)));
    trova(QStringLiteral("^ *Nome +Classe$"));
}

void TestPagina::corsaLunga_data() {
    QTest::addColumn<quint64>("fatti");
    QTest::addColumn<quint64>("chiesti");
    QTest::addColumn<FineCorsa>("fine");
    QTest::addColumn<QString>("titolo");
    // One entry for each line the header must take up, each a piece of a regular expression. Two
    // entries mean that the run's end must stand on a line of its own; one entry means it must
    // stay beside the throws.
    QTest::addColumn<QStringList>("righe");
    const quint64 bilione = 1'000'000'000'000;
    QTest::newRow("stopped at 168 billion")
        << quint64(168'947'613'696) << bilione << FineCorsa::Fermata
        << "Due dadi: simulazione fermata dopo 168.947.613.696 lanci"
        << QStringList{
               "Numero di lanci: 168.947.613.696 +Simulazione fermata dopo "
               "168.947.613.696 lanci su 1.000.000.000.000"};
    // Too long to stand beside the throws, the run's end goes on the line under them.
    QTest::newRow("stopped at 15 digits")
        << quint64(123'456'789'012'345) << 1000 * bilione << FineCorsa::Fermata
        << "Due dadi: simulazione fermata dopo 123.456.789.012.345 lanci"
        << QStringList{"Numero di lanci: 123.456.789.012.345",
                       "Simulazione fermata dopo 123.456.789.012.345 lanci su "
                       "1.000.000.000.000.000"};
    QTest::newRow("still going") << quint64(3'000'000'000) << bilione << FineCorsa::InCorso
                                 << "Due dadi: simulazione in corso, 3.000.000.000 lanci"
                                 << QStringList{
                                        "Numero di lanci: 3.000.000.000 +Simulazione in "
                                        "corso: 3.000.000.000 lanci su 1.000.000.000.000"};
    QTest::newRow("complete") << bilione << bilione << FineCorsa::Completa
                              << "Due dadi: simulazione di 1.000.000.000.000 lanci"
                              << QStringList{
                                     "Numero di lanci: 1.000.000.000.000 +Simulazione "
                                     "completa"};
    // One throw takes the singular "lancio" in both the title and the header.
    QTest::newRow("stopped after one")
        << quint64(1) << quint64(1'000'000) << FineCorsa::Fermata
        << "Due dadi: simulazione fermata dopo 1 lancio"
        << QStringList{"Numero di lanci: 1 +Simulazione fermata dopo 1 lancio su 1.000.000"};
}

// A run of up to 10^12 throws: the title and the header say the throws made and how it ended,
// every line whole, and the table's counts are grouped with dots.
void TestPagina::corsaLunga() {
    QFETCH(quint64, fatti);
    QFETCH(quint64, chiesti);
    QFETCH(FineCorsa, fine);
    QFETCH(QString, titolo);
    QFETCH(QStringList, righe);
    const Resoconto r = corsa::corsaSintetica(fatti, chiesti, fine).resoconto;
    QCOMPARE(titoloDelResoconto(r), titolo);
    const QString file = pdf(r, QTest::currentDataTag());
    const QString info = QString::fromUtf8(corsa::esegui(QStringLiteral("pdfinfo"), {file}));
    // The title is plain text full of dots, so it is escaped. The line end after it makes sure
    // that nothing follows.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") +
                                              QRegularExpression::escape(titolo) + u'\n')),
             qPrintable(info));
    const QString t = testo(file);
    // The header's lines one under another, each alone on its line.
    QString intestazione = QStringLiteral("^ *Simulazione del lancio di due dadi\\n");
    for (const QString& riga : righe) {
        intestazione += QStringLiteral(" *") + riga + QStringLiteral(" *\\n");
    }
    // Only blank space may stand between the last header line and this caption, so a line too
    // many, or a text broken over two lines, fails the match.
    intestazione += QStringLiteral("\\s*probabilità teorica");
    QVERIFY2(
        QRegularExpression(intestazione, QRegularExpression::MultilineOption).match(t).hasMatch(),
        qPrintable(intestazione + QStringLiteral("\nnot in:\n") + t.left(1200)));
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const IstogrammaSomme somme = r.risultati.conteggi.somme();
    // The counts are indexed by the sum itself, from 2 to 12, unlike the strings in
    // testiDellaPagina, which start at index 0 for sum 2.
    for (int s = 2; s <= 12; ++s) {
        const QString volte = testoConteggioLeggibile(somme[std::size_t(s)], italiano);
        // Dots start at a million: 999999 is written without them, 1.000.000 with them.
        QCOMPARE(volte.contains(u'.'), somme[std::size_t(s)] >= 1'000'000);
        const QString riga =
            QStringLiteral("^ *%1 +%2 +").arg(s).arg(QRegularExpression::escape(volte));
        QVERIFY2(QRegularExpression(riga, QRegularExpression::MultilineOption).match(t).hasMatch(),
                 qPrintable(riga + QStringLiteral("\nnot in:\n") + t));
    }
}

void TestPagina::ogniParolaNeiMargini_data() {
    QTest::addColumn<Resoconto>("resoconto");
    QTest::addColumn<QString>("ultima");  // the last label of the throws axis
    QTest::newRow("1000") << corsa::corsaScriptata(1000).resoconto << "1.000";
    QTest::newRow("5000, sum 6") << corsa::corsaScriptata(5000, 6).resoconto << "1.000";
    // The axis reaches as far as the throws asked for, not those made: stopped at 98 765, the run
    // still needs the label of ten million.
    QTest::newRow("stopped at 98 765")
        << corsa::corsaTerminata(98'765, 11, FineCorsa::Fermata).resoconto << "10.000.000";
    QTest::newRow("ten million")
        << corsa::corsaSintetica(10'000'000, 10'000'000, FineCorsa::Completa).resoconto
        << "10.000.000";
    QTest::newRow("stopped at 168 billion")
        << corsa::corsaSintetica(168'947'613'696, 1'000'000'000'000, FineCorsa::Fermata, 12)
               .resoconto
        << "1.000.000.000.000";
    QTest::newRow("stopped at 15 digits")
        << corsa::corsaSintetica(123'456'789'012'345, 1'000'000'000'000'000, FineCorsa::Fermata)
               .resoconto
        << "1.000.000.000.000.000";
    // 2^53 throws, a little over 9 × 10^15, so the last whole decade on the axis is 10^15.
    QTest::newRow("the most a pupil may ask")
        << corsa::corsaSintetica(9'007'199'254'740'992, 9'007'199'254'740'992, FineCorsa::Completa)
               .resoconto
        << "1.000.000.000.000.000";
    // The label looked for is 10^12, one decade below the run's 10^13 throws. The test asks only
    // that this label is there, not that no later one follows it.
    QTest::newRow("ten thousand billion")
        << corsa::corsaSintetica(10'000'000'000'000, 10'000'000'000'000, FineCorsa::Completa)
               .resoconto
        << "1.000.000.000.000";
    // As the chart's gap view draws it: the gap's own scale at the left.
    const auto scarto = [](Resoconto r) {
        r.scarto = true;
        return r;
    };
    QTest::newRow("1000, the gap") << scarto(corsa::corsaScriptata(1000).resoconto) << "1.000";
    QTest::newRow("10^12, the gap")
        << scarto(corsa::corsaSintetica(1'000'000'000'000, 1'000'000'000'000, FineCorsa::Completa)
                      .resoconto)
        << "1.000.000.000.000";
    QTest::newRow("stopped at 168 billion, the gap")
        << scarto(corsa::corsaSintetica(168'947'613'696, 1'000'000'000'000, FineCorsa::Fermata, 12)
                      .resoconto)
        << "1.000.000.000.000";
}

// Every word of the page, the labels of both charts' scales too, inside the margins and clear
// of every other; the throws axis labelled up to the last decade it shows.
void TestPagina::ogniParolaNeiMargini() {
    QFETCH(Resoconto, resoconto);
    QFETCH(QString, ultima);
    const std::vector<parole::Parola> tutte =
        parole::paroleDelPdf(pdf(resoconto, QStringLiteral("margini")));
    parole::verificaParole(tutte);
    // The same path pdf() has just written. Each row overwrites it, so the words and the ink both
    // belong to the current row.
    const QString file = dir_.filePath(QStringLiteral("margini.pdf"));
    parole::verificaInchiostro(file, tutte);
    const QRectF legge = pianoDelGrafico(kImpaginazione.legge);
    // The place matters as much as the text: with 1000 throws, "1.000" is also in the header. Only
    // a word below the lower plot and still inside its block counts as an axis label.
    const auto sottoLaLegge = [&](const parole::Parola& p) {
        return p.testo == ultima && p.dove.top() > legge.bottom() &&
               p.dove.bottom() < kImpaginazione.legge.bottom();
    };
    QVERIFY2(std::any_of(tutte.begin(), tutte.end(), sottoLaLegge), qPrintable(ultima));
}

// When the chart shows the gap, the page's lower plot is the gap against the band on the gap's
// scale, zero in its middle; the frequency's plot otherwise.
void TestPagina::laLeggeComeScarto() {
    Resoconto r = corsa::corsaScriptata(1000).resoconto;
    const QString frequenza = testo(pdf(r, QStringLiteral("frequenza")));
    // The same run is printed again with only this flag changed, so whatever differs between the
    // two texts comes from the flag.
    r.scarto = true;
    const QString scarto = testo(pdf(r, QStringLiteral("scarto")));
    QVERIFY2(scarto.contains(QStringLiteral("Legge dei grandi numeri: lo scarto tra frequenza e "
                                            "probabilità della somma 7")),
             qPrintable(scarto));
    QVERIFY(scarto.contains(QStringLiteral("scarto 0: la probabilità teorica")));
    QVERIFY(!scarto.contains(QStringLiteral("la frequenza relativa della somma 7")));
    QVERIFY(frequenza.contains(QStringLiteral("la frequenza relativa della somma 7")));
    QVERIFY(!frequenza.contains(QStringLiteral("scarto 0")));
    // The gap's labels: zero, and a tenth and a hundredth either side, over 1000 throws.
    const std::vector<parole::Parola> tutte =
        parole::paroleDelPdf(dir_.filePath(QStringLiteral("scarto.pdf")));
    const QRectF legge = pianoDelGrafico(kImpaginazione.legge);
    QStringList aSinistra;
    for (const parole::Parola& p : tutte) {
        // Keeps the words that lie wholly to the left of the plot. The 30 tenths of a millimetre
        // above and below let in labels level with the plot's ends, which reach a little past its
        // edges.
        if (p.dove.right() < legge.left() && p.dove.top() > legge.top() - 30 &&
            p.dove.bottom() < legge.bottom() + 30) {
            aSinistra << p.testo;
        }
    }
    for (const char* etichetta : {"0", "+0,1", "-0,1", "+0,01", "-0,01", "+1", "-1"}) {
        // The list is searched for whole words, so "0" is not satisfied by the 0 in "+0,1".
        QVERIFY2(aSinistra.contains(QString::fromUtf8(etichetta)),
                 qPrintable(etichetta + QStringLiteral(" not in ") + aSinistra.join(u' ')));
    }
}

// A black-and-white printer keeps every shade: no colour anywhere, and the margins blank.
void TestPagina::soloNeroEGrigi() {
    const QImage pagina =
        figura(pdf(corsa::corsaScriptata(5000).resoconto, QStringLiteral("grigi")));
    QCOMPARE(pagina.size(), QSize(595, 842));
    for (int y = 0; y < pagina.height(); ++y) {
        for (int x = 0; x < pagina.width(); ++x) {
            const QRgb p = pagina.pixel(x, y);
            // Exact equality, with no tolerance: even the softened edge of a letter or line must
            // be a pure grey.
            QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p),
                     qPrintable(QStringLiteral("colour at %1, %2").arg(x).arg(y)));
        }
    }
    // The strip is the top 12 mm across the full width. Key 15 alone means that every pixel in it
    // is 240 or lighter.
    const QMap<int, int> margine = toni(pagina, QRect(0, 0, kLarghezzaPagina, 120));
    QCOMPARE(margine.keys(), QList<int>{15});
}

// The bars: the chosen sum's darker than the rest, the theory marked on each; under them the
// line over its light band.
void TestPagina::barreELinea() {
    const int scelta = 6;
    const Resoconto r = corsa::corsaScriptata(5000, scelta).resoconto;
    const QImage pagina = figura(pdf(r, QStringLiteral("grafici")));
    const QRectF barre = pianoDelGrafico(kImpaginazione.barre);
    // Eleven equal slices, one for each sum. The middle of slice s is at s - 1.5 widths: 0.5 for
    // sum 2, 4.5 for sum 6, 10.5 for sum 12.
    const double fetta = barre.width() / 11;
    for (int s = 2; s <= 12; ++s) {
        // Four hundredths of the height above the base is low enough to fall inside the short bars
        // of 2 and 12 as well.
        const QPointF fondo(barre.left() + (s - 1.5) * fetta,
                            barre.bottom() - 0.04 * barre.height());
        const int g = grigio(pagina, fondo);
        // The two ranges do not meet, and white paper, at 255, is outside both, so a missing bar
        // fails just as a wrongly shaded one does.
        if (s == scelta) {
            QVERIFY2(g < 100, qPrintable(QString::number(g)));
        } else {
            QVERIFY2(g > 130 && g < 200, qPrintable(QStringLiteral("sum %1: %2").arg(s).arg(g)));
        }
    }
    const QMap<int, int> linea = toni(pagina, pianoDelGrafico(kImpaginazione.legge).toRect());
    // value() gives 0 for a shade that never occurs, so a missing line or band fails here too. Key
    // 0 is near black, key 13 the light grey from 208 to 223.
    QVERIFY2(linea.value(0) > 50, "no black line");
    QVERIFY2(linea.value(13) > 500, "no light band");
}

// Supplies main() and the application object, which Qt needs before fonts can be used to draw the
// pages.
QTEST_MAIN(TestPagina)
#include "pagina_tests.moc"
