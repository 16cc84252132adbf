// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Eventi" in a real X window under a window manager, reached from the two-dice screen with keys
// typed on the X server and left with a real click, a pair chosen on the way by the real mouse and
// the table walked from it with real keys.
#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/events/eventi.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/choicebackdrop.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

void xdotool(const QStringList& args) {
    QProcess::execute("xdotool", args);
}

// Moves the pointer to the middle of `w` and clicks there, as a hand on a mouse would.
void clickWithTheMouse(const QWidget* w) {
    const QPoint centre = w->mapToGlobal(w->rect().center());
    xdotool({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y())});
    xdotool({"click", "1"});
}

}  // namespace

class EventiDesktopTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void fromTheTwoDiceScreenAndBack() {
        QVERIFY(support::open(*host_, ScreenId::Form3, support::Wait::Active));
        toolkit::ScreenWindow* dueDadi =
            support::open(*host_, ScreenId::Form4, support::Wait::Active);
        QVERIFY(dueDadi);
        QTRY_COMPARE(QApplication::focusWidget(), dueDadi->findChild<QWidget*>("Casiposs"));
        // Casiposs, Casifav, simulazione, then the way in.
        for (int i = 0; i < 3; ++i) {
            xdotool({"key", "Tab"});
        }
        QTRY_COMPARE(QApplication::focusWidget(), dueDadi->findChild<QWidget*>("eventi"));
        xdotool({"key", "Return"});
        QTRY_VERIFY(host_->isOpen(ScreenId::Eventi));
        toolkit::ScreenWindow* eventi = host_->window(ScreenId::Eventi);
        QVERIFY(QTest::qWaitForWindowActive(eventi));
        QTRY_VERIFY(eventi->isMaximized());
        QTRY_COMPARE(eventi->frameGeometry().width(),
                     eventi->screen()->availableGeometry().width());
        QCOMPARE(QApplication::focusWidget(), eventi->findChild<QWidget*>("eventoA"));

        // A real click on a pair's cyan die reaches what lies behind the pictures.
        clickWithTheMouse(eventi->findChild<QWidget*>("azzurro(3,4)"));
        auto* schermo = host_->instanceAs<events::Eventi>(ScreenId::Eventi);
        QTRY_VERIFY(schermo->evento(events::Quale::A).contiene(3, 4));
        QCOMPARE(schermo->evento(events::Quale::A).casi(), 1);
        // The keys go on from the pair clicked: Right walks the row and stops at its end, one
        // Tab leaves the table for LANCIA, one Shift+Tab comes back to where it was left.
        const auto coppia = [eventi](int i, int j) {
            return eventi->findChild<QWidget*>(QStringLiteral("coppia(%1,%2)").arg(i).arg(j));
        };
        QTRY_COMPARE(QApplication::focusWidget(), coppia(3, 4));
        xdotool({"key", "Right"});
        QTRY_COMPARE(QApplication::focusWidget(), coppia(3, 5));
        xdotool({"key", "Right", "Right", "Right"});
        QTRY_COMPARE(QApplication::focusWidget(), coppia(3, 6));
        QTest::qWait(200);  // where a key too many would have taken the focus
        QCOMPARE(QApplication::focusWidget(), coppia(3, 6));
        // Its mark, drawn on the real screen's pixels.
        const auto* dietro = eventi->findChild<toolkit::ChoiceBackdrop*>("sfondo(3,6)");
        QVERIFY(dietro->showsFocus());
        const QImage bordo =
            eventi->grab(QRect(dietro->geometry().topLeft(), QSize(dietro->width(), 1))).toImage();
        int neri = 0;
        for (int x = 0; x < bordo.width(); ++x) {
            neri += bordo.pixel(x, 0) == qRgb(0, 0, 0);
        }
        QVERIFY2(neri > 10, qPrintable(QString::number(neri)));
        xdotool({"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(), eventi->findChild<QWidget*>("lancia"));
        xdotool({"key", "shift+Tab"});
        QTRY_COMPARE(QApplication::focusWidget(), coppia(3, 6));

        clickWithTheMouse(eventi->findChild<QAbstractButton*>("Ctorna"));
        QTRY_VERIFY(!host_->isOpen(ScreenId::Eventi));
        QTRY_VERIFY(dueDadi->isActiveWindow());
        QVERIFY(host_->isOpen(ScreenId::Form3));

        // Once more, and closed by the window system's own control this time.
        QTest::mouseClick(dueDadi->findChild<QAbstractButton*>("eventi"), Qt::LeftButton);
        QTRY_VERIFY(host_->isOpen(ScreenId::Eventi));
        eventi = host_->window(ScreenId::Eventi);
        QVERIFY(QTest::qWaitForWindowActive(eventi));
        QCOMPARE(schermo->evento(events::Quale::A).casi(), 0);
        QProcess::execute("wmctrl", {"-i", "-c", QString::number(eventi->winId())});
        QTRY_VERIFY(!host_->isOpen(ScreenId::Eventi));
        QTRY_VERIFY(dueDadi->isActiveWindow());
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(EventiDesktopTests)
#include "eventi_desktop_tests.moc"
