// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen opened and closed a few thousand times, by its back button or the window's close
// control: each closing really destroys the window and every control. Resident memory is printed
// for the record; under the sanitizers LeakSanitizer checks the rest at exit.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QtTest>

#include "app/screens.h"
#include "host/screenhost.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;

namespace {

long residentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// The back button of each screen; the note's is its only button, the charts' is CHIUDI.
const char* backButton(ScreenId id) {
    switch (id) {
        case ScreenId::Form1:
            return "Command3";
        case ScreenId::Form2:
            return "Command1";
        case ScreenId::Form4:
            return "torna";
        case ScreenId::Form17:
            return "Command1";
        case ScreenId::Grafico:
        case ScreenId::GraficoEvento:
            return "chiudi";
        default:
            return "Ctorna";
    }
}

}  // namespace

class ScreenCyclesTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { host_.make(app::everyScreen()); }
    void cleanup() { host_.drop(); }

    void everyScreenOpensAndClosesWithoutRemains() {
        const int cycles = qEnvironmentVariableIntValue("DUEDADI_CYCLES") > 0
                               ? qEnvironmentVariableIntValue("DUEDADI_CYCLES")
                               : 2000;
        long afterFirst = 0;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            for (const ScreenId id : host::kEveryScreen) {
                if (id == ScreenId::Form3) {
                    continue;
                }
                host_->show(id);
                QPointer<toolkit::ScreenWindow> window = host_->window(id);
                QVERIFY(window);
                if (cycle % 2) {
                    window->close();
                } else {
                    window->findChild<QAbstractButton*>(backButton(id))->click();
                }
                // As the event loop would between two clicks; left queued, the events would pile
                // up.
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(window.isNull(), qPrintable(window ? window->windowTitle() : QString()));
            }
            QCOMPARE(QApplication::topLevelWidgets().size(), 0);
            if (cycle == 0) {
                afterFirst = residentKiB();
            }
        }
        qInfo("resident memory after the first cycle %ld KiB, after %d cycles %ld KiB", afterFirst,
              cycles, residentKiB());
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(ScreenCyclesTests)
#include "screen_cycles_tests.moc"
