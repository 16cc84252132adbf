// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A name that passed the compile-time check can still find no control at run time: the control
// was taken away, or it is of another kind than the code asks for. The lookup says so in the log
// and answers nullptr, and what the toolkit does with names (the focus order, the clicks) leaves
// that control out and goes on with the rest.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <array>
#include <memory>

#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using namespace toolkit;

namespace {

constexpr std::array kControls{
    ControlDesign{"titolo", Kind::Label, "Prova", {0, 0, 2000, 300}},
    ControlDesign{"primo", Kind::Button, "Primo", {0, 400, 900, 300}},
    ControlDesign{"box", Kind::TextBox, "", {0, 800, 900, 300}},
    ControlDesign{"ultimo", Kind::Button, "Ultimo", {0, 1200, 900, 300}},
};
constexpr ControlNames kName{kControls};
constexpr std::array kFocusOrder = kName(std::array{"primo", "box", "ultimo"});
constexpr ScreenDesign kDesign{{"Prova", {10, 20, 30}, false, 3000, 2000}, kControls, kFocusOrder};

QStringList critical;

void keepCritical(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtCriticalMsg) {
        critical << text;
    }
}

// The log's critical lines while it lives.
class CriticalLog {
  public:
    CriticalLog() : previous_(qInstallMessageHandler(keepCritical)) { critical.clear(); }
    ~CriticalLog() { qInstallMessageHandler(previous_); }
    CriticalLog(const CriticalLog&) = delete;
    CriticalLog& operator=(const CriticalLog&) = delete;

  private:
    QtMessageHandler previous_;
};

}  // namespace

class ControlLookupTests : public QObject {
    Q_OBJECT

  private slots:
    void init() {
#ifndef QT_NO_DEBUG
        QSKIP("a debug build stops at the first missing control");
#endif
    }

    void lookup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("found");
        QTest::newRow("there, of its kind") << "box" << false << "QLineEdit" << true;
        QTest::newRow("there, as any widget") << "primo" << false << "QWidget" << true;
        QTest::newRow("taken away") << "box" << true << "QLineEdit" << false;
        QTest::newRow("of another kind") << "titolo" << false << "QAbstractButton" << false;
    }

    void lookup() {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QFETCH(QString, kind);
        QFETCH(bool, found);
        const std::unique_ptr<ScreenWindow> window(buildScreen(kDesign));
        const ControlName controlName = name == "box"     ? kName("box")
                                        : name == "primo" ? kName("primo")
                                                          : kName("titolo");
        if (removed) {
            delete window->findChild<QWidget*>(name);
        }
        const CriticalLog log;
        QWidget* got = kind == "QLineEdit" ? control<QLineEdit>(window.get(), controlName)
                       : kind == "QAbstractButton"
                           ? control<QAbstractButton>(window.get(), controlName)
                           : control<QWidget>(window.get(), controlName);
        QCOMPARE(got != nullptr, found);
        if (found) {
            QCOMPARE(got->objectName(), name);
            QVERIFY2(critical.isEmpty(), qPrintable(critical.join('\n')));
        } else {
            QCOMPARE(critical.size(), 1);
            QVERIFY2(critical.front().contains("\"" + name + "\"") &&
                         critical.front().contains(kind) && critical.front().contains("Prova"),
                     qPrintable(critical.front()));
        }
    }

    // The focus order skips the missing box: the first button hands the tab on to the last.
    void focusOrderWithoutAControl() {
        const std::unique_ptr<ScreenWindow> window(buildScreen(kDesign));
        auto* first = window->findChild<QWidget*>("primo");
        auto* last = window->findChild<QWidget*>("ultimo");
        delete window->findChild<QWidget*>("box");
        first->setEnabled(false);
        const CriticalLog log;
        applyFocusOrder(window.get(), kFocusOrder);
        QCOMPARE(critical.size(), 1);
        QCOMPARE(first->nextInFocusChain(), last);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), last);
    }

    // A click bound to a missing button binds nothing; the other buttons still answer.
    void clickOnAMissingButton() {
        const std::unique_ptr<ScreenWindow> window(buildScreen(kDesign));
        delete window->findChild<QWidget*>("primo");
        int clicks = 0;
        const CriticalLog log;
        onClick(window.get(), kName("primo"), [&clicks] { ++clicks; });
        onClick(window.get(), kName("ultimo"), [&clicks] { clicks += 10; });
        QCOMPARE(critical.size(), 1);
        window->findChild<QAbstractButton*>("ultimo")->click();
        QCOMPARE(clicks, 10);
    }
};

QTEST_MAIN(ControlLookupTests)
#include "control_lookup_tests.moc"
