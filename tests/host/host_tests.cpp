// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's lifecycle, on screens made for the test: one instance each, a fresh window at every
// opening, working data that outlive the window, focus on the first control that can take it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "shell/host/screenhost.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "tests/support/screencleanup.h"

using host::ScreenHost;
using host::ScreenId;
using namespace toolkit;

namespace {

constexpr std::array kControls{
    ControlDesign{"disabledFirst", Kind::Button, "A", {0, 0, 900, 300}},
    ControlDesign{"box", Kind::TextBox, "", {0, 600, 900, 300}},
    ControlDesign{"back", Kind::Button, "Torna", {0, 1200, 900, 300}},
};
constexpr std::array kFocusOrder{"disabledFirst", "box", "back"};

class CountingScreen : public host::Screen {
  public:
    inline static int instances = 0;
    int builds = 0;  // working data: not a control, so it outlives the window

    CountingScreen() { ++instances; }

    ScreenWindow* build() override {
        ++builds;
        ScreenWindow* window =
            buildScreen({{"Prova", {10, 20, 30}, false, 3000, 2000}, kControls, kFocusOrder});
        // Disabled before the focus is placed, so the box is the first that can take it.
        auto* first = control<QPushButton>(window, "disabledFirst");
        first->setEnabled(false);
        applyFocusOrder(window, kFocusOrder);
        QObject::connect(control<QPushButton>(window, "back"), &QPushButton::clicked, window,
                         [] { ScreenHost::unload(ScreenId::Form2); });
        return window;
    }
};

int visibleScreenWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<ScreenWindow*>(w) && w->isVisible()) {
            ++n;
        }
    }
    return n;
}

}  // namespace

std::unique_ptr<host::Screen> host::createScreen(ScreenId) {
    return std::make_unique<CountingScreen>();
}

class HostTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }
    void init() { CountingScreen::instances = 0; }
    void cleanup() { closeEveryScreen(); }

    void aScreenIsClosedUntilItsFirstShow() {
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form2));
        QVERIFY(!ScreenHost::instance(ScreenId::Form2));
        QCOMPARE(CountingScreen::instances, 0);
    }

    void showOfAnOpenScreenBuildsNothing() {
        ScreenHost::show(ScreenId::Form2);
        ScreenWindow* first = ScreenHost::window(ScreenId::Form2);
        QLineEdit* box = control<QLineEdit>(first, "box");
        box->setText("scritto");
        ScreenHost::show(ScreenId::Form2);
        QCOMPARE(ScreenHost::window(ScreenId::Form2), first);
        QCOMPARE(box->text(), QString("scritto"));
        QCOMPARE(ScreenHost::instanceAs<CountingScreen>(ScreenId::Form2)->builds, 1);
        QCOMPARE(visibleScreenWindows(), 1);
    }

    void unloadDestroysTheWindowButKeepsTheInstance() {
        ScreenHost::show(ScreenId::Form2);
        QPointer<ScreenWindow> window = ScreenHost::window(ScreenId::Form2);
        host::Screen* instance = ScreenHost::instance(ScreenId::Form2);
        QTest::mouseClick(control<QPushButton>(window, "back"), Qt::LeftButton);
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form2));
        QTRY_VERIFY(window.isNull());

        ScreenHost::show(ScreenId::Form2);
        QCOMPARE(ScreenHost::instance(ScreenId::Form2), instance);
        QCOMPARE(CountingScreen::instances, 1);
        QCOMPARE(ScreenHost::instanceAs<CountingScreen>(ScreenId::Form2)->builds, 2);
        QVERIFY(control<QLineEdit>(ScreenHost::window(ScreenId::Form2), "box")->text().isEmpty());
    }

    // The window system's close control and the back button end the same way.
    void closingTheWindowIsAnUnload() {
        ScreenHost::show(ScreenId::Form2);
        QPointer<ScreenWindow> window = ScreenHost::window(ScreenId::Form2);
        QVERIFY(window->close());
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form2));
        QTRY_VERIFY(window.isNull());
        ScreenHost::show(ScreenId::Form2);
        QVERIFY(ScreenHost::window(ScreenId::Form2) != nullptr);
        QVERIFY(ScreenHost::window(ScreenId::Form2)->isVisible());
    }

    void focusGoesToTheFirstControlThatCanTakeIt() {
        ScreenHost::show(ScreenId::Form2);
        ScreenWindow* window = ScreenHost::window(ScreenId::Form2);
        QCOMPARE(window->focusWidget(), control<QWidget>(window, "box"));
        QCOMPARE(window->focusWidget()->nextInFocusChain(), control<QWidget>(window, "back"));
    }

    void windowTakesItsDesignedCaptionSizeAndColour() {
        ScreenHost::show(ScreenId::Form2);
        ScreenWindow* window = ScreenHost::window(ScreenId::Form2);
        QCOMPARE(window->windowTitle(), QString("Prova"));
        QCOMPARE(window->size(), QSize(200, 133));  // 3000 x 2000 twips, rounded to pixels
        QCOMPARE(window->grab().toImage().pixelColor(150, 20), QColor(10, 20, 30));
    }

    void endProgramHidesEveryWindowWithoutClosingSteps() {
        ScreenHost::show(ScreenId::Form2);
        ScreenHost::show(ScreenId::Form5);
        int closings = 0;
        for (ScreenId id : {ScreenId::Form2, ScreenId::Form5}) {
            QObject::connect(ScreenHost::window(id), &ScreenWindow::closed,
                             [&closings] { ++closings; });
        }
        ScreenHost::endProgram();
        QCOMPARE(visibleScreenWindows(), 0);
        QCOMPARE(closings, 0);
    }
};

QTEST_MAIN(HostTests)
#include "host_tests.moc"
