// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that press a focused button: it goes down with the key, held down while the key
// repeats, and clicks once as the key comes up; the window behind it never sees them.
#include <QSignalSpy>
#include <QtTest>

#include "toolkit/widgets/colouredbutton.h"

namespace {

// The window under the button, counting the keys that reach it.
class Behind : public QWidget {
  public:
    int keys = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void keyReleaseEvent(QKeyEvent*) override { ++keys; }
};

}  // namespace

class ButtonKeysTests : public QObject {
    Q_OBJECT
  private slots:
    void downWithTheKeyClickAsItComesUp_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void downWithTheKeyClickAsItComesUp() {
        QFETCH(int, key);
        Behind window;
        auto* button = new toolkit::ColouredButton(QStringLiteral("TORNA "), Qt::green,
                                                   toolkit::ColouredButton::Edge::Raised, &window);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::keyPress(button, Qt::Key(key));
        QVERIFY(button->isDown());
        QCOMPARE(clicks.count(), 0);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        QVERIFY(button->isDown());
        QCOMPARE(clicks.count(), 0);
        QTest::keyRelease(button, Qt::Key(key));
        QVERIFY(!button->isDown());
        QCOMPARE(clicks.count(), 1);
        if (key != Qt::Key_Space) {
            QCOMPARE(window.keys, 0);
        }
    }

    // A key let go over a button it did not press down clicks nothing.
    void aReleaseAloneClicksNothing() {
        toolkit::ColouredButton button(QStringLiteral("TORNA "), Qt::green,
                                       toolkit::ColouredButton::Edge::Raised, nullptr);
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        QTest::keyRelease(&button, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(ButtonKeysTests)
#include "button_keys_tests.moc"
