// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Eventi" as a pupil uses it: pairs chosen on the table of the 36 cases by mouse, finger and
// keyboard, ready-made events and their contraries, two events at once, and throws one at a time
// read back from the pictures on the screen.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/dice/immaginedado.h"
#include "screens/events/eventi.h"
#include "screens/events/testieventi.h"
#include "screens/simulation/form1.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/support/colours.h"
#include "tests/support/designedsize.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/widgets/choicebackdrop.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

using events::Eventi;
using events::Quale;
using host::ScreenId;
using toolkit::PictureElement;

namespace {

using Regola = std::function<bool(int, int)>;
using Lanci = QList<std::pair<int, int>>;

constexpr QRgb kSfondo = support::kSfondoCasiPossibili;
constexpr QRgb kArancione = qRgb(235, 120, 0);
constexpr QRgb kLilla = qRgb(180, 150, 255);
constexpr QRgb kBlu = qRgb(0, 60, 200);

const QString kRicomincia = QStringLiteral("Il conteggio dei lanci ricomincia da zero.");

// The ready-made events by their buttons, with the rule a teacher would state and what the lesson
// books give for them.
struct Pronto {
    // The object name by which premi() finds the button. The map's key is another text: the
    // event's name as the screen writes it after "Evento A: ".
    const char* pulsante;
    // Called with the yellow die first and the cyan one second, the order used in the names of the
    // cells.
    Regola regola;
    // Written out and not counted from `regola`, so that the count and the rule check each other.
    // For "almeno un 6" it is 6 + 6 - 1 = 11, as (6,6) must not count twice.
    int casi;
    const char* ridotta;  // nullptr when 36 does not simplify
};

// The keys serve as row names, as fetched test data and as the title expected on the screen, so
// changing one changes what the tests demand of the screen.
const std::map<QString, Pronto>& pronti() {
    // Built once and kept for the whole run, which lets the tests hold references to its entries.
    static const std::map<QString, Pronto> kPronti{
        {"somma pari", {"sommaPari", [](int a, int b) { return (a + b) % 2 == 0; }, 18, "1/2"}},
        {"i due dadi sono uguali", {"dadiUguali", [](int a, int b) { return a == b; }, 6, "1/6"}},
        {"almeno un 6", {"almenoUn6", [](int a, int b) { return a == 6 || b == 6; }, 11, nullptr}},
        {"somma maggiore di 9",
         {"sommaMaggioreDi9", [](int a, int b) { return a + b > 9; }, 6, "1/6"}},
        {"prodotto pari",
         {"prodottoPari", [](int a, int b) { return (a * b) % 2 == 0; }, 27, "3/4"}},
        {"nessun dado supera 3",
         {"nessunoSupera3", [](int a, int b) { return a <= 3 && b <= 3; }, 9, "1/4"}},
    };
    return kPronti;
}

// The ending shared by the object names of a pair's widgets: cella(2, 5) gives "(2,5)", hence
// "giallo(2,5)", "azzurro(2,5)", "sfondo(2,5)" and "coppia(2,5)". A space after the comma would
// make the lookups return null.
QString cella(int i, int j) {
    return QStringLiteral("(%1,%2)").arg(i).arg(j);
}

// The pixels a stack of pictures shows, the later over the earlier: each one's own wherever it is
// opaque and no later one covers it.
bool mostraFigure(const QImage& schermo, const QList<const PictureElement*>& figure) {
    // The order of the list is the order of stacking, so a picture can be covered by those after
    // it and not by those before.
    for (qsizetype k = 0; k < figure.size(); ++k) {
        const PictureElement* f = figure[k];
        for (int y = 0; y < f->height(); ++y) {
            for (int x = 0; x < f->width(); ++x) {
                // The picture's own position is used directly as a position in the grabbed image.
                // This needs a window at its designed size, where a pixel of the picture is a
                // pixel of the screen.
                const QPoint p = f->pos() + QPoint(x, y);
                const QRgb atteso = f->image().pixel(x, y);
                bool coperto = false;
                for (qsizetype sopra = k + 1; sopra < figure.size(); ++sopra) {
                    const PictureElement* g = figure[sopra];
                    // The test of the geometry comes first and guards the reading of the pixel:
                    // outside the covering picture, `p - g->pos()` would lie beyond its image.
                    coperto = coperto || (g->geometry().contains(p) &&
                                          qAlpha(g->image().pixel(p - g->pos())) == 255);
                }
                // Partly transparent pixels are passed over, because their colour on the screen
                // depends on what lies behind, and that changes with the marks of A and B.
                if (qAlpha(atteso) == 255 && !coperto && schermo.pixel(p) != atteso) {
                    return false;
                }
            }
        }
    }
    // Reached also when there is no opaque pixel to compare, so an empty list counts as shown.
    return true;
}

// What an Italian voice misreads: digits after a comma beyond the first, a slash between digits,
// and sixteen digits, in a row or in groups of three.
bool malDetto(const QString& testo) {
    // "30,6" passes and "0,3055556" does not; "3/4" is caught with or without spaces round the
    // slash. The last part wants one to three digits and at least five groups:
    // 9.007.199.254.740.992 is caught, while 999.999.999.999.999, with its four groups, passes.
    static const QRegularExpression kMalDetto(
        QStringLiteral(R"(\d,\d{2,}|\d\s*/\s*\d|\d{16,}|\d{1,3}(?:\.\d{3}){5,})"));
    return kMalDetto.match(testo).hasMatch();
}

// Counts exact matches, so a pixel blended at the edge of a mark is not counted. `dove` is in the
// coordinates of the image and must lie inside it.
int quanti(const QImage& schermo, const QRect& dove, QRgb colore) {
    int n = 0;
    // The comparison is `<=` because the bottom() and right() of a QRect are the last row and
    // column inside it, not the ones after.
    for (int y = dove.top(); y <= dove.bottom(); ++y) {
        for (int x = dove.left(); x <= dove.right(); ++x) {
            n += schermo.pixel(x, y) == colore;
        }
    }
    return n;
}

}  // namespace

class EventiTests : public QObject {
    Q_OBJECT
  private slots:
    // The numbers the program reads and writes, as it sets them at its start, whatever the
    // machine's locale.
    void initTestCase() {
        toolkit::installFontStandIns();
        toolkit::useItalianNumbers();
        touch_ = QTest::createTouchDevice();
    }
    void cleanupTestCase() {
        QLocale::setDefault(QLocale::system());
        delete touch_;
    }
    void init() { usa({{1, 1}}, Eventi::kPassoDieciMs); }
    void cleanup() { host_.drop(); }

    void opensMaximisedWithTheSwitchOnA() {
        // Opened with support::open and not with apri(), which would bring the window to its
        // designed size, while this test wants it as a pupil finds it.
        toolkit::ScreenWindow* w = support::open(*host_, ScreenId::Eventi);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Eventi"));
        QVERIFY(w->isMaximized());
        // The focus is asked of the window, not of the application, so the test does not depend on
        // the window being the active one.
        QCOMPARE(w->focusWidget(), bottone("eventoA"));
        QVERIFY(bottone("eventoA")->isChecked());
        QVERIFY(!bottone("eventoB")->isChecked());
        // With no pair chosen the event still has a probability, 0/36, and the screen calls it
        // impossible instead of leaving the line blank.
        QCOMPARE(testo("casiA"), QStringLiteral("Casi favorevoli: 0 su 36"));
        QCOMPARE(testo("probabilitaA"),
                 QStringLiteral("La probabilità è 0/36 cioè 0: evento impossibile"));
        // The throw's pictures wait for the first throw.
        for (const char* nome : {"dadoGiallo", "dadoAzzurro"}) {
            // The pictures are in the window from the start and merely hidden, so they are found
            // even before a throw.
            QVERIFY(!w->findChild<PictureElement*>(nome)->isVisible());
        }
        // Nor does their group, which a screen reader would read as a throw.
        QVERIFY(!w->findChild<toolkit::PictureGroup*>("lanciati")->isVisible());
    }

    // Each pair where "Casi possibili" has it, with the same pictures.
    void theCasesStandWhereCasiPossibiliHasThem() {
        // Both screens stay open together, so their pictures can be compared directly, position
        // for position.
        toolkit::ScreenWindow* casiPossibili = support::open(*host_, ScreenId::Form2);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(casiPossibili && w);
        for (const PictureElement* figura : casiPossibili->findChildren<PictureElement*>()) {
            QList<PictureElement*> stesse;
            for (PictureElement* e : w->findChildren<PictureElement*>()) {
                // Position and size have to agree exactly. A pair moved by one pixel finds no
                // partner, and the size check below fails.
                if (e->geometry() == figura->geometry()) {
                    stesse << e;
                }
            }
            // Exactly one: none would mean a picture missing or moved, two would mean one drawn
            // over another.
            QCOMPARE(stesse.size(), 1);
            QCOMPARE(stesse.front()->image(), figura->image());
            QCOMPARE(stesse.front()->accessibleName(), figura->accessibleName());
        }
        // The loop above starts from the pictures of "Casi possibili" and would not notice extra
        // ones here. Counting the small pictures by the width of their image closes that gap: 36
        // pairs of two dice make 72.
        int piccole = 0;
        for (const PictureElement* e : w->findChildren<PictureElement*>()) {
            piccole += e->image().width() == 59;
        }
        QCOMPARE(piccole, 72);
    }

