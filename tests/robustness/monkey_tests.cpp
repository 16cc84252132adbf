// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random clicks, keys and typed texts over every screen, from a seed that is printed
// so that a failure can be replayed (DUEDADI_MONKEY_SEED, DUEDADI_MONKEY_STEPS). After each step
// the shell's promises hold: one window per screen at most, no button reopens the start menu, and
// the simulation's counts are those of its last finished run, or of the run going on once it ends.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>
#include <map>
#include <set>

#include "app/screens.h"
#include "engine/letturalanci.h"
#include "host/screenhost.h"
#include "screens/simulation/form1.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

// An unset variable or text that isn't a plain unsigned number, such as "-1" or "abc", leaves ok
// false and gives the fallback. "0" parses, so DUEDADI_MONKEY_STEPS=0 makes the loop run no step
// at all.
quint32 fromEnvironment(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

std::vector<toolkit::ScreenWindow*> openWindows(const host::ScreenHost& host) {
    std::vector<toolkit::ScreenWindow*> windows;
    for (const ScreenId id : host::kEveryScreen) {
        if (toolkit::ScreenWindow* w = host.window(id); w && w->isVisible()) {
            windows.push_back(w);
        }
    }
    return windows;
}

// Texts a pupil might type or paste, from the sensible to the absurd.
QString randomText(QRandomGenerator& random) {
    // A piece is picked by its index, so adding, removing or reordering entries changes what a
    // given seed replays. 9007199254740993 is the first whole number a double cannot hold, and
    // this test compares its counts as doubles.
    static const QStringList kPieces{"0",
                                     "1",
                                     "7",
                                     "12",
                                     "50",
                                     "84",
                                     "85",
                                     "100",
                                     "1000",
                                     "10000000",
                                     "9007199254740992",
                                     "9007199254740993",
                                     "-5",
                                     "10,5",
                                     "84,5",
                                     "1.000",
                                     "1e3",
                                     "abc",
                                     " ",
                                     ",",
                                     ".",
                                     "'",
                                     "+",
                                     "−",
                                     "٣",
                                     "٧",
                                     "४",
                                     "५",
                                     "Ⅻ",
                                     "½",
                                     "\t",
                                     "\n",
                                     "\x01",
                                     "inf",
                                     "NaN",
                                     "è",
                                     "日本"};
    QString text;
    // The upper bound is exclusive, so one to three pieces are joined: "12" and ",", for instance,
    // give "12,".
    const int parts = random.bounded(1, 4);
    for (int i = 0; i < parts; ++i) {
        text += kPieces.at(random.bounded(int(kPieces.size())));
    }
    // About one text in forty is thrown away for a single digit repeated 1000 to 19999 times, far
    // longer than any joined pieces.
    if (random.bounded(40) == 0) {
        text = QString(random.bounded(1000, 20000), QChar('0' + random.bounded(10)));
    }
    return text;
}

// Picked by index as well, so the order matters to a replay. Tab and Backtab can move the focus,
// which changes where later keys land.
const std::array kKeys{Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return,
                       Qt::Key_Enter, Qt::Key_Space,     Qt::Key_Escape,
                       Qt::Key_5,     Qt::Key_Backspace, Qt::Key_Comma};

}  // namespace

// Each step acts on a random open screen, lets the events settle, then compares the shell with the
// small record kept in these fields. The record is updated by the actions themselves, so a new
// action that closes the menu or runs the simulation must update it too, or checkPromises() will
// judge by stale values.
class MonkeyTests : public QObject {
    Q_OBJECT

