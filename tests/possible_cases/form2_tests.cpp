// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Casi possibili" as a pupil sees it: 36 different throws in six rows and six columns, the cyan
// die in front of the yellow one, the heading over them and "TORNA " to go back.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <map>

#include "app/screens.h"
#include "host/screenhost.h"
#include "tests/dice/macchie.h"
#include "tests/support/colours.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;
using toolkit::PictureElement;

namespace {

using support::kAzzurro;
using support::kGiallo;
constexpr QRgb kSfondo = support::kSfondoCasiPossibili;

struct Cella {
    PictureElement* primo;
    PictureElement* secondo;
};

// The cells as the eye reads them, from the pictures' places alone: rows of twelve pictures from
// the top, each row a yellow-cyan pair after another from the left.
std::map<std::pair<int, int>, Cella> celle(QWidget* window) {
    QList<PictureElement*> figure = window->findChildren<PictureElement*>();
    std::sort(figure.begin(), figure.end(), [](auto* a, auto* b) {
        return a->y() + 20 < b->y() || (a->y() < b->y() + 20 && a->x() < b->x());
    });
    std::map<std::pair<int, int>, Cella> risultato;
    for (int k = 0; k + 1 < figure.size(); k += 2) {
        risultato[{k / 12 + 1, k % 12 / 2 + 1}] = {figure[k], figure[k + 1]};
    }
    return risultato;
}

QImage ritaglio(const QImage& schermo, const QWidget* w) {
    return schermo.copy(w->geometry());
}

QString cella(int i, int j) {
    return QStringLiteral("(%1, %2)").arg(i).arg(j);
}

}  // namespace