    // The rows come from the map itself, so an event added to pronti() is tested without touching
    // this test.
    void aReadyMadeEventAndItsContrary_data() {
        QTest::addColumn<QString>("evento");
        for (const auto& [nome, p] : pronti()) {
            QTest::newRow(qPrintable(nome)) << nome;
        }
    }
    void aReadyMadeEventAndItsContrary() {
        QFETCH(QString, evento);
        // at() cannot miss here, since the row's text is one of the map's own keys.
        const Pronto& p = pronti().at(evento);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        premi(p.pulsante);
        QCOMPARE(schermo()->evento(Quale::A).casi(), p.casi);
        // The count alone could be right with the wrong pairs, so the marks on the table are
        // compared cell by cell with the rule as well.
        QCOMPARE(segnati(Quale::A), regola(p.regola));
        QCOMPARE(testo("titoloA"), QStringLiteral("Evento A: ") + evento);
        QCOMPARE(testo("casiA"), QStringLiteral("Casi favorevoli: %1 su 36").arg(p.casi));
        QCOMPARE(testo("probabilitaA"),
                 QStringLiteral("La probabilità è %1/36").arg(p.casi) +
                     (p.ridotta ? QStringLiteral(" cioè ") + p.ridotta : QString()));
        // The line of the contrary stays empty until the contrary is asked for.
        QCOMPARE(testo("contrarioA"), QString());
        QCOMPARE(parlato("casiA"), QStringLiteral("Casi favorevoli: %1 su 36").arg(p.casi));
        // The screen writes the fraction with a slash, while the spoken text has to word it
        // otherwise.
        QVERIFY(!parlato("probabilitaA").contains(QLatin1Char('/')));

        premi("contrario");
        // For "prodotto pari" this is 36 - 27 = 9, and the line below must read "1 − 27/36 =
        // 9/36".
        const int contrari = 36 - p.casi;
        QCOMPARE(schermo()->evento(Quale::A).casi(), contrari);
        // The contrary must mark exactly the pairs the rule leaves out, which is more than having
        // the right number of them.
        QCOMPARE(segnati(Quale::A), regola([&](int a, int b) { return !p.regola(a, b); }));
        QCOMPARE(testo("titoloA"), QStringLiteral("Evento A: contrario di «%1»").arg(evento));
        QCOMPARE(
            testo("contrarioA"),
            QStringLiteral("Evento contrario: 1 \u2212 %1/36 = %2/36").arg(p.casi).arg(contrari));
        QCOMPARE(parlato("contrarioA"),
                 QStringLiteral("Evento contrario: 1 meno %1 su 36 uguale %2 su 36")
                     .arg(p.casi)
                     .arg(contrari));
        // Twice contrary is the event itself, its contrary written from the other side.
        premi("contrario");
        QCOMPARE(segnati(Quale::A), regola(p.regola));
        QCOMPARE(testo("titoloA"), QStringLiteral("Evento A: ") + evento);
        // The two counts change places: for "prodotto pari" the line now reads "1 − 9/36 = 27/36".
        QCOMPARE(
            testo("contrarioA"),
            QStringLiteral("Evento contrario: 1 \u2212 %1/36 = %2/36").arg(contrari).arg(p.casi));
        // A pair changed by hand makes it an event of the pupil's, no longer the contrary.
        schermo()->cambia(1, 1);
        // The pair (1, 1) was in some of these events and not in others, so the rows cover both
        // taking a pair out and putting one in.
        QCOMPARE(testo("contrarioA"), QString());
        QCOMPARE(testo("titoloA"), QStringLiteral("Evento A"));
        premi("cancella");
        QCOMPARE(schermo()->evento(Quale::A).casi(), 0);
        // The marks must go from the table too, not just from the count.
        QCOMPARE(segnati(Quale::A), regola([](int, int) { return false; }));
    }

    // From the count of cases alone, every figure exact: seven decimals and the per cent rounded
    // half up, the fraction in lowest terms.
    void theFiguresOfAProbability_data() {
        QTest::addColumn<int>("casi");
        QTest::addColumn<QString>("probabilita");
        QTest::addColumn<QString>("decimali");
        QTest::addColumn<QString>("parlato");
        // 1/36 is 0.02777..., so both the seventh decimal and the tenth of a per cent round up:
        // 0,0277778 and 2,8%.
        QTest::newRow("one") << 1 << "La probabilità è 1/36"
                             << "in decimali 0,0277778, in percentuale 2,8%"
                             << "in percentuale 2,8 per cento";
        QTest::newRow("two") << 2 << "La probabilità è 2/36 cioè 1/18"
                             << "in decimali 0,0555556, in percentuale 5,6%"
                             << "in percentuale 5,6 per cento";
        // 5 and 36 have no common factor, so no "cioè" follows. 0.138888... gives 0,1388889 and
        // 13,9%.
        QTest::newRow("five") << 5 << "La probabilità è 5/36"
                              << "in decimali 0,1388889, in percentuale 13,9%"
                              << "in percentuale 13,9 per cento";
        // An exact quarter. The screen keeps its fixed number of decimals, 0,2500000 and 25,0%,
        // but the voice says "25 per cento" without the idle zero.
        QTest::newRow("nine") << 9 << "La probabilità è 9/36 cioè 1/4"
                              << "in decimali 0,2500000, in percentuale 25,0%"
                              << "in percentuale 25 per cento";
        // The greatest common factor of 24 and 36 is 12, so one step must reach 2/3 and not stop
        // at 12/18.
        QTest::newRow("twenty-four") << 24 << "La probabilità è 24/36 cioè 2/3"
                                     << "in decimali 0,6666667, in percentuale 66,7%"
                                     << "in percentuale 66,7 per cento";
        QTest::newRow("thirty-five") << 35 << "La probabilità è 35/36"
                                     << "in decimali 0,9722222, in percentuale 97,2%"
                                     << "in percentuale 97,2 per cento";
        // The upper end: 36/36 becomes 1 and is named the certain event, not written as 1/1.
        QTest::newRow("all") << 36 << "La probabilità è 36/36 cioè 1: evento certo"
                             << "in decimali 1,0000000, in percentuale 100,0%"
                             << "in percentuale 100 per cento";
    }
    void theFiguresOfAProbability() {
        QFETCH(int, casi);
        QFETCH(QString, probabilita);
        QFETCH(QString, decimali);
        QFETCH(QString, parlato);
        QVERIFY(apri());
        // Chosen pair by pair in reading order, as a pupil might.
        for (int k = 0; k < casi; ++k) {
            // Turns a running number into a pair, the yellow die changing every six: k = 8 gives 8
            // / 6 + 1 = 2 and 8 % 6 + 1 = 3, the pair (2,3).
            schermo()->cambia(k / 6 + 1, k % 6 + 1);
        }
        QCOMPARE(testo("casiA"), QStringLiteral("Casi favorevoli: %1 su 36").arg(casi));
        QCOMPARE(testo("probabilitaA"), probabilita);
        QCOMPARE(testo("decimaliA"), decimali);
        // The fetched column `parlato` hides the method of the same name, hence the `this->`.
        QCOMPARE(this->parlato("decimaliA"), parlato);
    }

