// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every button of the navigation graph, pressed on its open screen, opens or closes what it names.
#include <QAbstractButton>

#include "app/screens.h"
#include "tests/support/screens.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

// Casts to the common button base, so the tests can click whatever kind of button the screen uses.
QAbstractButton* button(host::ScreenHost& host, ScreenId screen, const char* name) {
    return support::control<QAbstractButton>(host, screen, name);
}

int windowsTitled(const QString& title) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // topLevelWidgets() also lists hidden windows, such as one closed but not yet destroyed;
        // the visibility test keeps those out of the count.
        if (w->isVisible() && w->windowTitle() == title) {
            ++n;
        }
    }
    return n;
}

}  // namespace

class NavigationTests : public QObject {
    Q_OBJECT
  private slots:
    // A new set of screens for each data row: a window left open by one row would make the next
    // row's "is open" check pass without the click doing anything.
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void buttonOpensItsScreen_data() {
        QTest::addColumn<ScreenId>("from");
        QTest::addColumn<QString>("name");
        QTest::addColumn<ScreenId>("opens");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ravemo") << ScreenId::Form3 << "ravemo" << ScreenId::Form4 << "due dadi";
        QTest::newRow("nota") << ScreenId::Form3 << "nota" << ScreenId::Form17 << "Nota";
        QTest::newRow("Casiposs") << ScreenId::Form4 << "Casiposs" << ScreenId::Form2
                                  << "Casi possibili";
        QTest::newRow("Casifav") << ScreenId::Form4 << "Casifav" << ScreenId::Form5
                                 << "Casi favorevoli";
        QTest::newRow("simulazione")
            << ScreenId::Form4 << "simulazione" << ScreenId::Form1 << "Simulazione";
        // One row for each sum of two dice: s = 7 presses "C7" on Form5 and expects sumScreen(7)
        // with the title "Numero 7".
        for (int s = 2; s <= 12; ++s) {
            const QByteArray name = "C" + QByteArray::number(s);
            QTest::newRow(name.constData()) << ScreenId::Form5 << QString(name)
                                            << host::sumScreen(s) << QString("Numero %1").arg(s);
        }
    }

    // Pressed twice, as when the user brought the opener forward again: still one window.
    void buttonOpensItsScreen() {
        QFETCH(ScreenId, from);
        QFETCH(QString, name);
        QFETCH(ScreenId, opens);
        QFETCH(QString, caption);
        // The opener is shown directly and not reached through the menu, so a row depends on the
        // one button it names.
        host_->show(from);
        QTest::mouseClick(button(*host_, from, name.toUtf8()), Qt::LeftButton);
        // Checked without waiting, so the screen has to be open by the time the click returns.
        QVERIFY(host_->isOpen(opens));
        toolkit::ScreenWindow* opened = host_->window(opens);
        QCOMPARE(opened->windowTitle(), caption);
        QVERIFY(opened->isVisible());
        // Of the screens in this table the note alone keeps its own size; the others must come up
        // maximized.
        QCOMPARE(opened->isMaximized(), opens != ScreenId::Form17);
        QVERIFY(host_->isOpen(from));

        // The event goes straight to the button, so it arrives even if the opened window covers
        // the opener.
        QTest::mouseClick(button(*host_, from, name.toUtf8()), Qt::LeftButton);
        // The same pointer shows that the window was reused, not closed and replaced. The count by
        // title then catches a second window that the host does not report.
        QCOMPARE(host_->window(opens), opened);
        QCOMPARE(windowsTitled(caption), 1);
    }