    QRandomGenerator random_;
    bool menuClosed_ = false;     // by the window system; no button may bring it back
    double lastFinishedRun_ = 0;  // throws of the simulation's last finished run
    double runningRun_ = 0;       // and of the one started since, which ends when it will
    // This count, restarts_ and seen_ serve the closing summary alone, so restart() doesn't reset
    // them.
    int finishedRuns_ = 0;
    int restarts_ = 0;
    // Window titles, gathered by checkPromises() after each step.
    std::set<QString> seen_;

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void randomUseKeepsTheShellsPromises() {
        const quint32 seed = fromEnvironment("DUEDADI_MONKEY_SEED", 20261222);
        const quint32 steps = fromEnvironment("DUEDADI_MONKEY_STEPS", 3000);
        // Printed before the first action, so the seed is in the log even if a step crashes the
        // program.
        qInfo("monkey seed %u, %u steps (DUEDADI_MONKEY_SEED to replay)", seed, steps);
        random_.seed(seed);

        // Message boxes and the progress dialog are modal: answer them as an impatient pupil would.
        QTimer dismisser;
        // A dialog that runs its own event loop holds up the click that opened it, and act() with
        // it. The timer still fires inside that loop, and closing the dialog lets the step go on.
        QObject::connect(&dismisser, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        dismisser.start(5);

        restart();
        for (quint32 step = 0; step < steps; ++step) {
            act();
            QCoreApplication::processEvents();
            // processEvents() alone doesn't carry out deleteLater(). Without this line, widgets
            // waiting for deletion would pile up and still be listed among the top-level widgets.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            checkPromises(step);
            // A failed QVERIFY2 returns from checkPromises() only, so the loop has to ask for
            // itself whether to stop.
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        qInfo("%d finished runs, %d restarts, %d different screens seen", finishedRuns_, restarts_,
              int(seen_.size()));
    }

  private:
    // Starts over with a new host showing the start menu, and forgets what was expected of the old
    // one. The random generator is not reseeded, so the sequence carries on from where it was.
    void restart() {
        host_.drop();
        host_.make(app::everyScreen());
        menuClosed_ = false;
        lastFinishedRun_ = 0;
        runningRun_ = 0;
        ++restarts_;
        host_->show(ScreenId::Form3);
    }

    void act() {
        std::vector<toolkit::ScreenWindow*> windows = openWindows(*host_);
        // With nothing left open there is nothing to act on, so the restart uses up the whole
        // step.
        if (windows.empty() || windows.front()->isHidden()) {
            restart();
            return;
        }
        toolkit::ScreenWindow* window = windows.at(random_.bounded(int(windows.size())));
        // The second draw is made only when the simulation was picked, so the draws a step uses
        // depend on the window chosen. Without this branch, a filled box followed by its own
        // button would rarely come up.
        if (window == host_->window(ScreenId::Form1) && random_.bounded(3) == 0) {
            throwSomeDice(window);
            return;
        }
        // Out of ten draws, four click, two type, two press a key, one closes the window and one
        // brings a screen forward. For the simulation these shares apply to the two thirds of
        // cases left by the branch above.
        switch (random_.bounded(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                clickAButton(window);
                break;
            case 4:
            case 5:
                typeIntoABox(window);
                break;
            case 6:
            case 7:
                pressAKey(window);
                break;
            case 8:
                // The flag stays set until restart(). If the menu was the last window open, the
                // next act() finds none and restarts, which clears it.
                if (window == host_->window(ScreenId::Form3)) {
                    menuClosed_ = true;
                }
                window->close();
                break;
            default: {
                // As if brought forward through the window system; the start menu never is.
                const ScreenId id =
                    host::kEveryScreen[std::size_t(random_.bounded(host::kScreenCount))];
                // Showing the menu here would break the very promise that menuClosed_ checks. When
                // the menu is drawn, the step does nothing.
                if (id != ScreenId::Form3) {
                    host_->show(id);
                }
                break;
            }
        }
    }

    void clickAButton(toolkit::ScreenWindow* window) {
        QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        if (buttons.isEmpty()) {
            return;
        }
        QAbstractButton* button = buttons.at(random_.bounded(int(buttons.size())));
        if (button->objectName() == "esci" && random_.bounded(50) != 0) {
            return;  // now and then only, or the other screens would hardly be seen
        }
        click(window, button);
    }

    // Clicks, then works out which total the simulation should now show. The name, the window's
    // identity and the typed number are taken beforehand, because the click may destroy the button
    // or change the box.
    void click(toolkit::ScreenWindow* window, QAbstractButton* button) {
        const QString name = button->objectName();
        const bool onTheSimulation = window == host_->window(ScreenId::Form1);
        const bool runsTheSimulation = onTheSimulation && name == "Command1";
        const QString n =
            runsTheSimulation ? window->findChild<QLineEdit*>("n")->text() : QString();
        // Becomes null if the click destroys the button. The bookkeeping for a run is then
        // skipped, rather than searching a window that may have gone too.
        QPointer<QAbstractButton> guard = button;
        QTest::mouseClick(button, Qt::LeftButton);
        if (name == "esci") {
            restart();
            return;
        }
        // The text is read again with leggiNumeroLanci() to learn how many throws to expect. If
        // "50" is accepted and Text4 is filled on return, the run counts as finished with 50; if
        // Text4 is empty and the run is under way, 50 goes to runningRun_. A refused text changes
        // neither, so the earlier totals still hold.
        if (runsTheSimulation && guard) {
            const engine::LetturaLanci lettura = engine::leggiNumeroLanci(n);
            const bool shown = !window->findChild<QLineEdit*>("Text4")->text().isEmpty();
            const auto* simulation = host_->instanceAs<simulation::Form1>(ScreenId::Form1);
            if (lettura.accettata() && shown) {
                lastFinishedRun_ = double(lettura.lanci);
                ++finishedRuns_;
            } else if (lettura.accettata() && simulation->inCorso()) {
                runningRun_ = double(lettura.lanci);
            }
        }
        // After these buttons the totals of earlier runs are no longer accepted: the count must be
        // 0 or agree with lanciFatti until another run is recorded.
        if (onTheSimulation && (name == "Command2" || name == "Command3")) {
            lastFinishedRun_ = 0;
            runningRun_ = 0;
        }
    }

    // A pupil at the simulation: a number, or something like one, then the button.
    void throwSomeDice(toolkit::ScreenWindow* window) {
        auto* n = window->findChild<QLineEdit*>("n");
        if (n->isEnabled()) {
            // insert() goes through the box's validator, if it has one, as typing does; setText()
            // would not. A disabled box keeps its text, and the button is clicked all the same.
            n->clear();
            n->insert(random_.bounded(2) ? QString::number(random_.bounded(1, 200))
                                         : randomText(random_));
        }
        clickButtonNamed(window, "Command1");
    }

    // Goes through click() so that the run is recorded. A missing button is passed over.
    void clickButtonNamed(toolkit::ScreenWindow* window, const char* name) {
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            click(window, button);
        }
    }

    void typeIntoABox(toolkit::ScreenWindow* window) {
        QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
        if (boxes.isEmpty()) {
            return;
        }
        QLineEdit* box = boxes.at(random_.bounded(int(boxes.size())));
        // Three times in four the old text stays and the new goes in at the cursor, so "12" can
        // become "1284,5".
        if (random_.bounded(4) == 0) {
            box->clear();
        }
        if (box->isEnabled()) {
            box->insert(randomText(random_));
        }
    }

    void pressAKey(toolkit::ScreenWindow* window) {
        // Without a focused child the window itself gets the key. Keys bypass click(), so a run
        // they start is not recorded in lastFinishedRun_ or runningRun_.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, kKeys.at(random_.bounded(int(kKeys.size()))));
    }

    void checkPromises(quint32 step) {
        const QByteArray where = "step " + QByteArray::number(step);
        std::map<QString, int> copies;
        // Goes through the application's own widgets rather than asking the host, so a second copy
        // the host doesn't know of is found too.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!qobject_cast<toolkit::ScreenWindow*>(w) || !w->isVisible()) {
                continue;
            }
            seen_.insert(w->windowTitle());
            // Screens are told apart by title: the first window with a title counts 1 and passes,
            // a second counts 2 and fails. Two different screens sharing a title would fail as
            // well.
            QVERIFY2(++copies[w->windowTitle()] == 1,
                     where + " two windows " + w->windowTitle().toUtf8());
        }
        if (menuClosed_) {
            QVERIFY2(!host_->isOpen(ScreenId::Form3), where + " the start menu came back");
        }
        if (auto* simulation = host_->instanceAs<simulation::Form1>(ScreenId::Form1)) {
            const double total = double(simulation->stato().conteggi().totale());
            // Or a run started with Enter, one still going whose counts the screen shows live, or
            // one stopped on the way with Esc or "FERMA": the throws it made, those its screen
            // says it made.
            const double made = double(simulation->risultati().lanciFatti);
            // Say a run of 50 has finished and one of 120 is recorded as going on. If it ends
            // while events are processed, the total is 120, which matches runningRun_ although
            // lastFinishedRun_ is still 50.
            QVERIFY2(
                total == 0 || total == lastFinishedRun_ || total == runningRun_ || total == made,
                where + " counts " + QByteArray::number(total) + " after a run of " +
                    QByteArray::number(lastFinishedRun_));
        }
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(MonkeyTests)
#include "monkey_tests.moc"