    void twoEventsAtOnce_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("o");
        QTest::newRow("doubles within even sums") << "somma pari"
                                                  << "i due dadi sono uguali" << 6 << 18;
        QTest::newRow("even sum, a six") << "somma pari"
                                         << "almeno un 6" << 5 << 24;
        QTest::newRow("high sum, low dice") << "somma maggiore di 9"
                                            << "nessun dado supera 3" << 0 << 15;
        QTest::newRow("doubles, high sum") << "i due dadi sono uguali"
                                           << "somma maggiore di 9" << 2 << 10;
        QTest::newRow("even product, low dice") << "prodotto pari"
                                                << "nessun dado supera 3" << 5 << 31;
        QTest::newRow("a six, low dice") << "almeno un 6"
                                         << "nessun dado supera 3" << 0 << 20;
        QTest::newRow("even sum, even product") << "somma pari"
                                                << "prodotto pari" << 9 << 36;
        QTest::newRow("the same event twice") << "almeno un 6"
                                              << "almeno un 6" << 11 << 11;
    }
    void twoEventsAtOnce() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, e);
        QFETCH(int, o);
        const Pronto& pa = pronti().at(a);
        const Pronto& pb = pronti().at(b);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        premi(pa.pulsante);
        QCOMPARE(testo("eAB"),
                 QStringLiteral("Scegli i casi di tutti e due gli eventi per confrontarli"));
        QCOMPARE(testo("incompatibili"), QString());
        premi("eventoB");
        QVERIFY(bottone("eventoB")->isChecked());
        QVERIFY(!bottone("eventoA")->isChecked());
        premi(pb.pulsante);
        // Choosing B leaves A as it was.
        QCOMPARE(segnati(Quale::A), regola(pa.regola));
        QCOMPARE(segnati(Quale::B), regola(pb.regola));
        QCOMPARE(testo("casiB"), QStringLiteral("Casi favorevoli: %1 su 36").arg(pb.casi));

        const auto casiSu = [](int n) {
            return n == 1 ? QStringLiteral("1 caso su 36") : QStringLiteral("%1 casi su 36").arg(n);
        };
        const auto ridotta = [](int n) {
            const int d = std::gcd(n, 36);
            // No case is the impossible event, every case the certain one.
            if (n == 0 || n == 36) {
                return QStringLiteral(" cioè %1: evento %2")
                    .arg(n / 36)
                    .arg(n == 0 ? QStringLiteral("impossibile") : QStringLiteral("certo"));
            }
            return d == 1 ? QString() : QStringLiteral(" cioè %1/%2").arg(n / d).arg(36 / d);
        };
        QCOMPARE(
            testo("eAB"),
            QStringLiteral("A e B: %1, probabilità %2/36%3").arg(casiSu(e)).arg(e).arg(ridotta(e)));
        QCOMPARE(
            testo("oAB"),
            QStringLiteral("A o B: %1, probabilità %2/36%3").arg(casiSu(o)).arg(o).arg(ridotta(o)));
        QCOMPARE(testo("regola"), QStringLiteral("P(A o B) = P(A) + P(B) \u2212 P(A e B)"));
        QCOMPARE(testo("verifica"), QStringLiteral("%1/36 = %2/36 + %3/36 \u2212 %4/36")
                                        .arg(o)
                                        .arg(pa.casi)
                                        .arg(pb.casi)
                                        .arg(e));
        QCOMPARE(parlato("verifica"),
                 QStringLiteral("%1 su 36 uguale %2 su 36 più %3 su 36 meno %4 su 36")
                     .arg(o)
                     .arg(pa.casi)
                     .arg(pb.casi)
                     .arg(e));
        QCOMPARE(testo("incompatibili"),
                 e == 0 ? QStringLiteral("A e B sono incompatibili") : QString());

        // On the table, a pair of both wears both marks, the pictures untouched.
        const QImage s = w->grab().toImage();
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                const bool inA = pa.regola(i, j);
                const bool inB = pb.regola(i, j);
                const QRect dietro = sfondo(i, j)->geometry();
                QVERIFY2((quanti(s, dietro, kArancione) > 0) == inA, qPrintable(cella(i, j)));
                QVERIFY2((quanti(s, dietro, kLilla) > 0) == inB, qPrintable(cella(i, j)));
                QVERIFY(mostraFigure(s, figureDi(i, j)));
            }
        }
        // The pictures of a pair of both say so.
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                if (pa.regola(i, j) && pb.regola(i, j)) {
                    QVERIFY(coppia(i, j)->accessibleName().endsWith(", scelto per A e per B"));
                }
            }
        }
    }

    // A screen reader toggles the switch's buttons without clicking them: the event it turns on
    // is the one being chosen, and turning off the one being chosen leaves it on.
    void theSwitchFollowsAScreenReadersToggle_data() {
        // One letter for each toggle, in order, naming the button it is done on.
        QTest::addColumn<QString>("toccati");
        QTest::addColumn<QString>("scelto");
        QTest::newRow("B turned on") << "B"
                                     << "B";
        // A is on when the screen opens, so this toggle would turn it off and leave no event being
        // chosen.
        QTest::newRow("A turned off") << "A"
                                      << "A";
        // The second toggle meets B already on. It must neither leave both off nor go back to A.
        QTest::newRow("B turned on, then off") << "BB"
                                               << "B";
        QTest::newRow("B, then A again") << "BA"
                                         << "A";
    }
    void theSwitchFollowsAScreenReadersToggle() {
        QFETCH(QString, toccati);
        QFETCH(QString, scelto);
        QVERIFY(apri());
        for (const QChar c : toccati) {
            // The interface belongs to Qt, which keeps it for as long as the button lives, so the
            // test does not delete it.
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(bottone(c == u'A' ? "eventoA" : "eventoB"));
            QVERIFY(a && a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        // The active event, the two buttons and the label must agree, as a toggle that moved just
        // the button would leave the next choice going to the wrong event.
        QCOMPARE(schermo()->attivo(), scelto == "A" ? Quale::A : Quale::B);
        QCOMPARE(bottone("eventoA")->isChecked(), scelto == "A");
        QCOMPARE(bottone("eventoB")->isChecked(), scelto == "B");
        QCOMPARE(testo("Label2"),
                 QStringLiteral("Stai scegliendo l'evento %1. Eventi già pronti:").arg(scelto));
        // What is chosen next goes to that event.
        premi("dadiUguali");
        // Choosing a ready-made event shows where choices really go: the six doubles to the event
        // turned on, nothing to the other.
        QCOMPARE(schermo()->evento(scelto == "A" ? Quale::A : Quale::B).casi(), 6);
        QVERIFY(schermo()->evento(scelto == "A" ? Quale::B : Quale::A).vuoto());
    }

    // By mouse, by finger and by keyboard, a pair goes in and comes out again, for the event the
    // switch names.
    void togglingAPair_data() {
        QTest::addColumn<QString>("come");
        QTest::addColumn<bool>("perB");
        for (const char* come : {"click", "tap", "Space", "Enter"}) {
            QTest::addRow("%s for A", come) << come << false;
            QTest::addRow("%s for B", come) << come << true;
        }
    }
    void togglingAPair() {
        QFETCH(QString, come);
        QFETCH(bool, perB);
        toolkit::ScreenWindow* w = apri(support::Wait::Active);
        QVERIFY(w);
        if (perB) {
            premi("eventoB");
            // The switch says which event is being chosen now, not only that it is pressed in.
            QCOMPARE(toolkit::announcementOf(w)->accessibleName(),
                     QStringLiteral("Stai scegliendo l'evento B"));
        }
        const Quale quale = perB ? Quale::B : Quale::A;
        const QString nome = perB ? "B" : "A";
        const auto premiCella = [&] {
            toolkit::ChoiceBackdrop* dietro = sfondo(2, 5);
            if (come == "click") {
                // On the cyan die's picture: the pictures let the mouse through to what lies
                // behind them.
                const auto* azzurro = w->findChild<PictureElement*>("azzurro" + cella(2, 5));
                const QPoint dove = azzurro->geometry().center();
                QCOMPARE(w->childAt(dove), dietro);
                QTest::mouseClick(dietro, Qt::LeftButton, {}, dietro->mapFrom(w, dove));
            } else if (come == "tap") {
                const QPoint dove = dietro->geometry().topLeft() + QPoint(2, 2);
                QTest::touchEvent(w, touch_).press(0, dove, w);
                QTest::touchEvent(w, touch_).release(0, dove, w);
            } else {
                coppia(2, 5)->setFocus(Qt::OtherFocusReason);
                QTRY_COMPARE(QApplication::focusWidget(), coppia(2, 5));
                QTest::keyClick(coppia(2, 5), come == "Space" ? Qt::Key_Space : Qt::Key_Return);
            }
        };
        premiCella();
        QTRY_VERIFY(schermo()->evento(quale).contiene(2, 5));
        QCOMPARE(schermo()->evento(quale).casi(), 1);
        QVERIFY(schermo()->evento(perB ? Quale::A : Quale::B).vuoto());
        QCOMPARE(coppia(2, 5)->accessibleName(),
                 "dado giallo 2 e dado azzurro 5, somma 7, scelto per " + nome);
        QCOMPARE(coppia(5, 2)->accessibleName(),
                 "dado giallo 5 e dado azzurro 2, somma 7, non scelto");
        // The pair keeps the focus: its new state is told with the event's count, at once.
        QCOMPARE(toolkit::announcementOf(w)->accessibleName(),
                 "scelto per " + nome + ". Evento " + nome +
                     ": 1 caso su 36, probabilità 1 su 36, cioè 2,8 per cento");
        QCOMPARE(testo(perB ? "casiB" : "casiA"), QStringLiteral("Casi favorevoli: 1 su 36"));
        const QImage s = w->grab().toImage();
        const QRect dietro = sfondo(2, 5)->geometry();
        QVERIFY(quanti(s, dietro, perB ? kLilla : kArancione) > 0);
        QCOMPARE(quanti(s, sfondo(5, 2)->geometry(), perB ? kLilla : kArancione), 0);
        // The frame lies in the margin beyond the pictures, the fill shows where they are
        // transparent; their own pixels stay.
        QVERIFY(mostraFigure(s, figureDi(2, 5)));
        // Inside the focus mark that the keys bring.
        const QPoint margine(toolkit::ChoiceBackdrop::kFramePixels - 1, dietro.height() / 2);
        QCOMPARE(s.pixel(dietro.topLeft() + margine), perB ? kLilla : kArancione);

        premiCella();
        QTRY_VERIFY(schermo()->evento(quale).vuoto());
        QCOMPARE(coppia(2, 5)->accessibleName(),
                 QStringLiteral("dado giallo 2 e dado azzurro 5, somma 7, non scelto"));
        QCOMPARE(toolkit::announcementOf(w)->accessibleName(),
                 "non scelto. Evento " + nome +
                     ": nessun caso, probabilità 0, cioè 0 per cento, evento impossibile");
        QCOMPARE(w->grab().toImage().pixel(dietro.topLeft() + margine), kSfondo);
    }

    // The table is one stop of Tab between CANCELLA and LANCIA, however it is reached: Tab from
    // CANCELLA, Shift+Tab from LANCIA, a click on a pair; the arrows walk it pair by pair and stop
    // at its edges, Home, End, Ctrl+Home and Ctrl+End go to the ends of a row and of the table,
    // Space chooses the pair with the focus, and one Tab leaves it either way. A screen reader
    // asking for the focus finds the pair reached.
    void theTableIsOneStopOfTab_data() {
        QTest::addColumn<QString>("dentro");  // how the table is entered
        QTest::addColumn<bool>("indietro");   // left by Shift+Tab
        QTest::newRow("Tab from CANCELLA, out by Tab") << "cancella" << false;
        QTest::newRow("Tab from CANCELLA, out by Shift+Tab") << "cancella" << true;
        QTest::newRow("Shift+Tab from LANCIA, out by Tab") << "lancia" << false;
        QTest::newRow("Shift+Tab from LANCIA, out by Shift+Tab") << "lancia" << true;
        QTest::newRow("a click on a pair, out by Tab") << "click" << false;
        QTest::newRow("a click on a pair, out by Shift+Tab") << "click" << true;
    }
    void theTableIsOneStopOfTab() {
        QFETCH(QString, dentro);
        QFETCH(bool, indietro);
        toolkit::ScreenWindow* w = apri(support::Wait::Active);
        QVERIFY(w);
        QAccessibleInterface* finestraLetta = QAccessible::queryAccessibleInterface(w);
        const auto fuoco = [] { return QApplication::focusWidget(); };
        // What a screen reader asking the window for its focus is told.
        const auto sente = [finestraLetta] {
            QAccessibleInterface* f = finestraLetta->focusChild();
            return f ? f->text(QAccessible::Name) : QString();
        };
        // Where the focus was before: the way the tester came.
        bottone(dentro == "lancia" ? "lancia" : "cancella")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(fuoco() == bottone(dentro == "lancia" ? "lancia" : "cancella"));
        int riga = 1;
        int colonna = 1;
        if (dentro == "click") {
            riga = 3;
            colonna = 4;
            QTest::mouseClick(sfondo(3, 4), Qt::LeftButton, {}, QPoint(3, 3));
            QVERIFY(schermo()->evento(Quale::A).contiene(3, 4));
            // The focus went with the click, its mark waits for a key.
            QCOMPARE(fuoco(), coppia(3, 4));
            QVERIFY(!sfondo(3, 4)->showsFocus());
        } else {
            QTest::keyClick(fuoco(), dentro == "lancia" ? Qt::Key_Backtab : Qt::Key_Tab);
            QCOMPARE(fuoco(), coppia(1, 1));
            QVERIFY(sfondo(1, 1)->showsFocus());
        }
        QCOMPARE(sente(), coppia(riga, colonna)->accessibleName());
        QVERIFY(finestraLetta->focusChild()->state().focused);

        const auto arrivaA = [&](int r, int c, const char* dopo) {
            QVERIFY2(fuoco() == coppia(r, c),
                     qPrintable(
                         QStringLiteral("%1 after %2, not (%3,%4)")
                             .arg(fuoco() ? fuoco()->objectName() : QString(), QLatin1String(dopo))
                             .arg(r)
                             .arg(c)));
            QVERIFY(sfondo(r, c)->showsFocus());
            QCOMPARE(sente(), coppia(r, c)->accessibleName());
        };
        // Pressed on and on against the right edge: pair by pair, then never out of the table.
        for (int volta = 1; volta <= 7; ++volta) {
            QTest::keyClick(fuoco(), Qt::Key_Right);
            arrivaA(riga, std::min(colonna + volta, 6), "Right");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        struct Passo {
            Qt::Key tasto;
            Qt::KeyboardModifiers con;
            int riga;
            int colonna;
            const char* nome;
        };
        const Passo passi[] = {
            {Qt::Key_Down, {}, riga + 1, 6, "Down"},
            {Qt::Key_Home, {}, riga + 1, 1, "Home"},
            {Qt::Key_Left, {}, riga + 1, 1, "Left at the left edge"},
            {Qt::Key_End, {}, riga + 1, 6, "End"},
            {Qt::Key_Home, Qt::ControlModifier, 1, 1, "Ctrl+Home"},
            {Qt::Key_Up, {}, 1, 1, "Up on the top row"},
            {Qt::Key_End, Qt::ControlModifier, 6, 6, "Ctrl+End"},
            {Qt::Key_Down, {}, 6, 6, "Down on the bottom row"},
            {Qt::Key_Left, {}, 6, 5, "Left"},
        };
        for (const Passo& p : passi) {
            QTest::keyClick(fuoco(), p.tasto, p.con);
            arrivaA(p.riga, p.colonna, p.nome);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QTest::keyClick(fuoco(), Qt::Key_Space);
        QVERIFY(schermo()->evento(Quale::A).contiene(6, 5));
        QCOMPARE(sente(), QStringLiteral("dado giallo 6 e dado azzurro 5, somma 11, scelto per A"));

        // One key out, one key back in, to the pair it left.
        QTest::keyClick(fuoco(), indietro ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(fuoco(), bottone(indietro ? "cancella" : "lancia"));
        QVERIFY(!sfondo(6, 5)->showsFocus());
        QTest::keyClick(fuoco(), indietro ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(fuoco(), coppia(6, 5));
        // Through the table to the other side in one key.
        QTest::keyClick(fuoco(), indietro ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(fuoco(), bottone(indietro ? "lancia" : "cancella"));
    }

    // From any control, a whole round of Tab (or of Shift+Tab) passes every control once and the
    // table once, at one pair, between CANCELLA and LANCIA.
    void theTableIsOneStopFromAnyControl_data() {
        QTest::addColumn<QString>("da");
        QTest::addColumn<bool>("indietro");
        for (const char* nome : {"eventoA", "sommaPari", "contrario", "cancella", "lancia", "n",
                                 "grafico", "Ctorna"}) {
            QTest::addRow("Tab from %s", nome) << nome << false;
            QTest::addRow("Shift+Tab from %s", nome) << nome << true;
        }
    }
    void theTableIsOneStopFromAnyControl() {
        QFETCH(QString, da);
        QFETCH(bool, indietro);
        toolkit::ScreenWindow* w = apri(support::Wait::Active);
        QVERIFY(w);
        QWidget* partenza = w->findChild<QWidget*>(da);
        QVERIFY(partenza);
        partenza->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), partenza);
        QStringList giro;
        for (int passo = 0; passo < 40; ++passo) {
            QTest::keyClick(QApplication::focusWidget(), indietro ? Qt::Key_Backtab : Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (f == partenza) {
                break;
            }
            giro << (qobject_cast<toolkit::PictureGroup*>(f) ? QStringLiteral("coppia")
                                                             : f->objectName());
        }
        giro << da;
        QCOMPARE(giro.count(QStringLiteral("coppia")), 1);
        // Every other stop once: the designed order, the table after CANCELLA.
        QStringList ordine{"eventoA",      "eventoB",
                           "sommaPari",    "dadiUguali",
                           "almenoUn6",    "sommaMaggioreDi9",
                           "prodottoPari", "nessunoSupera3",
                           "contrario",    "cancella",
                           "coppia",       "lancia",
                           "lancia10",     "n",
                           "simula",       "ferma",
                           "grafico",      "salva",
                           "stampa",       "Ctorna"};
        if (indietro) {
            std::reverse(ordine.begin(), ordine.end());
        }
        const auto qui = ordine.indexOf(da);
        QCOMPARE(giro, ordine.mid(qui + 1) + ordine.mid(0, qui + 1));
    }

    // Where the keyboard's focus is, a dashed black and white line goes round the pair on each
    // state it can be in, the frame of A still showing inside it; with the focus gone the pair
    // is as it was, pixel for pixel.
    void theFocusMarkOnEveryState_data() {
        QTest::addColumn<bool>("perA");
        QTest::addColumn<bool>("perB");
        QTest::newRow("not chosen") << false << false;
        QTest::newRow("chosen for A") << true << false;
        QTest::newRow("chosen for B") << false << true;
        QTest::newRow("chosen for both") << true << true;
    }
    void theFocusMarkOnEveryState() {
        QFETCH(bool, perA);
        QFETCH(bool, perB);
        toolkit::ScreenWindow* w = apri(support::Wait::Active);
        QVERIFY(w);
        if (perA) {
            schermo()->cambia(2, 2);
        }
        if (perB) {
            premi("eventoB");
            schermo()->cambia(2, 2);
        }
        const QRect dietro = sfondo(2, 2)->geometry();
        // The line's width, and a little room beyond the pair for what must not change there.
        const QRect intorno = dietro.adjusted(-6, -6, 6, 6);
        const QImage prima = w->grab(intorno).toImage();

        bottone("cancella")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), bottone("cancella"));
        for (const Qt::Key tasto : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
        }
        QCOMPARE(QApplication::focusWidget(), coppia(2, 2));
        const QImage s = w->grab().toImage();
        const auto lato = [](const QRect& r, int dentro) {
            return QRect(r.left() + dentro, r.top() + dentro, r.width() - 2 * dentro, 1);
        };
        // Black and white along the top, on the frame, on the fill and on the screen alike.
        QVERIFY(quanti(s, lato(dietro, 0), support::kNero) > 10);
        QVERIFY(quanti(s, lato(dietro, 0), qRgb(255, 255, 255)) > 10);
        // Only the outer rings: within them the pair is as it was.
        const int k = toolkit::ChoiceBackdrop::kFocusPixels;
        QCOMPARE(s.copy(dietro.adjusted(k, k, -k, -k)),
                 prima.copy(QRect(dietro.topLeft() - intorno.topLeft() + QPoint(k, k),
                                  dietro.size() - QSize(2 * k, 2 * k))));
        const QRgb inside =
            s.pixel(dietro.left() + toolkit::ChoiceBackdrop::kFramePixels - 1, dietro.center().y());
        QCOMPARE(inside, perA ? kArancione : (perB ? kLilla : kSfondo));
        QVERIFY(mostraFigure(s, figureDi(2, 2)));
        // No other pair shows it.
        for (const auto& [i, j] : {std::pair{1, 1}, {2, 1}, {2, 3}, {3, 2}}) {
            QCOMPARE(quanti(s, lato(sfondo(i, j)->geometry(), 0), support::kNero), 0);
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bottone("lancia"));
        QCOMPARE(w->grab(intorno).toImage(), prima);
    }

    // The throw in the large pictures, the sum, whether each event happened, and the tally; the
    // script says what the dice give, so the tally is exact.
    void oneThrowAtATime() {
        // Chosen for the even sum and "almeno un 6": (2,5) is in neither, (6,6) in both, (1,3)
        // with sum 4 just in A, (4,6) with sum 10 in both.
        const Lanci lanci{{2, 5}, {6, 6}, {1, 3}, {4, 6}};
        usa(lanci, Eventi::kPassoDieciMs);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        premi("sommaPari");
        premi("eventoB");
        premi("almenoUn6");
        const QStringList esiti{"né A né B si sono verificati",
                                "A e B si sono verificati tutti e due", "A si è verificato, B no",
                                "A e B si sono verificati tutti e due"};
        int volteA = 0;
        int volteB = 0;
        for (int k = 0; k < lanci.size(); ++k) {
            premi("lancia");
            const auto [primo, secondo] = lanci[k];
            // The two rules are worked out again here, apart from the screen, so the tally has
            // something to be checked against. After the four throws A stands at 3 and B at 2.
            volteA += (primo + secondo) % 2 == 0;
            volteB += primo == 6 || secondo == 6;
            // Read straight after the click: a single throw is complete by the time the button
            // returns.
            QCOMPARE(schermo()->lanci(), quint64(k + 1));
            QVERIFY(mostraIlLancio(primo, secondo));
            QCOMPARE(testo("lancio"),
                     QStringLiteral("Lancio %1: somma %2").arg(k + 1).arg(primo + secondo));
            QCOMPARE(parlato("lancio"),
                     QStringLiteral("Lancio %1: dado giallo %2 e dado azzurro %3, somma %4")
                         .arg(k + 1)
                         .arg(primo)
                         .arg(secondo)
                         .arg(primo + secondo));
            QCOMPARE(testo("esito"), esiti[k]);
            const auto* lanciati = w->findChild<toolkit::PictureGroup*>("lanciati");
            QVERIFY(lanciati->isVisible());
            // The group of pictures says the same words as the spoken line, without its "Lancio 1:
            // ", so a screen reader hears the same throw in either place.
            QCOMPARE(QStringLiteral("Lancio %1: ").arg(k + 1) + lanciati->accessibleName(),
                     parlato("lancio"));
            // One time is "1 volta" and any other number, 0 included, takes the plural.
            const auto volte = [](int n) {
                return n == 1 ? QStringLiteral("1 volta") : QStringLiteral("%1 volte").arg(n);
            };
            const QString suLanci =
                k == 0 ? QStringLiteral("1 lancio") : QStringLiteral("%1 lanci").arg(k + 1);
            QCOMPARE(testo("volteA"),
                     QStringLiteral("A si è verificato %1 su %2").arg(volte(volteA), suLanci));
            QCOMPARE(testo("volteB"),
                     QStringLiteral("B si è verificato %1 su %2").arg(volte(volteB), suLanci));
        }
        // A new choice starts a new count.
        premi("cancella");
        // The cleared event is B, yet the tally of A goes too: both are counted over the same
        // throws.
        QCOMPARE(schermo()->lanci(), quint64(0));
        QCOMPARE(testo("volteA"), QString());
        QVERIFY(!w->findChild<PictureElement*>("dadoGiallo")->isVisible());
        QVERIFY(!w->findChild<toolkit::PictureGroup*>("lanciati")->isVisible());
    }

    // The pair of each throw lights up in the table, ringed outside its marks, which stay, and
    // its description tells a screen reader it is the last throw; the next throw moves the
    // light, a change of event puts it out and says that the tally starts again, once.
    void theThrownPairIsLitUntilTheEventsChange() {
        // (3, 4) stands a pixel above (4, 4), which the design sets higher than its row.
        usa({{6, 6}, {3, 4}, {4, 4}}, Eventi::kPassoDieciMs);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        // (6, 6) of both events, (3, 4) and (4, 4) of neither: nothing of theirs covers the ring.
        premi("almenoUn6");
        premi("eventoB");
        premi("sommaMaggioreDi9");
        // No throw yet: nothing to start again.
        QCOMPARE(testo("lancio"), QString());
        QVERIFY(!annunciato(w).contains(kRicomincia));
        QCOMPARE(accese(), QStringList());

        premi("lancia");
        QCOMPARE(accese(), QStringList{cella(6, 6)});
        QCOMPARE(coppia(6, 6)->accessibleDescription(), QStringLiteral("ultimo lancio"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(coppia(6, 6))->text(QAccessible::Description),
            QStringLiteral("ultimo lancio"));
        const QImage s = w->grab().toImage();
        QVERIFY(anello(s, 6, 6) > 0);
        // Chosen for both: the frame of A and the fill of B are still there, and the pictures.
        const QRect dietro = sfondo(6, 6)->geometry();
        QVERIFY(quanti(s, dietro, kArancione) > 0);
        QVERIFY(quanti(s, dietro, kLilla) > 0);
        QVERIFY(mostraFigure(s, figureDi(6, 6)));
        QCOMPARE(quanti(s, dietro, kBlu), 0);

        premi("lancia");
        QCOMPARE(accese(), QStringList{cella(3, 4)});
        QCOMPARE(coppia(6, 6)->accessibleDescription(), QString());
        QCOMPARE(coppia(3, 4)->accessibleDescription(), QStringLiteral("ultimo lancio"));
        const QImage dopo = w->grab().toImage();
        QVERIFY(anello(dopo, 3, 4) > 0);
        QCOMPARE(anello(dopo, 6, 6), 0);
        // Where a neighbour stands closer than the ring's width, the ring stops at it.
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                QCOMPARE(quanti(dopo, sfondo(i, j)->geometry(), kBlu), 0);
            }
        }

        // A change of event: the light goes out, and the screen says the count starts again.
        premi("dadiUguali");
        QCOMPARE(accese(), QStringList());
        QCOMPARE(coppia(3, 4)->accessibleDescription(), QString());
        QCOMPARE(testo("lancio"), kRicomincia);
        QCOMPARE(parlato("lancio"), kRicomincia);
        QVERIFY2(annunciato(w).endsWith(kRicomincia), qPrintable(annunciato(w)));
        QVERIFY(annunciato(w).startsWith(QStringLiteral("Evento B")));
        QCOMPARE(anello(w->grab().toImage(), 3, 4), 0);
        // A second change has no tally to clear, and says nothing of it.
        schermo()->cambia(1, 2);
        QCOMPARE(testo("lancio"), QString());
        QVERIFY(!annunciato(w).contains(kRicomincia));
        // The next throw lights again.
        premi("lancia");
        QCOMPARE(accese(), QStringList{cella(4, 4)});
        QCOMPARE(testo("lancio"), QStringLiteral("Lancio 1: somma 8"));
    }

    // Ten throws one after another, each shown in the pictures as it comes; then the tally.
    void tenThrowsInARow() {
        const Lanci lanci{{1, 1}, {2, 3}, {3, 5}, {4, 2}, {5, 6}, {6, 4},
                          {1, 6}, {2, 2}, {3, 1}, {4, 4}, {5, 5}};
        usa(lanci, 1000);
        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        premi("dadiUguali");
        premi("lancia10");
        QSet<quint64> visti;
        for (;;) {
            const quint64 k = schermo()->lanci();
            if (k > 0 && !visti.contains(k)) {
                QVERIFY(k <= quint64(Eventi::kLanciDieci));
                const auto [primo, secondo] = lanci[qsizetype(k - 1)];
                QVERIFY2(mostraIlLancio(primo, secondo), qPrintable(QString::number(k)));
                QCOMPARE(accese(), QStringList{cella(primo, secondo)});
                visti << k;
            }
            if (visti.size() == Eventi::kLanciDieci) {
                break;
            }
            QVERIFY2(
                QTest::qWaitFor([&] { return schermo()->lanci() != k; }, support::scaledMs(10'000)),
                qPrintable(QString::number(k)));
        }
        QTRY_VERIFY(!schermo()->inCorso());
        QCOMPARE(schermo()->lanci(), quint64(Eventi::kLanciDieci));
        // (1, 1), (2, 2) and (4, 4) of the first ten.
        QCOMPARE(schermo()->volte(Quale::A), quint64(3));
        QCOMPARE(testo("volteA"), QStringLiteral("A si è verificato 3 volte su 10 lanci"));
        // Each throw with its dice, the ten as one list once they end, then the tally.
        QCOMPARE(toolkit::announcementOf(w)->accessibleName(),
                 QStringLiteral("10 lanci: 1 e 1, 2 e 3, 3 e 5, 4 e 2, 5 e 6, 6 e 4, 1 e 6, 2 e 2, "
                                "3 e 1, 4 e 4. A si è verificato 3 volte su 10 lanci"));
    }

    void escapeStopsTheTenThrows() {
        usa({{3, 3}, {1, 2}}, 3'600'000);
        toolkit::ScreenWindow* w = apri(support::Wait::Active);
        QVERIFY(w);
        premi("lancia10");
        QVERIFY(schermo()->inCorso());
        QCOMPARE(schermo()->lanci(), quint64(1));
        // A single throw waits for the ten to end.
        premi("lancia");
        QCOMPARE(schermo()->lanci(), quint64(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!schermo()->inCorso());
        QCOMPARE(schermo()->lanci(), quint64(1));
        QCOMPARE(toolkit::announcementOf(w)->accessibleName(),
                 QStringLiteral("Lanci fermati dopo 1: 3 e 3"));
        premi("lancia");
        QCOMPARE(schermo()->lanci(), quint64(2));
        QVERIFY(mostraIlLancio(1, 2));
    }

    // A scripted source throws what it is told: every pair of a cycle through all 36, many
    // times over, gives each event exactly its share.
    void aScriptedSourceGivesTheExactTally() {
        // In reading order, (1,1), (1,2) and so on. The part of a cycle left over at the end
        // depends on this order.
        Lanci tutti;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                tutti << std::pair{i, j};
            }
        }
        usa(tutti, 1);
        QVERIFY(apri());
        premi("prodottoPari");
        premi("eventoB");
        premi("nessunoSupera3");
        // 36 * 3 / 10 is 10 in whole numbers, and one more makes 11 runs, 110 throws: enough to
        // pass the three cycles of 108.
        for (int volta = 0; volta < 36 * 3 / Eventi::kLanciDieci + 1; ++volta) {
            premi("lancia10");
            QTRY_VERIFY(!schermo()->inCorso());
        }
        for (int k = 0; k < 2; ++k) {
            premi("lancia");
        }
        // 110 + 2 = 112 throws: three whole cycles (108) and (1, 1) to (1, 4).
        QCOMPARE(schermo()->lanci(), quint64(112));
        // Three cycles give 81 even products. Of the four pairs left, (1,2) and (1,4) add two: 83.
        QCOMPARE(schermo()->volte(Quale::A), quint64(3 * 27 + 2));
        // Three cycles give 27, and (1,1), (1,2) and (1,3) add three: 30. The fourth pair has a
        // die above 3.
        QCOMPARE(schermo()->volte(Quale::B), quint64(3 * 9 + 3));
        QCOMPARE(testo("volteA"), QStringLiteral("A si è verificato 83 volte su 112 lanci"));
        QCOMPARE(testo("volteB"), QStringLiteral("B si è verificato 30 volte su 112 lanci"));
    }

    // Every pair a hundred times over: each event counted from the 36 cells, exactly, and read
    // again from the same counts when the choice changes.
    void aRunOnTheEngine() {
        usa(tuttiICasi(), Eventi::kPassoDieciMs);
        QVERIFY(apri());
        premi("sommaPari");
        premi("eventoB");
        premi("almenoUn6");
        // B chosen: the two together are told with it.
        QVERIFY(toolkit::announcementOf(finestra())
                    ->accessibleName()
                    .startsWith(QStringLiteral("Evento B, almeno un 6: 11 casi su 36, probabilità "
                                               "11 su 36, cioè 30,6 per cento. A e B: 5 casi su "
                                               "36, probabilità 5 su 36. A o B: 24 casi su 36")));
        scriviN("3.600");
        premi("simula");
        QTRY_VERIFY(!schermo()->inSimulazione());
        QCOMPARE(schermo()->lanciSimulati(), quint64(3600));
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                QCOMPARE(schermo()->conteggiSimulati().coppia(i, j), quint64(100));
            }
        }
        QCOMPARE(testo("avanzamento"), QStringLiteral("Simulazione terminata: 3.600 lanci"));
        QCOMPARE(testo("frequenzaA"),
                 QStringLiteral("In 3.600 lanci: 1.800 volte, frequenza 0,5000000"));
        QCOMPARE(testo("frequenzaB"),
                 QStringLiteral("In 3.600 lanci: 1.100 volte, frequenza 0,3055556"));
        QCOMPARE(testo("frequenzaE"),
                 QStringLiteral("A e B in 3.600 lanci: 500 volte, frequenza 0,1388889"));
        QCOMPARE(testo("frequenzaO"),
                 QStringLiteral("A o B in 3.600 lanci: 2.400 volte, frequenza 0,6666667"));
        QCOMPARE(parlato("frequenzaA"),
                 QStringLiteral("In 3600 lanci: 1800 volte, frequenza 50 per cento; in teoria 1 "
                                "su 2, cioè 50 per cento"));
        // The end of the run says each event's frequency beside its probability.
        QCOMPARE(toolkit::announcementOf(finestra())->accessibleName(),
                 QStringLiteral("Simulazione terminata: 3.600 lanci. A: 50 per cento; in teoria 1 "
                                "su 2, cioè 50 per cento. B: 30,6 per cento; in teoria 11 su 36, "
                                "cioè 30,6 per cento"));
        premi("dadiUguali");
        QCOMPARE(testo("frequenzaB"),
                 QStringLiteral("In 3.600 lanci: 600 volte, frequenza 0,1666667"));
        premi("cancella");
        QCOMPARE(testo("frequenzaB"), QString());
        QCOMPARE(testo("frequenzaE"), QString());
        QVERIFY(!testo("frequenzaA").isEmpty());
    }

    // With the production source on every core: each event's count is the sum of its cells', the
    // cells add up to the run, and the frequency is the count over the run to its last digit.
    void aRunOnEveryCore() {
        host_.drop();
        host_.make(app::everyScreen());
        QVERIFY(apri());
        premi("prodottoPari");
        scriviN("10000000");
        premi("simula");
        QTRY_VERIFY_WITH_TIMEOUT(!schermo()->inSimulazione(), support::scaledMs(60'000));
        const engine::ConteggiCoppie& c = schermo()->conteggiSimulati();
        QCOMPARE(c.totale(), quint64(10'000'000));
        quint64 pari = 0;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                pari += (i * j) % 2 == 0 ? c.coppia(i, j) : 0;
            }
        }
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        // Seven decimals of pari / 10^7 are its digits.
        QCOMPARE(testo("frequenzaA"),
                 QStringLiteral("In 10.000.000 lanci: %1 volte, frequenza 0,%2")
                     .arg(italiano.toString(pari))
                     .arg(pari, 7, 10, QLatin1Char('0')));
    }

    // FERMA stops a run that would last for ever; the throws made so far keep their counts.
    void fermaStopsARun() {
        usa(tuttiICasi(), Eventi::kPassoDieciMs);
        QVERIFY(apri());
        premi("sommaPari");
        scriviN("9007199254740992");
        premi("simula");
        QVERIFY(schermo()->inSimulazione());
        // Told as it starts, in the simulation screen's words.
        QCOMPARE(toolkit::announcementOf(finestra())->accessibleName(),
                 QStringLiteral("Simulazione in corso: 0 lanci su 9.007.199 miliardi 254 milioni "
                                "740.992"));
        QVERIFY(!finestra()->findChild<QLineEdit*>("n")->isEnabled());
        // LANCIA waits while the source is the run's.
        premi("lancia");
        QCOMPARE(schermo()->lanci(), quint64(0));
        QTRY_VERIFY(testo("avanzamento").startsWith(QStringLiteral("Simulazione in corso: ")));
        // The sixteen digits of the throws asked for are said as a number a voice reads whole.
        QVERIFY(parlato("avanzamento")
                    .contains(QStringLiteral(" su 9.007.199 miliardi 254 milioni 740.992")));
        QTRY_VERIFY(schermo()->lanciSimulati() > 0);
        premi("ferma");
        QVERIFY(!schermo()->inSimulazione());
        const quint64 fatti = schermo()->lanciSimulati();
        QVERIFY(fatti > 0);
        QCOMPARE(schermo()->conteggiSimulati().totale(), fatti);
        QVERIFY(testo("avanzamento").startsWith(QStringLiteral("Simulazione fermata dopo ")));
        QVERIFY(testo("avanzamento").endsWith(QStringLiteral(" lanci su 9.007.199.254.740.992")));
        QVERIFY(parlato("avanzamento")
                    .endsWith(QStringLiteral(" lanci su 9.007.199 miliardi 254 milioni 740.992")));
        QVERIFY(toolkit::announcementOf(finestra())
                    ->accessibleName()
                    .startsWith(parlato("avanzamento") + QStringLiteral(". A: ")));
        QVERIFY(finestra()->findChild<QLineEdit*>("n")->isEnabled());
        QVERIFY(testo("frequenzaA").startsWith(QStringLiteral("In ")));
    }

    // The keys of a run are those of the simulation screen, on both screens: Enter in n starts
    // it, Esc stops it keeping the throws made; a paste far beyond any number stays whole in the
    // box and is refused as too long, not cut into another number.
    void theRunAnswersTheKeysOnBothScreens_data() {
        QTest::addColumn<int>("schermo");
        QTest::addColumn<bool>("nelGrafico");  // Esc pressed with the chart in front
        QTest::newRow("Eventi") << int(ScreenId::Eventi) << false;
        QTest::newRow("the simulation screen") << int(ScreenId::Form1) << false;
        QTest::newRow("Eventi's chart") << int(ScreenId::Eventi) << true;
        QTest::newRow("the simulation screen's chart") << int(ScreenId::Form1) << true;
    }
    void theRunAnswersTheKeysOnBothScreens() {
        QFETCH(int, schermo);
        QFETCH(bool, nelGrafico);
        const auto id = ScreenId(schermo);
        usa(tuttiICasi(), Eventi::kPassoDieciMs);
        toolkit::ScreenWindow* w = support::openAtDesignedSize(*host_, id, support::Wait::Active);
        QVERIFY(w);
        auto* n = w->findChild<QLineEdit*>("n");
        const quint64 tutti = quint64(1) << 53;
        n->setFocus();
        QTest::keyClicks(n, QString::number(tutti));
        QTest::keyClick(n, Qt::Key_Return);
        QVERIFY(inCorso(id));
        QTRY_VERIFY(risultatiDi(id).lanciFatti > 0);

        if (nelGrafico) {
            // Esc with the chart in front is "FERMA" while the run goes on; the chart stays, and
            // only the next Esc, with no run, closes it.
            const ScreenId grafico =
                id == ScreenId::Eventi ? ScreenId::GraficoEvento : ScreenId::Grafico;
            w->findChild<QAbstractButton*>(id == ScreenId::Eventi ? "grafico" : "Command4")
                ->click();
            toolkit::ScreenWindow* g = host_->window(grafico);
            QVERIFY(g);
            g->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(g));
            QTest::keyClick(g, Qt::Key_Escape);
            QTRY_VERIFY(!inCorso(id));
            QVERIFY(host_->isOpen(grafico));
            const quint64 fatti = risultatiDi(id).lanciFatti;
            QTest::keyClick(g, Qt::Key_Escape);
            QTRY_VERIFY(!host_->isOpen(grafico));
            QCOMPARE(risultatiDi(id).lanciFatti, fatti);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        } else {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QWidget* fuoco = QApplication::focusWidget();
            QTest::keyClick(fuoco ? fuoco : w, Qt::Key_Escape);
            QTRY_VERIFY(!inCorso(id));
        }
        const engine::RisultatiLanci fermata = risultatiDi(id);
        QVERIFY(fermata.lanciFatti > 0 && fermata.lanciFatti < tutti);
        QCOMPARE(fermata.conteggi.totale(), fermata.lanciFatti);
        QCOMPARE(fermata.lanciTotali, tutti);

        // The simulation screen hands n back with SCEGLI ANCORA, Eventi at once.
        if (id == ScreenId::Form1) {
            w->findChild<QAbstractButton*>("Command2")->click();
        }
        QVERIFY(n->isEnabled());
        const QString incollato(40'000, u'7');
        n->clear();
        QGuiApplication::clipboard()->setText(incollato);
        QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(n->text(), incollato);
        QTest::keyClick(n, Qt::Key_Return);
        QMessageBox* rifiuto = nullptr;
        QTRY_VERIFY((rifiuto = w->findChild<QMessageBox*>("rifiuto")));
        QCOMPARE(rifiuto->text(), engine::messaggioRifiuto(engine::MotivoRifiuto::TroppoLungo));
        QVERIFY(!inCorso(id));
        rifiuto->accept();
        QTRY_COMPARE(w->focusWidget(), n);
    }

    // What the simulation screen refuses, refused here in the same words.
    void theSameRefusalsAsTheSimulationScreen_data() {
        QTest::addColumn<QString>("n");
        QTest::newRow("empty") << "";
        QTest::newRow("not a number") << "tanti";
        QTest::newRow("a comma") << "2,5";
        QTest::newRow("zero") << "0";
        QTest::newRow("not whole") << "2.5";
        QTest::newRow("beyond 2^53") << "9007199254740993";
        QTest::newRow("shown reversed") << QStringLiteral("\u202E0001");
    }
    void theSameRefusalsAsTheSimulationScreen() {
        QFETCH(QString, n);
        toolkit::ScreenWindow* simulazione = support::open(*host_, ScreenId::Form1);
        QVERIFY(simulazione);
        simulazione->findChild<QLineEdit*>("n")->setText(n);
        simulazione->findChild<QAbstractButton*>("Command1")->click();
        QMessageBox* laggiu = nullptr;
        QTRY_VERIFY((laggiu = simulazione->findChild<QMessageBox*>("rifiuto")));
        const QString atteso = laggiu->text();
        laggiu->accept();

        toolkit::ScreenWindow* w = apri();
        QVERIFY(w);
        scriviN(n);
        premi("simula");
        QVERIFY(!schermo()->inSimulazione());
        QMessageBox* qui = nullptr;
        QTRY_VERIFY((qui = w->findChild<QMessageBox*>("rifiuto")));
        QCOMPARE(qui->text(), atteso);
        QVERIFY(!atteso.isEmpty());
        qui->accept();
        QTRY_COMPARE(w->focusWidget(), finestra()->findChild<QLineEdit*>("n"));
    }

    void bothEventsImpossibleOrCertain_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("casi");
        QTest::addColumn<QString>("mostrato");
        QTest::newRow("A e B, no case") << "A e B" << 0
                                        << "A e B: 0 casi su 36, probabilità 0/36 cioè 0: evento "
                                           "impossibile";
        QTest::newRow("A o B, every case")
            << "A o B" << 36 << "A o B: 36 casi su 36, probabilità 36/36 cioè 1: evento certo";
        QTest::newRow("A e B, one case") << "A e B" << 1 << "A e B: 1 caso su 36, probabilità 1/36";
        QTest::newRow("A o B, 35 cases")
            << "A o B" << 35 << "A o B: 35 casi su 36, probabilità 35/36";
    }

    // "A e B" and "A o B" are told impossible or certain as a single event is, to the eye and to
    // the ear.
    void bothEventsImpossibleOrCertain() {
        QFETCH(QString, nome);
        QFETCH(int, casi);
        QFETCH(QString, mostrato);
        const events::Testo t = events::testoInsieme(nome, casi);
        QCOMPARE(t.mostrato, mostrato);
        const bool quale = casi == 0 || casi == 36;
        QCOMPARE(t.parlato.endsWith(casi == 0 ? ": evento impossibile" : ": evento certo"), quale);
    }

    // Whatever the count of cases, a screen reader gets each figure as a voice says it rightly,
    // while the screen writes the lesson's fractions and seven decimals.
    void everyCountSpokenSafely() {
        for (int casi = 0; casi <= 36; ++casi) {
            const QList<events::Testo> testi{
                events::testoCasi(casi),
                events::testoProbabilita(casi),
                events::testoDecimali(casi),
                events::testoContrario(casi),
                events::testoInsieme(QStringLiteral("A e B"), casi),
                events::testoVerifica(casi, 36 - casi, 0, 36),
            };
            for (const events::Testo& t : testi) {
                QVERIFY2(!malDetto(t.parlato), qPrintable(t.parlato));
            }
            QVERIFY(events::testoProbabilita(casi).mostrato.contains(
                QStringLiteral("%1/36").arg(casi)));
            QVERIFY(events::testoDecimali(casi).mostrato.contains(events::decimale(casi)));
        }
    }

    // A run's frequency, from one throw to the most there can be.
    void aRunSpokenSafely_data() {
        QTest::addColumn<quint64>("volte");
        QTest::addColumn<quint64>("lanci");
        QTest::addColumn<int>("casi");
        constexpr quint64 kMassimo = quint64(1) << 53;
        QTest::newRow("one throw, missed") << quint64(0) << quint64(1) << 1;
        QTest::newRow("one throw, certain") << quint64(1) << quint64(1) << 36;
        QTest::newRow("a third") << quint64(1) << quint64(3) << 12;
        QTest::newRow("a million") << quint64(500'123) << quint64(1'000'000) << 18;
        QTest::newRow("fifteen digits")
            << quint64(123'456'789'012'345) << quint64(999'999'999'999'999) << 6;
        QTest::newRow("the most, once") << quint64(1) << kMassimo << 1;
        QTest::newRow("the most, all but one") << kMassimo - 1 << kMassimo << 35;
        QTest::newRow("the most, every one") << kMassimo << kMassimo << 36;
    }
    void aRunSpokenSafely() {
        QFETCH(quint64, volte);
        QFETCH(quint64, lanci);
        QFETCH(int, casi);
        const events::Testo t =
            events::testoFrequenza(QStringLiteral("A o B in"), volte, lanci, casi);
        QVERIFY2(!malDetto(t.parlato), qPrintable(t.parlato));
        QVERIFY2(t.parlato.contains(QStringLiteral(" per cento; in teoria ")),
                 qPrintable(t.parlato));
        QVERIFY(
            t.mostrato.endsWith(QStringLiteral("frequenza ") + events::frequenza(volte, lanci)));
    }

    // Closed and opened again, the screen starts from no event.
    void openedAgainFromScratch() {
        QVERIFY(apri());
        premi("sommaPari");
        premi("Ctorna");
        QTRY_VERIFY(!host_->isOpen(ScreenId::Eventi));
        QVERIFY(apri());
        // schermo() asks the host again after the reopening, so this is the screen now open and
        // not the one that was closed.
        QCOMPARE(schermo()->evento(Quale::A).casi(), 0);
        QCOMPARE(testo("casiA"), QStringLiteral("Casi favorevoli: 0 su 36"));
    }

  private:
    void usa(const Lanci& lanci, int passoMs) {
        host_.drop();
        host::ScreenMakers makers = app::everyScreen();
        makers.emplace_back(ScreenId::Eventi, [lanci, passoMs](host::ScreenHost& host) {
            return std::make_unique<Eventi>(host,
                                            std::make_unique<engine::SorgenteScriptata>(
                                                engine::SorgenteScriptata::valoriPerLanci(lanci)),
                                            passoMs);
        });
        host_.make(makers);
    }

    toolkit::ScreenWindow* apri(support::Wait wait = support::Wait::Exposed) {
        return support::openAtDesignedSize(*host_, ScreenId::Eventi, wait);
    }
    static Lanci tuttiICasi() {
        Lanci tutti;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                tutti << std::pair{i, j};
            }
        }
        return tutti;
    }
    void scriviN(const QString& testo) const {
        auto* n = finestra()->findChild<QLineEdit*>("n");
        n->clear();
        // What no key types is pasted, as a pupil would.
        if (std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(n, testo);
        } else {
            QGuiApplication::clipboard()->setText(testo);
            QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(n->text(), testo);
    }
    Eventi* schermo() const { return host_->instanceAs<Eventi>(ScreenId::Eventi); }
    toolkit::ScreenWindow* finestra() const { return host_->window(ScreenId::Eventi); }
    bool inCorso(ScreenId id) const {
        return id == ScreenId::Eventi
                   ? schermo()->inSimulazione()
                   : host_->instanceAs<simulation::Form1>(ScreenId::Form1)->inCorso();
    }
    engine::RisultatiLanci risultatiDi(ScreenId id) const {
        if (id == ScreenId::Form1) {
            return host_->instanceAs<simulation::Form1>(ScreenId::Form1)->risultati();
        }
        return schermo()->risultatiSimulati();
    }
    QAbstractButton* bottone(const char* nome) const {
        return finestra()->findChild<QAbstractButton*>(nome);
    }
    void premi(const char* nome) const {
        QAbstractButton* b = bottone(nome);
        QVERIFY2(b, nome);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString testo(const char* nome) const { return finestra()->findChild<QLabel*>(nome)->text(); }
    QString parlato(const char* nome) const {
        return finestra()->findChild<QLabel*>(nome)->accessibleName();
    }
    toolkit::ChoiceBackdrop* sfondo(int i, int j) const {
        return finestra()->findChild<toolkit::ChoiceBackdrop*>("sfondo" + cella(i, j));
    }
    QList<const PictureElement*> figureDi(int i, int j) const {
        return {finestra()->findChild<PictureElement*>("giallo" + cella(i, j)),
                finestra()->findChild<PictureElement*>("azzurro" + cella(i, j))};
    }
    toolkit::PictureGroup* coppia(int i, int j) const {
        return finestra()->findChild<toolkit::PictureGroup*>("coppia" + cella(i, j));
    }

    // The pairs lit in the table, as "(i,j)".
    QStringList accese() const {
        QStringList a;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                if (sfondo(i, j)->isLit()) {
                    a << cella(i, j);
                }
            }
        }
        return a;
    }
    // The ring's pixels around the backdrop of (i, j), in the room outside it.
    int anello(const QImage& s, int i, int j) const {
        const QRect dietro = sfondo(i, j)->geometry();
        const int oltre = toolkit::ChoiceBackdrop::kLitReachPixels;
        return quanti(s, dietro.adjusted(-oltre, -oltre, oltre, oltre), kBlu) -
               quanti(s, dietro, kBlu);
    }
    static QString annunciato(const QWidget* w) {
        const QWidget* a = toolkit::announcementOf(w);
        return a ? a->accessibleName() : QString();
    }

    // The pairs whose backdrop wears the mark of `quale`, cell by cell.
    QList<bool> segnati(Quale quale) const {
        // Filled in the same order as regola(), the yellow die in the outer loop, so that the two
        // lists can be compared directly.
        QList<bool> s;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                const toolkit::ChoiceBackdrop* d = sfondo(i, j);
                // The marks of A and B are independent properties of one backdrop, a frame and a
                // fill, so a pair can wear both and each is read by itself.
                s << (quale == Quale::A ? d->frame().has_value() : d->fill().has_value());
            }
        }
        return s;
    }
    // Turns a rule into the list segnati() should return: for "i due dadi sono uguali" it is true
    // at the positions 0, 7, 14, 21, 28 and 35.
    static QList<bool> regola(const Regola& r) {
        QList<bool> s;
        for (int i = 1; i <= 6; ++i) {
            for (int j = 1; j <= 6; ++j) {
                s << r(i, j);
            }
        }
        return s;
    }

    // The large pictures of the throw, read from the window's pixels.
    bool mostraIlLancio(int primo, int secondo) const {
        const QImage s = finestra()->grab().toImage();
        const auto* giallo = finestra()->findChild<PictureElement*>("dadoGiallo");
        const auto* azzurro = finestra()->findChild<PictureElement*>("dadoAzzurro");
        using dice::Die;
        using dice::DieSize;
        // What the screen shows, against the die pictures themselves: large pictures stand
        // clear of each other.
        return giallo->isVisible() && azzurro->isVisible() &&
               giallo->image() == dice::immagineDado({Die::First, primo, DieSize::Large}) &&
               azzurro->image() == dice::immagineDado({Die::Second, secondo, DieSize::Large}) &&
               mostraFigure(s, {giallo, azzurro}) && s.pixel(giallo->pos()) == kSfondo;
    }

    support::TestHost host_;
    // Made in initTestCase() and deleted by hand in cleanupTestCase(), as nothing else here owns
    // it.
    QPointingDevice* touch_ = nullptr;
};

// Makes the application object that widgets need and runs the private slots as tests. The .moc is
// included below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(EventiTests)
#include "eventi_tests.moc"
