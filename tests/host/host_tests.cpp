// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's lifecycle, on screens made for the test: one instance each, a fresh window at every
// opening, working data that outlive the window, focus on the first control that can take it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/zoom.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;
using namespace toolkit;

namespace {

// Places are in twips, 15 to the pixel: each control is 60 x 20 pixels, at heights 0, 40 and 80.
// They stay in the left 60 pixels of a 200-pixel window, so a point such as (150, 20) shows bare
// background.
constexpr std::array kControls{
    ControlDesign{"disabledFirst", Kind::Button, "A", {0, 0, 900, 300}},
    ControlDesign{"box", Kind::TextBox, "", {0, 600, 900, 300}},
    ControlDesign{"back", Kind::Button, "Torna", {0, 1200, 900, 300}},
};
constexpr ControlNames kName{kControls};
// The button that gets disabled is named first on purpose: focus landing on the box then proves
// that it was passed over.
constexpr std::array kFocusOrder = kName(std::array{"disabledFirst", "box", "back"});

class CountingScreen : public host::Screen {
  public:
    // Counts constructions since init() and never goes down, so it tells how many instances were
    // made, not how many are alive. All hosts share it.
    inline static int instances = 0;
    int builds = 0;  // working data: not a control, so it outlives the window

    CountingScreen(ScreenHost& host, ScreenId id) : host::Screen(host), id_(id) { ++instances; }

    // Runs once for each opening that needs a new window: a show after an unload raises builds to
    // 2 on the same instance, a show while open leaves it alone.
    ScreenWindow* build() override {
        ++builds;
        ScreenWindow* window =
            buildScreen({{"Prova", {10, 20, 30}, false, 3000, 2000}, kControls, kFocusOrder});
        // Disabled before the focus is placed, so the box is the first that can take it.
        auto* first = control<QPushButton>(window, kName("disabledFirst"));
        first->setEnabled(false);
        applyFocusOrder(window, kFocusOrder);
        // Capturing this holds because the screen outlives its window. The unload runs inside the
        // button's own click.
        onClick(window, kName("back"), [this] { host().unload(id_); });
        return window;
    }

  private:
    ScreenId id_;
};

// The id is captured by value, since the maker runs later, at the screen's first show.
host::ScreenMaker counting(ScreenId id) {
    return [id](ScreenHost& host) { return std::make_unique<CountingScreen>(host, id); };
}

// Looks at the whole application, not at one host, so a window left over from another test would
// be counted too.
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

class HostTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { installFontStandIns(); }
    // Every test starts from a new host with nothing shown. Both screens are of the same class and
    // raise the same counter.
    void init() {
        CountingScreen::instances = 0;
        host_.make({{ScreenId::Form2, counting(ScreenId::Form2)},
                    {ScreenId::Form5, counting(ScreenId::Form5)}});
    }
    void cleanup() { host_.drop(); }

    // The session's zoom reaches every window the host opens, a window opened again too.
    void windowsFollowTheHostsZoom() {
        // The host is given this local's address, so it has to be dropped before the test returns.
        Zoom zoom;
        zoom.zoomIn();
        host_.drop();
        host_.make({{ScreenId::Form2, counting(ScreenId::Form2)}}, &zoom);
        for (int opening = 0; opening < 2; ++opening) {
            ScreenWindow* window = support::open(*host_, ScreenId::Form2);
            QVERIFY(window);
            QCOMPARE(window->zoom(), &zoom);
            // One step in from the initial zoom makes the scale 1.25.
            QCOMPARE(window->scale(), 1.25);
            host_->unload(ScreenId::Form2);
            QTRY_VERIFY(!host_->isOpen(ScreenId::Form2));
        }
        host_.drop();
        // Leaves cleanup() a host that no longer points to the local zoom.
        host_.make({});
    }

    void aScreenIsClosedUntilItsFirstShow() {
        QVERIFY(!host_->isOpen(ScreenId::Form2));
        QVERIFY(!host_->instance(ScreenId::Form2));
        QCOMPARE(CountingScreen::instances, 0);
    }

    void showOfAnOpenScreenBuildsNothing() {
        host_->show(ScreenId::Form2);
        ScreenWindow* first = host_->window(ScreenId::Form2);
        // The typed text is the witness: a window built anew would have come with an empty box.
        QLineEdit* box = first->findChild<QLineEdit*>("box");
        box->setText("scritto");
        host_->show(ScreenId::Form2);
        QCOMPARE(host_->window(ScreenId::Form2), first);
        QCOMPARE(box->text(), QString("scritto"));
        QCOMPARE(host_->instanceAs<CountingScreen>(ScreenId::Form2)->builds, 1);
        QCOMPARE(visibleScreenWindows(), 1);
    }

