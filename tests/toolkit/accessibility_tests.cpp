// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

#include "screens/simulation/frasigrafico.h"
#include "screens/simulation/frasirisultati.h"
#include "tests/support/timefactor.h"
#include "toolkit/accessibility/accessibleroles.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"
#include "toolkit/widgets/textbox.h"

using toolkit::DrawingSurface;
using toolkit::ScreenWindow;
using toolkit::TextBox;

namespace {

// Checks what Qt's accessibility interfaces report for the toolkit's text boxes, drawing surfaces,
// sentence tables and announcements, and compares the Italian sentences built for the simulation's
// results. init() installs the accessible roles and builds a new window from this design before a
// test row runs; cleanup() deletes it. The widgets under test are mostly made with new and given
// window_ as parent, so they go with it. A test changes a widget or sends it keys, then asks
// accessibile() for the name, description, text, role or children a reader would be given.
constexpr toolkit::WindowDesign kFinestra{.caption = "prova",
                                          .background = {255, 192, 192},
                                          .maximised = false,
                                          .clientWidth = 6000,
                                          .clientHeight = 3000};

// Qt makes the interface at the first request, keeps it in its own cache and drops it when the
// object dies. Callers therefore never delete it, and may hold the pointer while the widget's text
// changes, but not past the widget's life.
QAccessibleInterface* accessibile(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

}  // namespace

// What a screen reader gets from the toolkit's boxes, surfaces and announcements.
class AccessibilityTests : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before each data row too, so no caret, focus or sentence carries over from
    // one row to the next. The roles go in before any interface is asked for, because Qt caches
    // the interface it first made for an object.
    void init() {
        toolkit::installAccessibleRoles();
        window_ = std::make_unique<ScreenWindow>(kFinestra);
    }
    // Deleting the window here, and not in a destructor, takes its child widgets with it while the
    // application still runs.
    void cleanup() { window_.reset(); }