    void backButtonClosesOnlyItsScreen_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("name");
        QTest::newRow("two-dice torna") << ScreenId::Form4 << "torna";
        QTest::newRow("simulation TORNA") << ScreenId::Form1 << "Command3";
        QTest::newRow("possible cases TORNA") << ScreenId::Form2 << "Command1";
        QTest::newRow("favourable menu Torna") << ScreenId::Form5 << "Ctorna";
        // The sum screens and Form5 share the button name "Ctorna", so a name identifies a button
        // only together with its screen.
        for (int s = 2; s <= 12; ++s) {
            QTest::newRow(qPrintable(QString("sum %1 Torna").arg(s)))
                << host::sumScreen(s) << "Ctorna";
        }
        QTest::newRow("note CHIUDI NOTA") << ScreenId::Form17 << "Command1";
    }

    void backButtonClosesOnlyItsScreen() {
        QFETCH(ScreenId, screen);
        QFETCH(QString, name);
        // The menu is opened first as the bystander: it must still be open at the end, which shows
        // that the button closed its own screen and no more.
        host_->show(ScreenId::Form3);
        host_->show(screen);
        // A QPointer turns null when its window is destroyed, which a plain pointer could not
        // show.
        QPointer<toolkit::ScreenWindow> window = host_->window(screen);
        QTest::mouseClick(button(*host_, screen, name.toUtf8()), Qt::LeftButton);
        // Closing has two steps. The host must report the screen closed as soon as the click
        // returns, while the window itself may be destroyed later, from the event loop, hence the
        // wait on the next line.
        QVERIFY(!host_->isOpen(screen));
        QTRY_VERIFY(window.isNull());
        QVERIFY(host_->isOpen(ScreenId::Form3));
    }

    // The screens are independent windows: closing an opener leaves what it opened.
    void closingAnOpenerLeavesItsScreensOpen() {
        host_->show(ScreenId::Form3);
        host_->show(ScreenId::Form4);
        // Builds a chain, Form4 to Form5 to the screen for 7, and then closes the two openers,
        // Form5 before Form4. The screen for 7 must outlive both.
        QTest::mouseClick(button(*host_, ScreenId::Form4, "Casifav"), Qt::LeftButton);
        QTest::mouseClick(button(*host_, ScreenId::Form5, "C7"), Qt::LeftButton);
        QTest::mouseClick(button(*host_, ScreenId::Form5, "Ctorna"), Qt::LeftButton);
        QTest::mouseClick(button(*host_, ScreenId::Form4, "torna"), Qt::LeftButton);
        QVERIFY(!host_->isOpen(ScreenId::Form5));
        QVERIFY(!host_->isOpen(ScreenId::Form4));
        QVERIFY(host_->isOpen(host::sumScreen(7)));
        QVERIFY(host_->isOpen(ScreenId::Form3));
    }

    void esciEndsWithEveryScreenOpen() {
        host_->show(ScreenId::Form3);
        // These are opened through the host and not by clicks, so the test does not rest on the
        // other buttons working.
        for (ScreenId id : {ScreenId::Form4, ScreenId::Form1, ScreenId::Form2, ScreenId::Form5,
                            ScreenId::Form11, ScreenId::Form17}) {
            host_->show(id);
        }
        QTest::mouseClick(button(*host_, ScreenId::Form3, "esci"), Qt::LeftButton);
        // Looks at the application's whole list of top-level widgets, not just the host's screens,
        // so a stray dialog left visible fails too; the message gives its title.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }

    // With the start menu closed through the window system the other screens go on.
    void closingTheStartMenuLeavesTheOthersOpen() {
        host_->show(ScreenId::Form3);
        host_->show(ScreenId::Form4);
        QPointer<toolkit::ScreenWindow> menu = host_->window(ScreenId::Form3);
        // Closes the window itself without pressing "esci", which would end the other screens as
        // well.
        menu->close();
        QTRY_VERIFY(menu.isNull());
        QVERIFY(host_->isOpen(ScreenId::Form4));
        // A press shows that Form4 still works and is not merely visible; opening Form2 from it
        // must not bring the menu back.
        QTest::mouseClick(button(*host_, ScreenId::Form4, "Casiposs"), Qt::LeftButton);
        QVERIFY(host_->isOpen(ScreenId::Form2));
        QVERIFY(!host_->isOpen(ScreenId::Form3));
    }

  private:
    support::TestHost host_;
};

// Supplies main() with a QApplication and runs the private slots above. The .moc include that
// follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(NavigationTests)
#include "navigation_tests.moc"
