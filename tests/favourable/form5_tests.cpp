// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourable-cases menu as a pupil uses it: by Tab and Enter, or by clicking a sum.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <map>
#include <set>

#include "app/screens.h"
#include "screens/catalogue/casifavorevoli.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/typednumber.h"

using catalogue::voceDellaSomma;
using host::ScreenId;

// Drives the favourable-cases menu through simulated keys and clicks, and checks where the focus
// lands and which screens open. Before each test, and each data row, init fills the host with
// every screen; cleanup drops them, so no window carries over. The tests find controls by object
// name, C2 to C12 for the sums and Ctorna for the way back. Because opening and activation may
// need the event loop, those results are awaited with QTRY macros before anything is read from
// them.
class Form5Tests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init() { host_.make(app::everyScreen()); }
    void cleanup();

    void tabWalksTheFocusOrder();
    void arrowsAndDigitsGoByNumber_data();
    void arrowsAndDigitsGoByNumber();
    void eachSumIsHeardWithItsNumberFirst();
    void enterOnOpeningShowsTheSumOfTwo();
    void sumButtonShowsItsScreen_data();
    void sumButtonShowsItsScreen();
    void openSumComesForwardNotTwice();
    void tornaClosesOnlyTheMenu();
    void buttonsFillTheGridInReadingOrder();

  private:
    support::TestHost host_;
};

void Form5Tests::initTestCase() {
    toolkit::installFontStandIns();
}

// Closed windows are deleted later, so the comparison waits for the event loop.
void Form5Tests::cleanup() {
    host_.drop();
}

void Form5Tests::tabWalksTheFocusOrder() {
    // QApplication::focusWidget() is null while no window of the program is active, hence the wait
    // for activation.
    QWidget* menu = support::open(*host_, ScreenId::Form5, support::Wait::Active);
    QVERIFY(menu);

    QStringList walked;
    // Twelve controls and one step more: the thirteenth name must be C2 again, which proves that
    // Tab wraps round. Each name is noted before Tab is pressed, so the first is the focus the
    // menu opened with.
    for (int i = 0; i < 13; ++i) {
        QTRY_VERIFY(QApplication::focusWidget());
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected{"C2",  "C4",  "C7", "C12", "C9",     "C6", "C3",
                               "C10", "C11", "C8", "C5",  "Ctorna", "C2"};
    QCOMPARE(walked, expected);
}

void Form5Tests::arrowsAndDigitsGoByNumber_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    // From C2, where the menu opens. "KP" before a digit is the keypad's; "~" waits longer than
    // the pause that ends a number.
    QTest::newRow("Right thrice") << "Right Right Right"
                                  << "C5";
    QTest::newRow("Down as Right") << "Down Down"
                                   << "C4";
    QTest::newRow("Up and Left back") << "Right Right Right Up Left"
                                      << "C3";
    QTest::newRow("Left stops at 2") << "Left Up"
                                     << "C2";
    // 9 puts the focus on C9, then the four steps go to C10, C11, C12 and Ctorna.
    QTest::newRow("Right past 12 to Torna") << "9 Right Right Right Right"
                                            << "Ctorna";
    QTest::newRow("Right stops at Torna") << "End Right Down"
                                          << "Ctorna";
    QTest::newRow("Home after End") << "End Home"
                                    << "C2";
    QTest::newRow("a digit") << "8"
                             << "C8";
    QTest::newRow("keypad digit") << "KP7"
                                  << "C7";
    QTest::newRow("1 then 2") << "1 2"
                              << "C12";
    QTest::newRow("1 then 0") << "1 0"
                              << "C10";
    QTest::newRow("keypad 1 then 1") << "KP1 KP1"
                                     << "C11";
    // No button is numbered 1, so the digit leaves the focus on C5 while it waits for a possible
    // 10, 11 or 12.
    QTest::newRow("1 alone stays") << "5 1"
                                   << "C5";
    QTest::newRow("1 then 5, no 15") << "1 5"
                                     << "C5";
    QTest::newRow("0 for 10") << "0"
                              << "C10";
    // 12 is complete at its second digit, so the next 1 starts a new number and the last one makes
    // it 11.
    QTest::newRow("12, then 1 and 1") << "1 2 1 1"
                                      << "C11";
    // The focus stays on C2 through the lone 1; were the pause ignored, the 2 would make 12 and
    // end on C12.
    QTest::newRow("a pause ends the 1") << "1 ~ 2"
                                        << "C2";
    // 4 gives C4, the 1 waits, Right moves to C5 and drops the 1, so 2 is read alone and not as
    // 12.
    QTest::newRow("an arrow ends the 1") << "4 1 Right 2"
                                         << "C2";
    QTest::newRow("from Torna by digit") << "End 6"
                                         << "C6";
    // The Tab order stays as designed from wherever the arrows left the focus.
    QTest::newRow("Tab after Right") << "Right Tab"
                                     << "C10";
    // C11 stands just before C8 in the Tab order, though 7 comes before 8 by number.
    QTest::newRow("Shift+Tab after 8") << "8 Shift+Tab"
                                       << "C11";
}