    // A reader asks for the line at the caret, and at the last character when the caret stands
    // at the end: either way it must get the whole value.
    void aBoxGivesItsWholeLineAtEveryOffset_data() {
        // The values differ in length and in having a comma: 7,3 must come back as one line of
        // three characters, not split at the comma.
        QTest::addColumn<QString>("valore");
        QTest::newRow("count") << "193";
        QTest::newRow("decimal") << "7,3";
        QTest::newRow("long") << "30000000000";
        QTest::newRow("one digit") << "8";
    }
    // Asks for the line at offsets 0 up to and including the length. For 193 these are 0, 1, 2 and
    // 3, the last being the caret's place after the final digit, where no character stands.
    void aBoxGivesItsWholeLineAtEveryOffset() {
        QFETCH(QString, valore);
        auto* box = new TextBox(Qt::white, window_.get());
        box->setText(valore);
        QAccessibleTextInterface* text = accessibile(box)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(valore.size()));
        for (int offset = 0; offset <= valore.size(); ++offset) {
            // Starting from -1, which no right answer gives, shows up a call that returns the text
            // but leaves the bounds unset.
            int start = -1;
            int end = -1;
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), valore);
            QCOMPARE(start, 0);
            // The end is exclusive: 193 runs from 0 to 3, the same as its character count.
            QCOMPARE(end, int(valore.size()));
        }
        QCOMPARE(accessibile(box)->text(QAccessible::Value), valore);
        QCOMPARE(accessibile(box)->role(), QAccessible::EditableText);
    }

    // Editing through the reader changes the box as typing would.
    void aBoxIsEditedThroughItsReader() {
        // Traced through: replacing the empty range 0 to 0 gives 12, inserting 00 at offset 2
        // gives 1200, and deleting from 0 up to but not including 1 leaves 200.
        auto* box = new TextBox(Qt::white, window_.get());
        QAccessibleEditableTextInterface* editable = accessibile(box)->editableTextInterface();
        QVERIFY(editable);
        editable->replaceText(0, 0, QStringLiteral("12"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        editable->insertText(2, QStringLiteral("00"));
        editable->deleteText(0, 1);
        QCOMPARE(box->text(), QStringLiteral("200"));
    }

    // Reached with Tab, the box keeps its caret and selects nothing: a reader hears the box's
    // name first and then its text, once.
    void tabSelectsNothing() {
        // Tab follows the order in which the widgets were made, so the box to leave must be built
        // before the box to reach.
        auto* before = new TextBox(Qt::white, window_.get());
        auto* box = new TextBox(Qt::white, window_.get());
        box->setText(QStringLiteral("193"));
        // setText leaves the caret at the end. Moving it to the start lets the last check tell a
        // kept caret from one that focus has moved.
        box->setCursorPosition(0);
        window_->show();
        // QApplication::focusWidget() answers only for the active window, so the focus checks
        // below need the window active, not merely shown.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        before->setFocus();
        // A real Tab key is sent because a Qt line edit selects its whole text when focus comes by
        // Tab, which a plain setFocus() would not bring about.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->cursorPosition(), 0);
    }

    // The sentence around a value holds for that value only; an empty box says it is empty.
    void aSentenceBelongsToItsValue() {
        auto* box = new TextBox(Qt::white, window_.get());
        box->setAccessibleName(QStringLiteral("frequenza relativa del numero 7"));
        box->setSpokenWhenEmpty(QStringLiteral("nessun risultato"));
        QAccessibleInterface* a = accessibile(box);
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("nessun risultato"));

        // The value goes in before its sentence: a change of text ends the sentence, so the other
        // order would lose it at once.
        box->setText(QStringLiteral("0,19300"));
        box->setSpokenSentence(
            QStringLiteral("Il numero 7 è stato ottenuto 193 volte, frequenza relativa"),
            QStringLiteral("probabilità teorica 0,1666667"));
        // While the sentence holds, its first part stands in for the accessible name and its
        // second part becomes the description, so a reader says the value between the two.
        QCOMPARE(a->text(QAccessible::Name),
                 QStringLiteral("Il numero 7 è stato ottenuto 193 volte, frequenza relativa"));
        QCOMPARE(a->text(QAccessible::Description),
                 QStringLiteral("probabilità teorica 0,1666667"));

        box->setText(QStringLiteral("0,2"));  // typed over: the sentence no longer holds
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("frequenza relativa del numero 7"));
        // With the sentence gone and a value in the box, there is nothing to describe: the words
        // for an empty box must not be heard beside 0,2.
        QCOMPARE(a->text(QAccessible::Description), QString());

        box->clear();
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("frequenza relativa del numero 7"));
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("nessun risultato"));
    }

    // A result row, the mean and the deviation, each one sentence a voice says rightly.
    void resultSentences_data() {
        // The sentences are built here, while the rows are listed, so the test itself only
        // compares two strings. Expected values use a decimal comma and drop trailing zeros.
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("attesa");
        // 186 of 1000 is 18,6 per cent; a 7 comes from 6 of the 36 pairs, hence 1 su 6 and 16,7.
        QTest::newRow("a row") << simulation::fraseRiga(7, 186, 1000)
                               << "somma 7: 186 volte su 1000, 18,6 per cento; in teoria 1 su 6, "
                                  "cioè 16,7 per cento";
        // A count of one takes the singular, 1 volta, and 1 of 5 is read as 20, without a decimal
        // part.
        QTest::newRow("once") << simulation::fraseRiga(12, 1, 5)
                              << "somma 12: 1 volta su 5, 20 per cento; in teoria 1 su 36, cioè "
                                 "2,8 per cento";
        // One throw below 100000, where the count still comes first. The next row, at exactly
        // 100000, moves the count behind the percentages.
        QTest::newRow("just short of long")
            << simulation::fraseRiga(7, 16'660, 99'999)
            << "somma 7: 16660 volte su 99999, 16,7 per cento; in teoria 1 su 6, cioè 16,7 per "
               "cento";
        QTest::newRow("long: the per cent first")
            << simulation::fraseRiga(2, 2'778, 100'000)
            << "somma 2: 2,8 per cento; in teoria 1 su 36, cioè 2,8 per cento; 2778 volte su "
               "100000";
        // Here the numbers are broken into miliardi and milioni with dots between thousands,
        // whereas 100000 in the row above is still written plain. Both values need 64 bits.
        QTest::newRow("a thousand miliardi")
            << simulation::fraseRiga(7, 1'666'712'345'678ULL, 10'000'000'000'000ULL)
            << "somma 7: 16,7 per cento; in teoria 1 su 6, cioè 16,7 per cento; 1.666 miliardi "
               "712 milioni 345.678 volte su 10.000 miliardi";
        // No count and zero throws: no percentage can be worked out, so the sentence says there is
        // no result yet and still gives the theory, 5 of 36.
        QTest::newRow("not yet") << simulation::fraseRiga(6, std::nullopt, 0)
                                 << "somma 6: nessun risultato; in teoria 5 su 36, cioè 13,9 per "
                                    "cento";
        // Builds a histogram indexed by the sum itself, so {7, 59} sets h[7] to 59. The sums not
        // listed stay at zero thanks to the empty braces.
        const auto somme = [](std::initializer_list<std::pair<std::size_t, quint64>> volte) {
            engine::IstogrammaSomme h{};
            for (const auto& [somma, v] : volte) {
                h[somma] = v;
            }
            return h;
        };
        // 59 sevens and one 8 add up to 421 over 60 throws, which is 7,01666 and rounds to 7,017.
        QTest::newRow("mean") << simulation::fraseMedia(somme({{7, 59}, {8, 1}}))
                              << "media 7,017, in teoria 7";
        // 14119 / 2000 is 7,0595 exactly, which no double holds: the tie goes up.
        QTest::newRow("mean on a tie")
            << simulation::fraseMedia(somme({{7, 1881}, {8, 119}})) << "media 7,06, in teoria 7";
        // The total is 14118999999999999 over 2000000000000000 throws, just under 7,0595, so it
        // must round down. That odd total lies above 2 to the 53rd, where a double no longer holds
        // odd numbers, so a sum kept in doubles could land on the tie.
        QTest::newRow("mean below a tie, 16 digits")
            << simulation::fraseMedia(somme({{7, 1881000000000001ULL}, {8, 118999999999999ULL}}))
            << "media 7,059, in teoria 7";
        // With 119 eights in 2000 throws the variance is 0,0595 times 0,9405, about 0,05596, and
        // its root is 0,237.
        QTest::newRow("deviation") << simulation::fraseSqm(somme({{7, 1881}, {8, 119}}))
                                   << "scarto quadratico medio 0,237, in teoria 2,415";
        // One 2 and one 12 lie 5 either side of their mean of 7. The answer 5 fixes the divisor as
        // the number of throws, 2; dividing by one less would give 7,071.
        QTest::newRow("whole deviation") << simulation::fraseSqm(somme({{2, 1}, {12, 1}}))
                                         << "scarto quadratico medio 5, in teoria 2,415";
        QTest::newRow("a bar") << simulation::fraseBarra(9, 112, 1000)
                               << "somma 9: 11,2 per cento, in teoria 11,1 per cento";
        // Of the points given, 10, 100 and 1000 are told, and the last one, 1500, while 20 is left
        // out. 260 of 1500 is 17,3 per cent, 0,7 above 1 su 6; the band is 1,96 times the root of
        // p(1 - p)/n, here 1,9.
        QTest::newRow("a story") << simulation::storiaSomma(
                                        7, {{10, 3}, {20, 5}, {100, 19}, {1000, 186}, {1500, 260}})
                                 << "dopo 10 lanci 30 per cento, dopo 100 lanci 19 per cento, "
                                    "dopo 1000 lanci 18,6 per cento, dopo 1500 lanci 17,3 per "
                                    "cento: si avvicina a 1 su 6, dentro la fascia del 95 per "
                                    "cento, scarto più 0,7 per cento, fascia più o meno 1,9 per "
                                    "cento";
        // 9 of 100 is 6,2 above 2,8 per cent, beyond the band of 3,2, so the ending changes: the
        // theory is named without saying that the story draws near it.
        QTest::newRow("a story that strays")
            << simulation::storiaSomma(2, {{10, 0}, {100, 9}})
            << "dopo 10 lanci 0 per cento, dopo 100 lanci 9 per cento: in teoria 1 su 36, fuori "
               "dalla fascia del 95 per cento, scarto più 6,2 per cento, fascia più o meno 3,2 per "
               "cento";
        // 1000 throws at 2,1 per cento: 0,7 from 1 su 36, within the band's 1 either side.
        QTest::newRow("a story back in the band")
            << simulation::storiaSomma(2, {{10, 1}, {1000, 21}})
            << "dopo 10 lanci 10 per cento, dopo 1000 lanci 2,1 per cento: si avvicina a 1 su 36, "
               "dentro la fascia del 95 per cento, scarto meno 0,7 per cento, fascia più o meno 1 "
               "per cento";
        QTest::newRow("no deviation yet")
            << simulation::fraseSqm(std::nullopt)
            << "scarto quadratico medio: nessun risultato, in teoria 2,415";
    }
    void resultSentences() {
        QFETCH(QString, frase);
        QFETCH(QString, attesa);
        QCOMPARE(frase, attesa);
    }

    // Printed lines are read as the lines given for the reader; the arrows move the caret from
    // line to line and stop at the ends.
    void aSurfaceReadsItsLinesOneAtATime() {
        // The first two lines are printed with separate words for the reader, the third without,
        // so CHIUDI must be read just as it is printed.
        auto* surface = new DrawingSurface(window_.get(), DrawingSurface::Border::Single);
        surface->setFocusPolicy(Qt::StrongFocus);
        surface->print(QStringLiteral("4 5"), QStringLiteral("lancio 1: 4 e 5"));
        surface->print(QStringLiteral("6 1"), QStringLiteral("lancio 2: 6 e 1"));
        surface->print(QStringLiteral("CHIUDI"));
        QAccessibleInterface* a = accessibile(surface);
        QAccessibleTextInterface* text = a->textInterface();
        QVERIFY(text);
        // Read-only and multi-line, but not editable: a reader should offer the surface as text to
        // go through, not as a field to type in.
        QVERIFY(a->state().readOnly && a->state().multiLine && !a->state().editable);
        QCOMPARE(text->text(0, -1), QStringLiteral("lancio 1: 4 e 5\nlancio 2: 6 e 1\nCHIUDI"));

        // Looks up the caret afresh at each call, so it gives the line the last key moved to. A
        // line comes with its closing newline, except the last one, and trimming makes them
        // comparable.
        const auto rigaAlCursore = [&] {
            int start = 0;
            int end = 0;
            return text
                ->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .trimmed();
        };
        // Printing three lines has not moved the reading caret from the first.
        QCOMPARE(rigaAlCursore(), QStringLiteral("lancio 1: 4 e 5"));
        // The steps build on one another. Up on the first line and the second Down on CHIUDI must
        // stay where they are, and End comes last because the checks below start from the last
        // line.
        const std::pair<Qt::Key, const char*> passi[] = {
            {Qt::Key_Up, "lancio 1: 4 e 5"},   {Qt::Key_Down, "lancio 2: 6 e 1"},
            {Qt::Key_Down, "CHIUDI"},          {Qt::Key_Down, "CHIUDI"},
            {Qt::Key_Home, "lancio 1: 4 e 5"}, {Qt::Key_End, "CHIUDI"},
        };
        for (const auto& [tasto, riga] : passi) {
            QTest::keyClick(surface, tasto);
            QCOMPARE(rigaAlCursore(), QString::fromUtf8(riga));
        }
        int start = 0;
        int end = 0;
        // The caret is on CHIUDI after End, so the line before it is the second. Asked from offset
        // 0, the line after is the second as well.
        QCOMPARE(
            text->textBeforeOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            QStringLiteral("lancio 2: 6 e 1\n"));
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("lancio 2: 6 e 1\n"));

        surface->clear();
        QCOMPARE(text->characterCount(), 0);
        QCOMPARE(surface->readingLine(), 0);
    }

    // A window printed on is described by its lines, so that its text is read when it opens.
    void aPrintedWindowIsDescribedByItsLines() {
        constexpr toolkit::WindowDesign kNota{.caption = "nota",
                                              .background = {224, 224, 224},
                                              .maximised = false,
                                              .clientWidth = 4680,
                                              .clientHeight = 3195,
                                              .ownSurface = true};
        ScreenWindow nota(kNota);
        // An empty line is printed first: it must leave no trace in the description, which joins
        // the other lines with single spaces.
        nota.surface()->print();
        nota.surface()->print(QStringLiteral("Programma realizzato"));
        nota.surface()->print(QStringLiteral("per la scuola"));
        QCOMPARE(accessibile(&nota)->text(QAccessible::Description),
                 QStringLiteral("Programma realizzato per la scuola"));
        // The window from init() has had nothing printed on it, so it must have no description.
        QCOMPARE(accessibile(window_.get())->text(QAccessible::Description), QString());
    }

    // An announcement is a notification of the window, shown as soon as it is made: the words
    // reach a reader in the same turn as the change they tell of.
    void anAnnouncementIsANotificationShownAtOnce() {
        // A widget inside a window counts as visible only once the window is shown, so this comes
        // before the visibility checks.
        window_->show();
        toolkit::announce(window_.get(), QStringLiteral("Simulazione annullata"));
        QWidget* notifica = toolkit::announcementOf(window_.get());
        QVERIFY(notifica);
        QCOMPARE(accessibile(notifica)->role(), QAccessible::Notification);
        QCOMPARE(accessibile(notifica)->text(QAccessible::Name),
                 QStringLiteral("Simulazione annullata"));
        QVERIFY(notifica->isVisible());

        // A second one uses the same notification, hidden and shown again, so that the same
        // words twice are said twice.
        int nascosta = 0;
        // Counts the Hide events of the notification. Looking at isVisible() afterwards would not
        // do, since a hide followed by a show leaves it as it was.
        struct Spia : QObject {
            int* nascosta;
            explicit Spia(int* n) : nascosta(n) {}
            bool eventFilter(QObject* /*o*/, QEvent* e) override {
                *nascosta += e->type() == QEvent::Hide ? 1 : 0;
                // Returning false lets the event go on to the widget, so watching does not alter
                // what happens.
                return false;
            }
        } spia(&nascosta);
        notifica->installEventFilter(&spia);
        toolkit::announce(window_.get(), QStringLiteral("Simulazione annullata"));
        QCOMPARE(toolkit::announcementOf(window_.get()), notifica);
        // Exactly one hide for the repeated words. No event loop runs between the call and this
        // check, so it must have happened inside announce().
        QCOMPARE(nascosta, 1);
        QVERIFY(notifica->isVisible());
        notifica->removeEventFilter(&spia);
        toolkit::announce(window_.get(), QStringLiteral("Scegli di nuovo il numero di lanci"));
        QCOMPARE(toolkit::announcementOf(window_.get()), notifica);
        QVERIFY(notifica->isVisible());
        QCOMPARE(accessibile(notifica)->text(QAccessible::Name),
                 QStringLiteral("Scegli di nuovo il numero di lanci"));
        // It shows nothing.
        QVERIFY(notifica->testAttribute(Qt::WA_TransparentForMouseEvents));
        // It must not become a Tab stop or take the focus from the control in use.
        QCOMPARE(notifica->focusPolicy(), Qt::NoFocus);
    }

    // Rows read as a table of one column: one Tab stop, the arrows and Home and End move by
    // rows, each row one sentence; the window holds the table, the table its rows.
    void aSentenceTableIsOneStopOfRows() {
        // The boxes come first, as a screen's designed controls do; the table goes between them.
        auto* before = new TextBox(Qt::white, window_.get());
        auto* after = new TextBox(Qt::white, window_.get());
        auto* tabella = new toolkit::SentenceTable(
            window_.get(), QStringLiteral("risultati"),
            {{100, 100, 4000, 300}, {100, 400, 4000, 300}, {100, 700, 4000, 300}});
        // The table was made last, so by default Tab would reach it after both boxes; this puts it
        // straight after the first.
        tabella->followInFocusOrder(before);
        for (int r = 0; r < 3; ++r) {
            tabella->setSentence(r, QStringLiteral("riga %1").arg(r + 1));
        }
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        QAccessibleInterface* t = accessibile(tabella);
        QCOMPARE(t->role(), QAccessible::Table);
        QCOMPARE(t->tableInterface()->rowCount(), 3);
        QCOMPARE(t->tableInterface()->columnCount(), 1);
        QAccessibleInterface* seconda = t->tableInterface()->cellAt(1, 0);
        QVERIFY(seconda);
        QCOMPARE(seconda->role(), QAccessible::Cell);
        QCOMPARE(seconda->text(QAccessible::Name), QStringLiteral("riga 2"));
        // Indices count from 0, so the row named riga 2 has index 1.
        QCOMPARE(seconda->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(seconda->parent()->object(), tabella);
        QAccessibleInterface* finestra = accessibile(window_.get());
        QVERIFY(finestra->indexOfChild(t) >= 0);
        // A row must be found only under the table: listed by the window too, it would be met
        // twice by a reader going through the children.
        QCOMPARE(finestra->indexOfChild(accessibile(tabella->row(0))), -1);

        before->setFocus();
        // The focus moves from row widget to row widget, so the focused widget is asked for again
        // at each call; its name is the sentence heard.
        const auto sente = [] {
            return accessibile(QApplication::focusWidget())->text(QAccessible::Name);
        };
        // Up on the first row and Down on the last stay put. The final Down leaves the focus on
        // riga 2, neither first nor last, so the way back by Shift + Tab can show that the row was
        // remembered.
        const std::pair<Qt::Key, const char*> passi[] = {
            {Qt::Key_Tab, "riga 1"},  {Qt::Key_Up, "riga 1"},   {Qt::Key_Down, "riga 2"},
            {Qt::Key_End, "riga 3"},  {Qt::Key_Down, "riga 3"}, {Qt::Key_Home, "riga 1"},
            {Qt::Key_Down, "riga 2"},
        };
        for (const auto& [tasto, riga] : passi) {
            QTest::keyClick(QApplication::focusWidget(), tasto);
            QCOMPARE(sente(), QString::fromUtf8(riga));
        }
        // One stop: Tab leaves the table, Shift + Tab comes back to the row it left.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(sente(), QStringLiteral("riga 2"));
        // From riga 2 a second Shift + Tab must skip riga 1 and leave the table, since the rows
        // together are one stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), before);
    }

  private:
    // Sole owner of the window; the tests pass plain pointers from it as parents.
    std::unique_ptr<ScreenWindow> window_;
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
