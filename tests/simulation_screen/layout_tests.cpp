// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen as it opens: the eleven rows by their rule, captions with every blank, the designed
// colours and the focus order, and n ready for typing.
#include <QFontMetrics>
#include <QLabel>

#include "tests/simulation_screen/schermo.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/widgets/screenwindow.h"

using namespace schermo;

namespace {

// Rounds to the nearest pixel, since widget positions are whole pixels and the tests compare them
// for equality: at 15 twips to the pixel, 1320 gives 88.
int px(int twips) {
    return int(std::lround(toolkit::pixelsFromTwips(twips)));
}

// The label of a row that a box's caption would be: the one left of the box at its height.
QLabel* etichettaA(const Banco& banco, int sinistraMassima, int alto) {
    // Keeps the leftmost of the labels at exactly this height that start before sinistraMassima. A
    // label one pixel too high or low is not found; with no match the result is null, so callers
    // check it first.
    QLabel* trovata = nullptr;
    for (QLabel* l : banco.finestra()->findChildren<QLabel*>()) {
        if (l->y() == alto && l->x() < sinistraMassima && (!trovata || l->x() < trovata->x())) {
            trovata = l;
        }
    }
    return trovata;
}

// The nearest label to the right of sinistra, or null. The comparison is strict, so a label
// starting at sinistra itself is skipped. Searching from the count box finds " volte", from the
// frequency box the theoretical probability.
QLabel* etichettaDopo(const Banco& banco, int sinistra, int alto) {
    QLabel* trovata = nullptr;
    for (QLabel* l : banco.finestra()->findChildren<QLabel*>()) {
        if (l->y() == alto && l->x() > sinistra && (!trovata || l->x() < trovata->x())) {
            trovata = l;
        }
    }
    return trovata;
}

}  // namespace