void Form5Tests::arrowsAndDigitsGoByNumber() {
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QVERIFY(support::open(*host_, ScreenId::Form5, support::Wait::Active));
    // Every row counts its steps from C2, so no key is sent until the focus is there.
    QTRY_COMPARE(QApplication::focusWidget(), support::control(*host_, ScreenId::Form5, "C2"));

    // With -1 QTest uses its default key delay. A "~" presses nothing itself: it only lengthens
    // the wait before the key that follows.
    int delay = -1;
    for (const QString& key : keys.split(u' ')) {
        if (key == u'~') {
            delay = int(toolkit::TypedNumber::kPause.count()) + 200;
            continue;
        }
        const bool keypad = key.startsWith(QLatin1String("KP"));
        // The "KP" prefix is cut off before parsing, so "KP7" becomes the key 7 and the keypad
        // modifier is added below. "Shift+Tab" brings its own modifier from the parse.
        const QKeyCombination combination = QKeySequence(keypad ? key.mid(2) : key)[0];
        const Qt::KeyboardModifiers modifiers =
            combination.keyboardModifiers() | (keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // The focused widget is asked for again at each key, since the key before may have moved
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), combination.key(), modifiers, delay);
        delay = -1;
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// The number first, and the caption drawn as designed.
void Form5Tests::eachSumIsHeardWithItsNumberFirst() {
    host_->show(ScreenId::Form5);
    for (int s = 2; s <= 12; ++s) {
        auto* button = support::control<QAbstractButton>(*host_, ScreenId::Form5,
                                                         QStringLiteral("C%1").arg(s));
        QVERIFY(button);
        // Only the part before the first comma is compared, so for C7 it must be exactly "7".
        QCOMPARE(button->accessibleName().section(u',', 0, 0), QString::number(s));
        QCOMPARE(button->text(), QString::fromUtf8(voceDellaSomma(s).intestazione));
    }
}

void Form5Tests::enterOnOpeningShowsTheSumOfTwo() {
    QVERIFY(support::open(*host_, ScreenId::Form5, support::Wait::Active));
    QTRY_COMPARE(QApplication::focusWidget(), support::control(*host_, ScreenId::Form5, "C2"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(host_->isOpen(ScreenId::Form6));
    QCOMPARE(host_->window(ScreenId::Form6)->windowTitle(), QStringLiteral("Numero 2"));
    // Opening a sum leaves the menu open behind it.
    QVERIFY(host_->isOpen(ScreenId::Form5));
}

void Form5Tests::sumButtonShowsItsScreen_data() {
    QTest::addColumn<int>("sum");
    for (int s = 2; s <= 12; ++s) {
        QTest::newRow(qPrintable(QStringLiteral("C%1").arg(s))) << s;
    }
}

// The screen that opens is the one whose heading reads as the button, maximised and in front,
// and no other sum screen comes with it.
void Form5Tests::sumButtonShowsItsScreen() {
    QFETCH(int, sum);
    host_->show(ScreenId::Form5);
    auto* button = support::control<QAbstractButton>(*host_, ScreenId::Form5,
                                                     qPrintable(QStringLiteral("C%1").arg(sum)));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);

    const ScreenId screen = host::sumScreen(sum);
    QTRY_VERIFY(host_->isOpen(screen));
    QWidget* window = host_->window(screen);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), QString::fromUtf8(voceDellaSomma(sum).titolo));
    auto* heading = support::control<QLabel>(*host_, screen, "Label1(0)");
    QVERIFY(heading);
    QCOMPARE(heading->text(), button->text());
    for (int other = 2; other <= 12; ++other) {
        if (other != sum) {
            QVERIFY(!host_->isOpen(host::sumScreen(other)));
        }
    }
}

