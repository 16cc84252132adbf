// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>
#include <vector>

#include "toolkit/widgets/progressthrottle.h"

using toolkit::ProgressThrottle;

// A run offers values at given times; the throttle lets some of them through.
struct Offerta {
    int valore;
    qint64 ms;
};
// QTest carries the columns of a data table through Qt's meta-type system, so the vector types are
// declared to it here.
Q_DECLARE_METATYPE(std::vector<Offerta>)
Q_DECLARE_METATYPE(std::vector<int>)

class ProgressThrottleTests : public QObject {
    Q_OBJECT
  private slots:
    void admitsAPercentFourTimesASecondOrAnyMoveEachSecond_data() {
        QTest::addColumn<int>("massimo");
        QTest::addColumn<std::vector<Offerta>>("offerte");
        QTest::addColumn<std::vector<int>>("mostrati");

        QTest::newRow("the first value passes at once")
            << 1000 << std::vector<Offerta>{{0, 0}} << std::vector<int>{0};
        // One percent of 1000 is 10, so 9 passes only on time, 750 ms after 0 was shown. 12 comes
        // 749 ms after that and is still refused.
        QTest::newRow("less than a percent, only after standing still")
            << 1000 << std::vector<Offerta>{{0, 0}, {5, 500}, {9, 750}, {10, 751}, {12, 1499}}
            << std::vector<int>{0, 9};
        // 60 has moved far enough but comes at 249 ms; 70, at 250 ms, is the first to meet both
        // conditions.
        QTest::newRow("a percent and more, but too soon")
            << 1000 << std::vector<Offerta>{{0, 0}, {50, 100}, {60, 249}, {70, 250}}
            << std::vector<int>{0, 70};
        QTest::newRow("the end passes even when too soon")
            << 1000 << std::vector<Offerta>{{0, 0}, {990, 10}, {1000, 20}}
            << std::vector<int>{0, 1000};
        // The repeat comes 890 ms later, long enough for a small move, but nothing has moved.
        QTest::newRow("the same value twice is shown once")
            << 1000 << std::vector<Offerta>{{0, 0}, {1000, 10}, {1000, 900}}
            << std::vector<int>{0, 1000};
        // A percent of 10 is less than one step, so a single step is enough, still held to the
        // interval: 2 comes only 100 ms after 1.
        QTest::newRow("a small range counts whole steps")
            << 10 << std::vector<Offerta>{{0, 0}, {1, 300}, {2, 400}, {3, 600}}
            << std::vector<int>{0, 1, 3};
    }
    void admitsAPercentFourTimesASecondOrAnyMoveEachSecond() {
        QFETCH(int, massimo);
        QFETCH(std::vector<Offerta>, offerte);
        QFETCH(std::vector<int>, mostrati);
        // Each row needs a fresh throttle, since its answers depend on what it admitted before.
        ProgressThrottle throttle(0, massimo);
        std::vector<int> passati;
        for (const Offerta& o : offerte) {
            if (throttle.admit(o.valore, o.ms)) {
                passati.push_back(o.valore);
            }
        }
        QCOMPARE(passati, mostrati);
    }

    // A long run offers a value every millisecond: what passes keeps to both limits.
    void aLongRunKeepsToBothLimits() {
        ProgressThrottle throttle(0, 1000);
        int passati = 0;
        // These starting values let the first offer, 0 at 0 ms, just meet both checks below.
        int ultimo = -10;
        qint64 ultimoMs = -ProgressThrottle::kIntervalMs;
        for (qint64 ms = 0; ms <= 26000; ++ms) {
            // The value gains 10 every 260 ms and reaches 1000 exactly at the last offer.
            const int valore = int(ms * 1000 / 26000);
            if (throttle.admit(valore, ms)) {
                ++passati;
                // The maximum is exempt from both limits, as the end must show however soon it
                // comes.
                QVERIFY(valore == 1000 || valore - ultimo >= 10);
                QVERIFY(valore == 1000 || ms - ultimoMs >= ProgressThrottle::kIntervalMs);
                ultimo = valore;
                ultimoMs = ms;
            }
        }
        QCOMPARE(ultimo, 1000);
        QVERIFY2(passati <= 26000 / ProgressThrottle::kIntervalMs + 2,
                 qPrintable(QString::number(passati)));
        // The upper bound alone would also accept a throttle that let almost nothing through.
        QVERIFY(passati >= 90);
    }
};

QTEST_APPLESS_MAIN(ProgressThrottleTests)
#include "progressthrottle_tests.moc"