    void unloadDestroysTheWindowButKeepsTheInstance() {
        host_->show(ScreenId::Form2);
        // A QPointer turns null when its object is deleted, so it can still be asked after the
        // window has gone.
        QPointer<ScreenWindow> window = host_->window(ScreenId::Form2);
        host::Screen* instance = host_->instance(ScreenId::Form2);
        QTest::mouseClick(window->findChild<QPushButton*>("back"), Qt::LeftButton);
        QVERIFY(!host_->isOpen(ScreenId::Form2));
        // The screen counts as closed at once, but the window's deletion may need the event loop,
        // hence the wait.
        QTRY_VERIFY(window.isNull());

        host_->show(ScreenId::Form2);
        QCOMPARE(host_->instance(ScreenId::Form2), instance);
        QCOMPARE(CountingScreen::instances, 1);
        QCOMPARE(host_->instanceAs<CountingScreen>(ScreenId::Form2)->builds, 2);
        QVERIFY(host_->window(ScreenId::Form2)->findChild<QLineEdit*>("box")->text().isEmpty());
    }

    // The window system's close control and the back button end the same way.
    void closingTheWindowIsAnUnload() {
        host_->show(ScreenId::Form2);
        QPointer<ScreenWindow> window = host_->window(ScreenId::Form2);
        QVERIFY(window->close());
        QVERIFY(!host_->isOpen(ScreenId::Form2));
        QTRY_VERIFY(window.isNull());
        host_->show(ScreenId::Form2);
        QVERIFY(host_->window(ScreenId::Form2) != nullptr);
        QVERIFY(host_->window(ScreenId::Form2)->isVisible());
    }

    void focusGoesToTheFirstControlThatCanTakeIt() {
        host_->show(ScreenId::Form2);
        ScreenWindow* window = host_->window(ScreenId::Form2);
        // The window's own focusWidget() answers even when the window is not the active one.
        QCOMPARE(window->focusWidget(), window->findChild<QWidget*>("box"));
        QCOMPARE(window->focusWidget()->nextInFocusChain(), window->findChild<QWidget*>("back"));
    }

    void windowTakesItsDesignedCaptionSizeAndColour() {
        host_->show(ScreenId::Form2);
        ScreenWindow* window = host_->window(ScreenId::Form2);
        QCOMPARE(window->windowTitle(), QString("Prova"));
        // 3000 / 15 = 200, and 2000 / 15 = 133.3, which becomes 133.
        QCOMPARE(window->size(), QSize(200, 133));  // 3000 x 2000 twips, rounded to pixels
        QCOMPARE(window->grab().toImage().pixelColor(150, 20), QColor(10, 20, 30));
    }

    void endProgramHidesEveryWindowWithoutClosingSteps() {
        host_->show(ScreenId::Form2);
        host_->show(ScreenId::Form5);
        int closings = 0;
        // Connected only after both shows, because a screen has no window before its first one.
        for (ScreenId id : {ScreenId::Form2, ScreenId::Form5}) {
            QObject::connect(host_->window(id), &ScreenWindow::closed, [&closings] { ++closings; });
        }
        host_->endProgram();
        QCOMPARE(visibleScreenWindows(), 0);
        QCOMPARE(closings, 0);
    }

    // A host holds only the screens it was given; asking for another is an error, not a crash.
    void aScreenWithoutAMakerCannotBeShown() {
        bool refused = false;
        // Form1 is not among the makers given in init(). The refusal must also leave no half-made
        // instance behind.
        try {
            host_->show(ScreenId::Form1);
        } catch (const std::logic_error&) {
            refused = true;
        }
        QVERIFY(refused);
        QVERIFY(!host_->isOpen(ScreenId::Form1));
        QVERIFY(!host_->instance(ScreenId::Form1));
    }

    // Two hosts side by side share nothing: each makes its own instance.
    void hostsAreIndependent() {
        ScreenHost other({{ScreenId::Form2, counting(ScreenId::Form2)}});
        host_->show(ScreenId::Form2);
        other.show(ScreenId::Form2);
        // One from each host, as the counter is common to both.
        QCOMPARE(CountingScreen::instances, 2);
        QVERIFY(host_->window(ScreenId::Form2) != other.window(ScreenId::Form2));
        // The click unloads through the host that the screen was made with, so only that host's
        // window closes.
        QTest::mouseClick(other.window(ScreenId::Form2)->findChild<QPushButton*>("back"),
                          Qt::LeftButton);
        QVERIFY(!other.isOpen(ScreenId::Form2));
        QVERIFY(host_->isOpen(ScreenId::Form2));
    }

  private:
    // Lives as long as the test object, while the host inside it is replaced for each test.
    support::TestHost host_;
};

QTEST_MAIN(HostTests)
#include "host_tests.moc"
