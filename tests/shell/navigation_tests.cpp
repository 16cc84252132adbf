// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every button of the navigation graph, pressed on its open screen, opens or closes what it names.
#include <QAbstractButton>

#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "tests/shell/suites.h"

using host::ScreenHost;
using host::ScreenId;

std::vector<SuiteFactory>& shellSuites() {
    static std::vector<SuiteFactory> all;
    return all;
}

namespace {

QAbstractButton* button(ScreenId screen, const char* name) {
    return toolkit::control<QAbstractButton>(ScreenHost::window(screen), name);
}

int windowsTitled(const QString& title) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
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
    void cleanup() { closeEveryScreen(); }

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
        ScreenHost::show(from);
        QTest::mouseClick(button(from, name.toUtf8()), Qt::LeftButton);
        QVERIFY(ScreenHost::isOpen(opens));
        toolkit::ScreenWindow* opened = ScreenHost::window(opens);
        QCOMPARE(opened->windowTitle(), caption);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->isMaximized(), opens != ScreenId::Form17);
        QVERIFY(ScreenHost::isOpen(from));

        QTest::mouseClick(button(from, name.toUtf8()), Qt::LeftButton);
        QCOMPARE(ScreenHost::window(opens), opened);
        QCOMPARE(windowsTitled(caption), 1);
    }

    void backButtonClosesOnlyItsScreen_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("name");
        QTest::newRow("two-dice torna") << ScreenId::Form4 << "torna";
        QTest::newRow("simulation TORNA") << ScreenId::Form1 << "Command3";
        QTest::newRow("possible cases TORNA") << ScreenId::Form2 << "Command1";
        QTest::newRow("favourable menu Torna") << ScreenId::Form5 << "Ctorna";
        for (int s = 2; s <= 12; ++s) {
            QTest::newRow(qPrintable(QString("sum %1 Torna").arg(s)))
                << host::sumScreen(s) << "Ctorna";
        }
        QTest::newRow("note CHIUDI NOTA") << ScreenId::Form17 << "Command1";
    }

    void backButtonClosesOnlyItsScreen() {
        QFETCH(ScreenId, screen);
        QFETCH(QString, name);
        ScreenHost::show(ScreenId::Form3);
        ScreenHost::show(screen);
        QPointer<toolkit::ScreenWindow> window = ScreenHost::window(screen);
        QTest::mouseClick(button(screen, name.toUtf8()), Qt::LeftButton);
        QVERIFY(!ScreenHost::isOpen(screen));
        QTRY_VERIFY(window.isNull());
        QVERIFY(ScreenHost::isOpen(ScreenId::Form3));
    }

    // The screens are independent windows: closing an opener leaves what it opened.
    void closingAnOpenerLeavesItsScreensOpen() {
        ScreenHost::show(ScreenId::Form3);
        ScreenHost::show(ScreenId::Form4);
        QTest::mouseClick(button(ScreenId::Form4, "Casifav"), Qt::LeftButton);
        QTest::mouseClick(button(ScreenId::Form5, "C7"), Qt::LeftButton);
        QTest::mouseClick(button(ScreenId::Form5, "Ctorna"), Qt::LeftButton);
        QTest::mouseClick(button(ScreenId::Form4, "torna"), Qt::LeftButton);
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form5));
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form4));
        QVERIFY(ScreenHost::isOpen(host::sumScreen(7)));
        QVERIFY(ScreenHost::isOpen(ScreenId::Form3));
    }

    void esciEndsWithEveryScreenOpen() {
        ScreenHost::show(ScreenId::Form3);
        for (ScreenId id : {ScreenId::Form4, ScreenId::Form1, ScreenId::Form2, ScreenId::Form5,
                            ScreenId::Form11, ScreenId::Form17}) {
            ScreenHost::show(id);
        }
        QTest::mouseClick(button(ScreenId::Form3, "esci"), Qt::LeftButton);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }

    // With the start menu closed through the window system the other screens go on.
    void closingTheStartMenuLeavesTheOthersOpen() {
        ScreenHost::show(ScreenId::Form3);
        ScreenHost::show(ScreenId::Form4);
        QPointer<toolkit::ScreenWindow> menu = ScreenHost::window(ScreenId::Form3);
        menu->close();
        QTRY_VERIFY(menu.isNull());
        QVERIFY(ScreenHost::isOpen(ScreenId::Form4));
        QTest::mouseClick(button(ScreenId::Form4, "Casiposs"), Qt::LeftButton);
        QVERIFY(ScreenHost::isOpen(ScreenId::Form2));
        QVERIFY(!ScreenHost::isOpen(ScreenId::Form3));
    }
};

static RegisterSuite<NavigationTests> registered;
#include "navigation_tests.moc"
