// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screens in a real X window under a window manager: maximised on opening, active and focused,
// brought forward instead of opened twice, closed by the window system's own control, and driven
// by keys typed on the X server.
#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "shell/host/screenhost.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "shell/toolkit/units.h"
#include "tests/support/screencleanup.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

toolkit::ScreenWindow* openAndWait(ScreenId id) {
    ScreenHost::show(id);
    toolkit::ScreenWindow* window = ScreenHost::window(id);
    if (!QTest::qWaitForWindowActive(window)) {
        return nullptr;
    }
    return window;
}

QWidget* named(ScreenId id, const char* name) {
    return toolkit::control<QWidget>(ScreenHost::window(id), name);
}

// Through the X server, as a keyboard or the window manager would.
void xdotool(const QStringList& args) {
    QProcess::execute("xdotool", args);
}

}  // namespace

class DesktopTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void cleanup() { closeEveryScreen(); }

    void startMenuFillsTheScreenAndTakesTheKeyboard() {
        toolkit::ScreenWindow* menu = openAndWait(ScreenId::Form3);
        QVERIFY(menu);
        const QRect available = menu->screen()->availableGeometry();
        QTRY_COMPARE(menu->frameGeometry().width(), available.width());
        QVERIFY(menu->isMaximized());
        QCOMPARE(QApplication::focusWidget(), named(ScreenId::Form3, "ravemo"));
        // Nothing moves to fill the larger window; beyond the design is the window's colour.
        QCOMPARE(named(ScreenId::Form3, "esci")->geometry(),
                 toolkit::pixelRect({8760, 6600, 1695, 855}));
        QCOMPARE(menu->grab().toImage().pixelColor(menu->width() - 10, menu->height() - 10),
                 QColor(255, 192, 255));
    }

    void restoredScreenTakesItsDesignedClientArea() {
        toolkit::ScreenWindow* twoDice = openAndWait(ScreenId::Form4);
        QVERIFY(twoDice);
        QTRY_VERIFY(twoDice->isMaximized());
        twoDice->showNormal();
        QTRY_COMPARE(twoDice->size(), QSize(726, 493));  // 10890 x 7395 twips
    }

    void realKeysFollowTheFocusOrder() {
        QVERIFY(openAndWait(ScreenId::Form3));
        xdotool({"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(), named(ScreenId::Form3, "esci"));
        xdotool({"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(), named(ScreenId::Form3, "nota"));
        xdotool({"key", "Return"});
        QTRY_VERIFY(ScreenHost::isOpen(ScreenId::Form17));
        toolkit::ScreenWindow* note = ScreenHost::window(ScreenId::Form17);
        QVERIFY(QTest::qWaitForWindowActive(note));
        QVERIFY(!note->isMaximized());
        QCOMPARE(note->size(), QSize(312, 213));
        QCOMPARE(note->surface()->printedLines().size(), std::size_t(7));
        QCOMPARE(QApplication::focusWidget(), named(ScreenId::Form17, "Command1"));
        xdotool({"key", "space"});
        QTRY_VERIFY(!ScreenHost::isOpen(ScreenId::Form17));
    }

    void anOpenScreenIsBroughtForwardNotOpenedTwice() {
        toolkit::ScreenWindow* menu = openAndWait(ScreenId::Form3);
        toolkit::ScreenWindow* twoDice = openAndWait(ScreenId::Form4);
        QVERIFY(menu && twoDice);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::mouseClick(toolkit::control<QAbstractButton>(menu, "ravemo"), Qt::LeftButton);
        QTRY_VERIFY(twoDice->isActiveWindow());
        QCOMPARE(ScreenHost::window(ScreenId::Form4), twoDice);
        int copies = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            copies += w->isVisible() && w->windowTitle() == "due dadi";
        }
        QCOMPARE(copies, 1);
    }

    void windowSystemCloseIsAnUnload() {
        QVERIFY(openAndWait(ScreenId::Form3));
        toolkit::ScreenWindow* twoDice = openAndWait(ScreenId::Form4);
        QVERIFY(twoDice);
        QProcess::execute("wmctrl", {"-i", "-c", QString::number(twoDice->winId())});
        QTRY_VERIFY(!ScreenHost::isOpen(ScreenId::Form4));
        QVERIFY(ScreenHost::isOpen(ScreenId::Form3));
        QTRY_VERIFY(ScreenHost::window(ScreenId::Form3)->isActiveWindow());
    }
};

QTEST_MAIN(DesktopTests)
#include "desktop_tests.moc"