class LayoutTests : public QObject, public schermo::Banco {
    Q_OBJECT

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        prepara();
        // One scripted throw is enough here: focusOrderAfterARun, the one test that starts a run,
        // sets its own throws before it opens the screen.
        usaLanci({{1, 1}});
    }
    void cleanup() { smonta(); }

    // riga counts from 0, so the sum is riga + 2. Heights follow 1320 + 480 * riga, which gives
    // 3720 for riga 5. The probability is the number of ways out of 36, to seven decimals with a
    // comma: sum 4 has 3 ways, and 3/36 gives 0,0833333.
    void rowsFollowTheirRule_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("alto");
        QTest::addColumn<QString>("probabilita");
        QTest::newRow("2") << 0 << 1320 << "0,0277778";
        QTest::newRow("3") << 1 << 1800 << "0,0555556";
        QTest::newRow("4") << 2 << 2280 << "0,0833333";
        QTest::newRow("5") << 3 << 2760 << "0,1111111";
        QTest::newRow("6") << 4 << 3240 << "0,1388889";
        QTest::newRow("7") << 5 << 3720 << "0,1666667";
        QTest::newRow("8") << 6 << 4200 << "0,1388889";
        QTest::newRow("9") << 7 << 4680 << "0,1111111";
        QTest::newRow("10, first of the wider captions") << 8 << 5160 << "0,0833333";
        QTest::newRow("11") << 9 << 5640 << "0,0555556";
        QTest::newRow("12") << 10 << 6120 << "0,0277778";
    }

    // Each row: caption, count, " volte", frequency, probability, left to right at one height;
    // the caption names the row's sum and shows whole beside the count box that lies over it.
    void rowsFollowTheirRule() {
        QFETCH(int, riga);
        QFETCH(int, alto);
        QFETCH(QString, probabilita);
        apri();
        QLineEdit* conteggio = casella(nomeConteggio(riga));
        QLineEdit* frequenza = casella(nomeFrequenza(riga));
        QVERIFY(conteggio && frequenza);
        QCOMPARE(conteggio->y(), px(alto));
        QCOMPARE(frequenza->y(), px(alto));

        QLabel* didascalia = etichettaA(*this, conteggio->x(), px(alto));
        QVERIFY(didascalia);
        QCOMPARE(didascalia->text(), QStringLiteral("Il numero %1 è stato ottenuto").arg(riga + 2));
        // right() is the last pixel column inside the label, so label and box share at least one
        // column. The label may run under the box but its text may not, hence the width measured
        // below ends at the box's left edge.
        QVERIFY(didascalia->geometry().right() >= conteggio->x());
        const int spazioVisibile = conteggio->x() - didascalia->x();
        QVERIFY2(QFontMetrics(didascalia->font()).horizontalAdvance(didascalia->text()) <=
                     spazioVisibile,
                 "the caption runs under its count box");
        // childAt() returns the topmost child at a point, so just inside the box's corner it has
        // to be the box; a label raised above it would be returned instead.
        QCOMPARE(finestra()->childAt(conteggio->x() + 2, conteggio->y() + 2), conteggio);

        QLabel* volte = etichettaDopo(*this, conteggio->x(), px(alto));
        QVERIFY(volte);
        QCOMPARE(volte->text(), QStringLiteral(" volte"));
        QVERIFY(volte->x() < frequenza->x());
        QLabel* teorica = etichettaDopo(*this, frequenza->x(), px(alto));
        QVERIFY(teorica);
        QCOMPARE(teorica->text(), probabilita);
    }

    void captionsKeepEveryBlank_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("didascalia");
        QTest::newRow("two blanks after the comma")
            << "Label9(1)"
            << "La media teorica è 7,  lo s.q.m. teorico è 2,4152295";
        QTest::newRow("two leading blanks") << "Label8(2)"
                                            << "  teoriche";
        QTest::newRow("leading blank, last row") << "Label7(10)"
                                                 << " volte";
        QTest::newRow("accent") << "Label8(1)"
                                << "probabilità";
        QTest::newRow("no full stop") << "Label10"
                                      << "con s.q.m";
        QTest::newRow("the limit of the trace")
            << "Label3"
            << "I singoli risultati verranno visualizzati solo se le prove sono meno di 85";
    }

    void captionsKeepEveryBlank() {
        QFETCH(QString, nome);
        QFETCH(QString, didascalia);
        apri();
        auto* etichetta = controllo<QLabel>(nome);
        QVERIFY(etichetta);
        QCOMPARE(etichetta->text(), didascalia);
    }

    void coloursWhereDesigned_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<QColor>("colore");
        // Read from the running application's palette, so the rows for system-coloured controls
        // follow whatever palette is in force, while the designed colours are fixed values.
        const QColor sistema = QApplication::palette().color(QPalette::Base);
        QTest::newRow("window") << QString() << QPoint(760, 20) << QColor(255, 192, 192);
        QTest::newRow("button") << "Command1" << QPoint(4, 4) << QColor(255, 192, 192);
        QTest::newRow("label, system colour") << "Label5" << QPoint(140, 30) << sistema;
        QTest::newRow("n, white") << "n" << QPoint(60, 20) << QColor(255, 255, 255);
        QTest::newRow("Picture1, system colour") << "Picture1" << QPoint(150, 100) << sistema;
    }

    void coloursWhereDesigned() {
        QFETCH(QString, nome);
        QFETCH(QPoint, punto);
        QFETCH(QColor, colore);
        apri();
        QWidget* w = nome.isEmpty() ? finestra() : controllo(nome);
        QVERIFY(w);
        // The point is relative to the grabbed widget. grab() paints child widgets too and one
        // pixel is compared exactly, so each point has to fall clear of frames, text and, for the
        // window, its controls.
        QCOMPARE(w->grab().toImage().pixelColor(punto), colore);
    }

    // Tab goes from n, which holds the focus on opening, to "VISUALIZZA I RISULTATI" past no
    // empty box; the results are one stop, a table; and back to n.
    void focusOrder() {
        // n stands at both ends because Tab wraps round: the first entry is the focus on opening,
        // before any key, and six Tabs give the other six. Picture1 is absent because it becomes a
        // Tab stop after a run.
        const QStringList ordine{"n",        "Command1", "risultati(0)", "Command2", "Command3",
                                 "Command4", "n"};

        apri();
        QStringList visitati{QApplication::focusWidget()->objectName()};
        for (int passo = 1; passo < ordine.size(); ++passo) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitati << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visitati, ordine);
    }

    // After a run the throws box is a stop too, where it stands, and the table keeps its place.
    void focusOrderAfterARun() {
        usaLanci({{3, 4}, {2, 3}, {4, 5}, {6, 1}, {1, 1}, {6, 5}});
        apri();
        esegui("6");
        // The run finishes in its own time, so this waits until Picture1 accepts Tab focus;
        // pressing Tab sooner could still find the order from before the run.
        QTRY_VERIFY(controllo("Picture1")->focusPolicy() & Qt::TabFocus);
        controllo("Command1")->setFocus();
        QStringList visitati{QApplication::focusWidget()->objectName()};
        for (int passo = 0; passo < 4; ++passo) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitati << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visitati,
                 (QStringList{"Command1", "risultati(0)", "Command2", "Command3", "Command4"}));
        // Tab leaves the table from any row for the button after it.
        controllo("Command1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab enters the table at risultati(0) and each Down moves one row, so eleven presses
        // reach risultati(11).
        for (int riga = 0; riga < 11; ++riga) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("risultati(11)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Back past the table and VISUALIZZA I RISULTATI to the throws.
        for (int passo = 0; passo < 5; ++passo) {
            // The two Tabs above lead from Command2 to Command4. Five steps back then pass
            // Command3, Command2, the table as a single stop and Command1, and end on Picture1,
            // which therefore stands directly before Command1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture1"));
    }

    void typingGoesStraightIntoN() {
        apri();
        // The keys go to whichever widget has the focus, not to n by name, so the next check fails
        // if opening the screen leaves the focus elsewhere.
        QTest::keyClicks(QApplication::focusWidget(), "50");
        QCOMPARE(casella("n")->text(), QStringLiteral("50"));
        // Typing alone must not start a run: the results and the throws box stay empty.
        for (const QString& testo : risultati()) {
            QVERIFY(testo.isEmpty());
        }
        QVERIFY(picture1()->printedLines().empty());
    }
};

QTEST_MAIN(LayoutTests)

#include "layout_tests.moc"