// C5 opens Form9, C8 then takes the front with Form12, and a second press of C5 must bring back
// the same window.
void Form5Tests::openSumComesForwardNotTwice() {
    host_->show(ScreenId::Form5);
    auto* c5 = support::control<QAbstractButton>(*host_, ScreenId::Form5, "C5");
    auto* c8 = support::control<QAbstractButton>(*host_, ScreenId::Form5, "C8");
    QTest::mouseClick(c5, Qt::LeftButton);
    QTRY_VERIFY(host_->isOpen(ScreenId::Form9));
    QWidget* five = host_->window(ScreenId::Form9);
    QTest::mouseClick(c8, Qt::LeftButton);
    QTRY_VERIFY(host_->isOpen(ScreenId::Form12));
    QTRY_COMPARE(QApplication::activeWindow(), host_->window(ScreenId::Form12));

    // Taken only once both sum screens are open, so any difference later comes from the second
    // press of C5.
    const QSet<QWidget*> open = support::topLevelWindows();
    QTest::mouseClick(c5, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), five);
    // The same pointer shows that the window was neither closed and made anew nor replaced.
    QCOMPARE(host_->window(ScreenId::Form9), five);
    QCOMPARE(support::topLevelWindows(), open);
    QVERIFY(host_->isOpen(ScreenId::Form12));
}

// Form4 and two sum screens are open besides the menu, so closing more than Form5 would show.
void Form5Tests::tornaClosesOnlyTheMenu() {
    host_->show(ScreenId::Form4);
    host_->show(ScreenId::Form5);
    QTest::mouseClick(support::control<QAbstractButton>(*host_, ScreenId::Form5, "C3"),
                      Qt::LeftButton);
    QTest::mouseClick(support::control<QAbstractButton>(*host_, ScreenId::Form5, "C9"),
                      Qt::LeftButton);
    QTRY_VERIFY(host_->isOpen(ScreenId::Form7) && host_->isOpen(ScreenId::Form13));

    QTest::mouseClick(support::control<QAbstractButton>(*host_, ScreenId::Form5, "Ctorna"),
                      Qt::LeftButton);
    QTRY_VERIFY(!host_->isOpen(ScreenId::Form5));
    QVERIFY(host_->isOpen(ScreenId::Form4));
    QVERIFY(host_->isOpen(ScreenId::Form7));
    QVERIFY(host_->isOpen(ScreenId::Form13));
    QVERIFY(host_->window(ScreenId::Form7)->isVisible());
}

// Rows and columns are read off where the buttons stand: the button of s is in row (s - 2) / 3
// and column (s - 2) % 3, Ctorna in the last cell, and no two buttons meet.
void Form5Tests::buttonsFillTheGridInReadingOrder() {
    host_->show(ScreenId::Form5);
    std::vector<QWidget*> cells;
    for (int s = 2; s <= 12; ++s) {
        cells.push_back(
            support::control(*host_, ScreenId::Form5, qPrintable(QStringLiteral("C%1").arg(s))));
    }
    cells.push_back(support::control(*host_, ScreenId::Form5, "Ctorna"));

    // The sets keep the distinct positions in ascending order, so the place of an x in lefts is
    // its column and the place of a y in tops is its row.
    std::set<int> lefts, tops;
    for (QWidget* w : cells) {
        QVERIFY(w);
        QCOMPARE(w->size(), cells.front()->size());
        lefts.insert(w->x());
        tops.insert(w->y());
    }
    // Three columns by four rows give twelve cells, one for each of the eleven sums and the last
    // for Ctorna.
    QCOMPARE(lefts.size(), std::size_t(3));
    QCOMPARE(tops.size(), std::size_t(4));
    // Index i is s - 2: C9 has i = 7, so column 7 % 3 = 1 and row 7 / 3 = 2, both counted from 0.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        QCOMPARE(std::distance(lefts.begin(), lefts.find(cells[i]->x())), long(i % 3));
        QCOMPARE(std::distance(tops.begin(), tops.find(cells[i]->y())), long(i / 3));
        // Starting at i + 1 compares each pair once and never a button with itself.
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            QVERIFY(!cells[i]->geometry().intersects(cells[j]->geometry()));
        }
    }
}

// Supplies a main with a QApplication, which widgets need in order to exist.
QTEST_MAIN(Form5Tests)
#include "form5_tests.moc"
