// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens in a real X window under a window manager: maximised on opening, active and focused,
// brought forward instead of opened twice, closed by the window system's own control, and driven
// by keys typed on the X server.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

// Through the X server, as a keyboard or the window manager would.
void xdotool(const QStringList& args) {
    QProcess::execute("xdotool", args);
}

}  // namespace

class DesktopTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void startMenuFillsTheScreenAndTakesTheKeyboard() {
        toolkit::ScreenWindow* menu = support::open(*host_, ScreenId::Form3, support::Wait::Active);
        QVERIFY(menu);
        const QRect available = menu->screen()->availableGeometry();
        QTRY_COMPARE(menu->frameGeometry().width(), available.width());
        QVERIFY(menu->isMaximized());
        QCOMPARE(QApplication::focusWidget(), support::control(*host_, ScreenId::Form3, "ravemo"));
        // Nothing moves to fill the larger window; beyond the design is the window's colour.
        QCOMPARE(support::control(*host_, ScreenId::Form3, "esci")->geometry(),
                 toolkit::pixelRect({8760, 6600, 1695, 855}));
        QCOMPARE(menu->grab().toImage().pixelColor(menu->width() - 10, menu->height() - 10),
                 QColor(255, 192, 255));
    }

    void restoredScreenTakesItsDesignedClientArea() {
        toolkit::ScreenWindow* twoDice =
            support::open(*host_, ScreenId::Form4, support::Wait::Active);
        QVERIFY(twoDice);
        QTRY_VERIFY(twoDice->isMaximized());
        twoDice->showNormal();
        QTRY_COMPARE(twoDice->size(), QSize(726, 493));  // 10890 x 7395 twips
    }

    void realKeysFollowTheFocusOrder() {
        QVERIFY(support::open(*host_, ScreenId::Form3, support::Wait::Active));
        xdotool({"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(),
                     support::control(*host_, ScreenId::Form3, "esci"));
        xdotool({"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(),
                     support::control(*host_, ScreenId::Form3, "nota"));
        xdotool({"key", "Return"});
        QTRY_VERIFY(host_->isOpen(ScreenId::Form17));
        toolkit::ScreenWindow* note = host_->window(ScreenId::Form17);
        QVERIFY(QTest::qWaitForWindowActive(note));
        QVERIFY(!note->isMaximized());
        QCOMPARE(note->size(), QSize(312, 213));
        QCOMPARE(note->surface()->printedLines().size(), std::size_t(7));
        QCOMPARE(QApplication::focusWidget(),
                 support::control(*host_, ScreenId::Form17, "Command1"));
        xdotool({"key", "space"});
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form17));
    }

    void anOpenScreenIsBroughtForwardNotOpenedTwice() {
        toolkit::ScreenWindow* menu = support::open(*host_, ScreenId::Form3, support::Wait::Active);
        toolkit::ScreenWindow* twoDice =
            support::open(*host_, ScreenId::Form4, support::Wait::Active);
        QVERIFY(menu && twoDice);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::mouseClick(menu->findChild<QAbstractButton*>("ravemo"), Qt::LeftButton);
        QTRY_VERIFY(twoDice->isActiveWindow());
        QCOMPARE(host_->window(ScreenId::Form4), twoDice);
        int copies = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            copies += w->isVisible() && w->windowTitle() == "due dadi";
        }
        QCOMPARE(copies, 1);
    }

    void windowSystemCloseIsAnUnload() {
        QVERIFY(support::open(*host_, ScreenId::Form3, support::Wait::Active));
        toolkit::ScreenWindow* twoDice =
            support::open(*host_, ScreenId::Form4, support::Wait::Active);
        QVERIFY(twoDice);
        QProcess::execute("wmctrl", {"-i", "-c", QString::number(twoDice->winId())});
        QTRY_VERIFY(!host_->isOpen(ScreenId::Form4));
        QVERIFY(host_->isOpen(ScreenId::Form3));
        QTRY_VERIFY(host_->window(ScreenId::Form3)->isActiveWindow());
    }

    // The simulation screen minimised during a long run goes down alone: the start menu and the
    // two-dice screen stay where they were, and the run goes on until "FERMA".
    void minimisingTheScreenOfARunHidesNoOtherScreen() {
        // What must not happen has no signal to wait for. The window manager takes its requests
        // in turn: once a window of the test's own, asked after the minimising, is maximised,
        // whatever the minimising brought with it is done and has reached the program.
        QWidget segno;
        segno.setWindowTitle(QStringLiteral("segno"));
        segno.resize(200, 100);
        segno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&segno));
        QVERIFY(support::open(*host_, ScreenId::Form3, support::Wait::Active));
        QVERIFY(support::open(*host_, ScreenId::Form4, support::Wait::Active));
        toolkit::ScreenWindow* simulazione =
            support::open(*host_, ScreenId::Form1, support::Wait::Active);
        QVERIFY(simulazione);
        simulazione->findChild<QLineEdit*>("n")->setText("1000000000000");
        simulazione->findChild<QAbstractButton*>("Command1")->click();
        auto* ferma = simulazione->findChild<QAbstractButton*>("FERMA");
        QTRY_VERIFY(ferma && ferma->isVisible());
        xdotool({"windowminimize", QString::number(simulazione->winId())});
        QTRY_VERIFY(simulazione->windowHandle()->windowState() & Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QProcess::execute("wmctrl", {"-i", "-r", QString::number(segno.winId()), "-b",
                                     "add,maximized_vert,maximized_horz"});
        QTRY_VERIFY(segno.windowState() & Qt::WindowMaximized);
        for (ScreenId id : {ScreenId::Form3, ScreenId::Form4}) {
            toolkit::ScreenWindow* w = host_->window(id);
            QVERIFY2(w->isVisible() && !w->isMinimized(), qPrintable(w->windowTitle()));
        }
        ferma->click();
        QTRY_VERIFY(!ferma->isVisible());
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(DesktopTests)
#include "desktop_tests.moc"
