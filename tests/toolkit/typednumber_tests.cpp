// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Digits typed one after another, as the favourable-cases menu and the chart read them: what each
// digit names at once, over ranges where one digit begins a longer number or names one itself.
#include <QTest>

#include "toolkit/widgets/typednumber.h"

using toolkit::TypedNumber;
using namespace std::chrono_literals;

class TypedNumberTests : public QObject {
    Q_OBJECT
  private slots:
    void eachDigitNamesAtOnce_data();
    void eachDigitNamesAtOnce();
};

void TypedNumberTests::eachDigitNamesAtOnce_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Each digit typed, "+" after it when the next comes later than the pause.
    QTest::addColumn<QString>("typed");
    // What each digit named, "-" for nothing.
    QTest::addColumn<QString>("named");
    QTest::newRow("sums: 2 to 9 at once") << 2 << 12 << "2 9 5"
                                          << "2 9 5";
    QTest::newRow("sums: 1 waits, 12") << 2 << 12 << "1 2"
                                       << "- 12";
    QTest::newRow("sums: 10 and 11") << 2 << 12 << "1 0 1 1"
                                     << "- 10 - 11";
    QTest::newRow("sums: 1 then 5 is 5") << 2 << 12 << "1 5"
                                         << "- 5";
    QTest::newRow("sums: late 2 is 2") << 2 << 12 << "1+ 2"
                                       << "- 2";
    QTest::newRow("sums: 0 for 10") << 2 << 12 << "0 0"
                                    << "10 10";
    QTest::newRow("sums: 12 does not go on") << 2 << 12 << "1 2 2"
                                             << "- 12 2";
    QTest::newRow("sums: 1 1 1 2") << 2 << 12 << "1 1 1 2"
                                   << "- 11 - 12";
    QTest::newRow("1 to 36: 3 at once, then 36") << 1 << 36 << "3 6"
                                                 << "3 36";
    QTest::newRow("1 to 36: 4 cannot begin") << 1 << 36 << "4 2"
                                             << "4 2";
    QTest::newRow("1 to 36: 37 is 7") << 1 << 36 << "3 7"
                                      << "3 7";
    QTest::newRow("1 to 36: late 6 is 6") << 1 << 36 << "3+ 6"
                                          << "3 6";
    QTest::newRow("1 to 36: 0 for 10") << 1 << 36 << "0"
                                       << "10";
    QTest::newRow("2 to 6: 1 names none") << 2 << 6 << "1 0 4"
                                          << "- - 4";
}

void TypedNumberTests::eachDigitNamesAtOnce() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    TypedNumber number(first, last);
    std::chrono::milliseconds since = TypedNumber::kPause + 1ms;
    QStringList got;
    for (const QString& key : typed.split(u' ')) {
        const std::optional<int> n = number.type(key.left(1).toInt(), since);
        got << (n ? QString::number(*n) : QStringLiteral("-"));
        since = key.endsWith(u'+') ? TypedNumber::kPause + 1ms : TypedNumber::kPause / 4;
    }
    QCOMPARE(got.join(u' '), named);
}

QTEST_GUILESS_MAIN(TypedNumberTests)
#include "typednumber_tests.moc"