class Form2Tests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void openedAsDesigned() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Casi possibili"));
        QVERIFY(window->isMaximized());
        QCOMPARE(window->findChildren<PictureElement*>().size(), 72);
        QCOMPARE(window->grab().toImage().pixel(window->width() - 2, window->height() - 2),
                 kSfondo);
    }

    // Read from the screen itself: the pips on the yellow die count the row, those on the cyan
    // die the column, so (1, 2) and (2, 1) are two different cells.
    void cellShowsItsPair_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                QTest::newRow(qPrintable(cella(i, j))) << i << j;
            }
        }
    }
    void cellShowsItsPair() {
        QFETCH(int, i);
        QFETCH(int, j);
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        const auto tutte = celle(window);
        QCOMPARE(int(tutte.size()), 36);
        const Cella c = tutte.at({i, j});
        const QImage schermo = window->grab().toImage();
        QCOMPARE(int(macchie::pips(ritaglio(schermo, c.primo), kGiallo).size()), i);
        QCOMPARE(int(macchie::pips(ritaglio(schermo, c.secondo), kAzzurro).size()), j);
        QCOMPARE(c.primo->accessibleName(), QStringLiteral("dado giallo, %1").arg(i));
        QCOMPARE(c.secondo->accessibleName(), QStringLiteral("dado azzurro, %1").arg(j));
    }

    // The pictures keep the design's array names: one array for each picture, so an array's name
    // says which die and face all its elements show.
    void pictureArraysByTheirDesignNames() {
        const std::map<QString, QString> mostra{
            {"Image1", "dado giallo, 1"},  {"Image3", "dado giallo, 1"},
            {"Image9", "dado giallo, 2"},  {"Image10", "dado giallo, 3"},
            {"Image11", "dado giallo, 4"}, {"Image12", "dado giallo, 5"},
            {"Image13", "dado giallo, 6"}, {"Image2", "dado azzurro, 1"},
            {"Image4", "dado azzurro, 2"}, {"Image5", "dado azzurro, 3"},
            {"Image6", "dado azzurro, 4"}, {"Image7", "dado azzurro, 5"},
            {"Image8", "dado azzurro, 6"}};
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        QSet<QString> nomi;
        std::map<QString, int> perFaccia;
        static const QRegularExpression kElemento(QStringLiteral("^(Image\\d+)\\((\\d+)\\)$"));
        for (const PictureElement* e : window->findChildren<PictureElement*>()) {
            const auto trovato = kElemento.match(e->objectName());
            QVERIFY2(trovato.hasMatch(), qPrintable(e->objectName()));
            QVERIFY2(mostra.count(trovato.captured(1)), qPrintable(e->objectName()));
            QCOMPARE(e->accessibleName(), mostra.at(trovato.captured(1)));
            nomi << e->objectName();
            ++perFaccia[e->accessibleName()];
        }
        QCOMPARE(nomi.size(), 72);
        for (const auto& [faccia, volte] : perFaccia) {
            QVERIFY2(volte == 6, qPrintable(faccia));
        }
        QCOMPARE(int(perFaccia.size()), 12);
    }

    // Where the pictures of a cell meet, and in their transparent corners: the cyan die wherever
    // it is opaque, the yellow one where the cyan picture lets it through, else the background.
    void cyanDieInFront() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        const QImage schermo = window->grab().toImage();
        for (const auto& [posto, c] : celle(window)) {
            QCOMPARE(c.secondo->x() - c.primo->x(), 48);
            QCOMPARE(c.secondo->y() - c.primo->y(), 8);
            const QRect striscia = c.primo->geometry() & c.secondo->geometry();
            QCOMPARE(striscia.width(), 11);
            int giallo = 0;
            int azzurro = 0;
            const QRect insieme = c.primo->geometry() | c.secondo->geometry();
            for (int y = insieme.top(); y <= insieme.bottom(); ++y) {
                for (int x = insieme.left(); x <= insieme.right(); ++x) {
                    QRgb atteso = kSfondo;
                    for (const PictureElement* e : {c.primo, c.secondo}) {
                        if (!e->geometry().contains(x, y)) {
                            continue;
                        }
                        const QRgb p = e->image().pixel(QPoint(x, y) - e->pos());
                        if (qAlpha(p) == 255) {
                            atteso = p;
                        }
                    }
                    QVERIFY2(schermo.pixel(x, y) == atteso,
                             qPrintable(cella(posto.first, posto.second) +
                                        QStringLiteral(" at (%1, %2)").arg(x).arg(y)));
                    if (striscia.contains(x, y)) {
                        giallo += atteso == kGiallo;
                        azzurro += atteso == kAzzurro;
                    }
                }
            }
            // The strip holds some of each die: the cyan one does not hide the yellow one wholly.
            QVERIFY(giallo > 0 && azzurro > 0);
            QCOMPARE(schermo.pixel(c.primo->pos()), kSfondo);
            QCOMPARE(schermo.pixel(c.secondo->geometry().bottomRight()), kSfondo);
        }
    }

    // The lattice is broken by hand in a few cells, which stand 8 pixels off it; the others sit
    // on it.
    void cellsOffTheLattice_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<QPoint>("scarto");
        QTest::newRow("(3, 2)") << 3 << 2 << QPoint(-8, 0);
        QTest::newRow("(4, 2)") << 4 << 2 << QPoint(-8, 0);
        QTest::newRow("(5, 2)") << 5 << 2 << QPoint(-8, 0);
        QTest::newRow("(6, 2)") << 6 << 2 << QPoint(-8, 0);
        QTest::newRow("(6, 3)") << 6 << 3 << QPoint(-8, 0);
        QTest::newRow("(4, 4)") << 4 << 4 << QPoint(0, -8);
        QTest::newRow("(2, 2)") << 2 << 2 << QPoint(0, 0);
        QTest::newRow("(5, 3)") << 5 << 3 << QPoint(0, 0);
        QTest::newRow("(6, 6)") << 6 << 6 << QPoint(0, 0);
    }
    void cellsOffTheLattice() {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(QPoint, scarto);
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        const auto tutte = celle(window);
        const QPoint origine = tutte.at({1, 1}).primo->pos();
        const QPoint reticolo = origine + QPoint(128 * (j - 1), 80 * (i - 1));
        QCOMPARE(tutte.at({i, j}).primo->pos() - reticolo, scarto);
        QCOMPARE(origine, QPoint(16, 56));
    }

    void nothingElseOverlaps() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        const auto tutte = celle(window);
        QList<QRect> elementi{support::control(*host_, ScreenId::Form2, "Label1")->geometry(),
                              support::control(*host_, ScreenId::Form2, "Command1")->geometry()};
        for (const auto& [posto, c] : tutte) {
            elementi << (c.primo->geometry() | c.secondo->geometry());
        }
        const QRect progetto(0, 0, 11880 / 15, 8520 / 15);
        for (int a = 0; a < elementi.size(); ++a) {
            QVERIFY(progetto.contains(elementi[a]));
            for (int b = a + 1; b < elementi.size(); ++b) {
                QVERIFY2(!elementi[a].intersects(elementi[b]),
                         qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
            }
        }
    }

    // The blanks belong to the heading: the nineteen in front push its first line right of the
    // centre, while the second line, which starts with a word, sits on it.
    void headingCentredWithItsBlanks() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        auto* label = support::control<QLabel>(*host_, ScreenId::Form2, "Label1");
        QVERIFY(label);
        const QString atteso = QString(19, ' ') +
                               "Nel lancio di due dadi i casi possibili sono 36" + QString(9, ' ') +
                               "Questi casi sono anche equiprobabili se i dadi non sono truccati.";
        QCOMPARE(label->text(), atteso);
        QCOMPARE(label->text().size(), 140);

        const QImage schermo = window->grab().toImage();
        const QRect box = label->geometry();
        QCOMPARE(schermo.pixel(box.topLeft()), qRgb(255, 255, 255));
        QCOMPARE(schermo.pixel(box.bottomRight()), qRgb(255, 255, 255));
        QCOMPARE(schermo.pixel(box.bottomRight() + QPoint(1, 1)), kSfondo);

        // Bands of rows with ink in them, and how far the ink reaches left and right in each.
        struct Riga {
            int sinistra = INT_MAX;
            int destra = -1;
        };
        QList<Riga> righe;
        bool dentro = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            Riga r;
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(schermo.pixel(x, y)) < 128) {
                    r.sinistra = std::min(r.sinistra, x);
                    r.destra = std::max(r.destra, x);
                }
            }
            if (r.destra < 0) {
                dentro = false;
                continue;
            }
            if (!dentro) {
                righe << r;
            }
            dentro = true;
            righe.last().sinistra = std::min(righe.last().sinistra, r.sinistra);
            righe.last().destra = std::max(righe.last().destra, r.destra);
        }
        QCOMPARE(righe.size(), 2);
        const auto sbilancio = [&](const Riga& r) {
            return (r.sinistra - box.left()) - (box.right() - r.destra);
        };
        QVERIFY2(sbilancio(righe[0]) > 40, qPrintable(QString::number(sbilancio(righe[0]))));
        QVERIFY2(std::abs(sbilancio(righe[1])) <= 3,
                 qPrintable(QString::number(sbilancio(righe[1]))));
    }

    // The button and the table of cases are the two stops of Tab; inside the table the arrows
    // move from pair to pair as along its rows and columns.
    void tornaHoldsTheFocusAndTheTableIsTheOtherStop() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        auto* torna = support::control<QAbstractButton>(*host_, ScreenId::Form2, "Command1");
        QVERIFY(torna);
        QCOMPARE(torna->text(), QStringLiteral("TORNA "));
        QTRY_COMPARE(QApplication::focusWidget(), torna);
        QStringList fermate;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->focusPolicy() & Qt::TabFocus) {
                fermate << child->accessibleName();
            }
        }
        fermate.sort();
        QCOMPARE(fermate, (QStringList{"TORNA ", "dado giallo 1 e dado azzurro 1, somma 2"}));
        const auto sente = [] { return QApplication::focusWidget()->accessibleName(); };
        const std::pair<Qt::Key, const char*> passi[] = {
            {Qt::Key_Tab, "dado giallo 1 e dado azzurro 1, somma 2"},
            {Qt::Key_Right, "dado giallo 1 e dado azzurro 2, somma 3"},
            {Qt::Key_Down, "dado giallo 2 e dado azzurro 2, somma 4"},
            {Qt::Key_End, "dado giallo 2 e dado azzurro 6, somma 8"},
            {Qt::Key_Right, "dado giallo 2 e dado azzurro 6, somma 8"},
            {Qt::Key_Home, "dado giallo 2 e dado azzurro 1, somma 3"},
            {Qt::Key_Up, "dado giallo 1 e dado azzurro 1, somma 2"},
            {Qt::Key_Up, "dado giallo 1 e dado azzurro 1, somma 2"},
        };
        for (const auto& [tasto, coppia] : passi) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
            QCOMPARE(sente(), QString::fromUtf8(coppia));
        }
        // Ctrl + End and Ctrl + Home: the last and the first cell, from anywhere.
        const std::pair<Qt::Key, const char*> estremi[] = {
            {Qt::Key_End, "dado giallo 6 e dado azzurro 6, somma 12"},
            {Qt::Key_End, "dado giallo 6 e dado azzurro 6, somma 12"},
            {Qt::Key_Home, "dado giallo 1 e dado azzurro 1, somma 2"},
        };
        for (const auto& [tasto, coppia] : estremi) {
            QTest::keyClick(QApplication::focusWidget(), tasto, Qt::ControlModifier);
            QCOMPARE(sente(), QString::fromUtf8(coppia));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), torna);
        // The table is entered again where it was left.
        QTest::keyClick(torna, Qt::Key_Tab);
        QCOMPARE(sente(), QStringLiteral("dado giallo 2 e dado azzurro 1, somma 3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), torna);

        // Painted in its own light green, the colour most of the button shows.
        const QImage bottone = torna->grab().toImage();
        std::map<QRgb, int> colori;
        for (int y = 0; y < bottone.height(); ++y) {
            for (int x = 0; x < bottone.width(); ++x) {
                ++colori[bottone.pixel(x, y)];
            }
        }
        const auto piuFrequente = std::max_element(
            colori.begin(), colori.end(), [](auto& a, auto& b) { return a.second < b.second; });
        QCOMPARE(piuFrequente->first, qRgb(192, 255, 192));

        // Neither a cancel button nor anything else answers Escape.
        QTest::keyClick(torna, Qt::Key_Escape);
        QVERIFY(host_->isOpen(ScreenId::Form2));
    }

    // A reader meets the cases as a table of cells, each holding its pair, which takes the focus
    // and holds the two pictures. Orca reads the whole row when the focus moves to a cell of
    // another row; moving to the pair inside a cell, it says that pair with its row's or column's
    // die when that changes.
    void aCellHoldsItsPair_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::newRow("the first") << 1 << 1;
        QTest::newRow("inside") << 3 << 4;
        QTest::newRow("raised off the lattice") << 4 << 4;
        QTest::newRow("moved left off the lattice") << 6 << 2;
        QTest::newRow("the last") << 6 << 6;
    }
    void aCellHoldsItsPair() {
        QFETCH(int, i);
        QFETCH(int, j);
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        QAccessibleInterface* tabella =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("casi"));
        QVERIFY(tabella && tabella->tableInterface());
        QCOMPARE(tabella->role(), QAccessible::Table);
        QCOMPARE(tabella->tableInterface()->rowCount(), 6);
        QCOMPARE(tabella->tableInterface()->columnCount(), 6);

        QAccessibleInterface* c = tabella->tableInterface()->cellAt(i - 1, j - 1);
        QVERIFY(c && c->tableCellInterface());
        QCOMPARE(c->role(), QAccessible::Cell);
        QCOMPARE(c->parent(), tabella);
        // A reader finds a cell's row and column from where the cell stands among the table's
        // children.
        const int indice = tabella->indexOfChild(c);
        QCOMPARE(indice, (i - 1) * 6 + j - 1);
        QCOMPARE(tabella->child(indice), c);
        QCOMPARE(c->tableCellInterface()->rowIndex(), i - 1);
        QCOMPARE(c->tableCellInterface()->columnIndex(), j - 1);
        // The table names its rows and columns by their dice; a cell names no header, which a
        // reader would say before the pair that says the same die.
        QCOMPARE(tabella->tableInterface()->rowDescription(i - 1),
                 QStringLiteral("dado giallo %1").arg(i));
        QCOMPARE(tabella->tableInterface()->columnDescription(j - 1),
                 QStringLiteral("dado azzurro %1").arg(j));
        QVERIFY(c->tableCellInterface()->rowHeaderCells().isEmpty());
        QVERIFY(c->tableCellInterface()->columnHeaderCells().isEmpty());
        const QString nome =
            QStringLiteral("dado giallo %1 e dado azzurro %2, somma %3").arg(i).arg(j).arg(i + j);
        QCOMPARE(c->text(QAccessible::Name), nome);

        QCOMPARE(c->childCount(), 1);
        QAccessibleInterface* coppia = c->child(0);
        QVERIFY(coppia);
        QCOMPARE(c->indexOfChild(coppia), 0);
        QCOMPARE(coppia->parent(), c);
        QCOMPARE(coppia->role(), QAccessible::Graphic);
        QVERIFY(!coppia->tableCellInterface());
        QCOMPARE(coppia->text(QAccessible::Name), nome);
        // Over both its pictures, which leave it to speak, and so is its cell: flat review then
        // keeps the pair on one line.
        QCOMPARE(coppia->childCount(), 2);
        for (int k = 0; k < 2; ++k) {
            QAccessibleInterface* figura = coppia->child(k);
            QVERIFY(figura);
            QCOMPARE(figura->parent(), coppia);
            QVERIFY(figura->text(QAccessible::Name).isEmpty());
            QVERIFY2(coppia->rect().contains(figura->rect()), qPrintable(nome));
        }
        QCOMPARE(c->rect(), coppia->rect());
        // As high as the row, whose pairs then make one line there even where the design sets
        // one higher.
        for (int k = 0; k < 6; ++k) {
            const QRect vicina = tabella->tableInterface()->cellAt(i - 1, k)->rect();
            QCOMPARE(vicina.top(), coppia->rect().top());
            QCOMPARE(vicina.bottom(), coppia->rect().bottom());
        }

        // The pair is what takes the focus, never its cell.
        QWidget* torna = support::control(*host_, ScreenId::Form2, "Command1");
        QTRY_COMPARE(QApplication::focusWidget(), torna);
        QTest::keyClick(torna, Qt::Key_Tab);
        for (int k = 1; k < i; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        for (int k = 1; k < j; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        QCOMPARE(QApplication::focusWidget(), coppia->object());
        QTRY_VERIFY(coppia->state().focused);
        QVERIFY(coppia->state().focusable);
        QVERIFY(!c->state().focusable && !c->state().focused);
    }

    void tornaCloses_data() {
        QTest::addColumn<int>("come");  // a key, or 0 for the mouse
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void tornaCloses() {
        QFETCH(int, come);
        QVERIFY(support::open(*host_, ScreenId::Form2));
        auto* torna = support::control<QAbstractButton>(*host_, ScreenId::Form2, "Command1");
        QTRY_COMPARE(QApplication::focusWidget(), torna);
        if (come == 0) {
            QTest::mouseClick(torna, Qt::LeftButton);
        } else {
            QTest::keyClick(torna, Qt::Key(come));
        }
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form2));
    }

    // The way a pupil comes and goes: from the two-dice screen and back to it, twice, each time
    // the same 36 cells.
    void fromTheTwoDiceScreenAndBack() {
        QWidget* dueDadi = support::open(*host_, ScreenId::Form4);
        QVERIFY(dueDadi);
        for (int volta = 0; volta < 2; ++volta) {
            QTest::mouseClick(dueDadi->findChild<QAbstractButton*>("Casiposs"), Qt::LeftButton);
            QTRY_VERIFY(host_->isOpen(ScreenId::Form2));
            QWidget* casi = host_->window(ScreenId::Form2);
            QTRY_COMPARE(QApplication::activeWindow(), casi);
            QCOMPARE(int(celle(casi).size()), 36);
            QTRY_COMPARE(QApplication::focusWidget(),
                         support::control(*host_, ScreenId::Form2, "Command1"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!host_->isOpen(ScreenId::Form2));
            QVERIFY(host_->isOpen(ScreenId::Form4));
        }
    }

    // A window larger than the design shows plain background beyond it; nothing moves or grows.
    void largerWindowMovesNothing() {
        QWidget* window = support::open(*host_, ScreenId::Form2);
        QVERIFY(window);
        QWidget* torna = support::control(*host_, ScreenId::Form2, "Command1");
        auto* primo = window->findChildren<PictureElement*>().first();
        const QRect bottone = torna->geometry();
        const QRect figura = primo->geometry();
        window->showNormal();
        window->resize(1100, 800);
        QTRY_COMPARE(window->size(), QSize(1100, 800));
        QCOMPARE(torna->geometry(), bottone);
        QCOMPARE(primo->geometry(), figura);
        const QImage schermo = window->grab().toImage();
        for (const QPoint p : {QPoint(1000, 300), QPoint(400, 700), QPoint(1090, 790)}) {
            QCOMPARE(schermo.pixel(p), kSfondo);
        }
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(Form2Tests)
#include "form2_tests.moc"
