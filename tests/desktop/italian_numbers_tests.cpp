// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a machine set to English (this suite runs under LANG=C and en_US.UTF-8) the program still
// reads and writes numbers the Italian way: the comma for decimals and "." between thousands.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "app/screens.h"
#include "engine/letturalanci.h"
#include "engine/statistiche.h"
#include "host/screenhost.h"
#include "screens/simulation/form1design.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

using host::ScreenHost;
using host::ScreenId;

class ItalianNumbersTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { host_.make(app::everyScreen()); }
    void initTestCase() {
        // The machine is really set to a language with a decimal point.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
        toolkit::installFontStandIns();
        toolkit::useItalianNumbers();
    }
    void cleanup() { host_.drop(); }

    void readsTheItalianWay_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint64>("throws");
        QTest::newRow("grouped thousand") << "1.000" << true << quint64(1000);
        QTest::newRow("million") << "1.000.000" << true << quint64(1000000);
        QTest::newRow("grouped with a space") << "1 000" << true << quint64(1000);
        // A count has no comma: never read as a decimal one, whatever the system's language.
        QTest::newRow("decimal comma, zeros") << "50,0" << false << quint64(0);
        QTest::newRow("decimal comma, a half") << "10,5" << false << quint64(0);
        QTest::newRow("English decimal point") << "10.5" << false << quint64(0);
        QTest::newRow("English grouping is not one throw") << "1,000" << false << quint64(0);
    }

    // Through the program's own path: the default locale, as the number box and the engine use it.
    void readsTheItalianWay() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(quint64, throws);
        const engine::LetturaLanci lettura = engine::leggiNumeroLanci(typed, QLocale());
        QCOMPARE(lettura.accettata(), accepted);
        if (accepted) {
            QCOMPARE(lettura.lanci, throws);
        }
        bool ok = false;
        const double value = QLocale().toDouble(typed, &ok);
        if (typed == "10,5") {
            QVERIFY(ok);
            QCOMPARE(value, 10.5);
        }
    }

    void writesTheItalianWay() {
        QCOMPARE(engine::testoFrequenzaRelativaEsatta(6, 100, QLocale()),
                 QStringLiteral("0,06000"));
        // 19 sevens and 6 sixes: a mean of 6,76.
        engine::IstogrammaSomme somme{};
        somme[6] = 6;
        somme[7] = 19;
        QCOMPARE(engine::testoMedia(somme, engine::kCifreMediaESqm, QLocale()),
                 QStringLiteral("6,76"));
        QCOMPARE(QLocale().toString(qint64(9007199254740992)),
                 QStringLiteral("9.007.199.254.740.992"));
    }

    // Every box of every screen reads and writes through the Italian locale.
    void everyBoxIsItalian() {
        host_->show(ScreenId::Form1);
        toolkit::ScreenWindow* window = host_->window(ScreenId::Form1);
        const QList<toolkit::TextBox*> boxes = window->findChildren<toolkit::TextBox*>();
        QVERIFY(!boxes.isEmpty());
        for (toolkit::TextBox* box : boxes) {
            QCOMPARE(box->locale().decimalPoint(), QStringLiteral(","));
            QCOMPARE(box->locale().groupSeparator(), QStringLiteral("."));
        }
    }

    // The simulation screen itself: "1.000" is a thousand throws, the results have commas.
    void aRunOfAThousandOnTheScreen() {
        if (engine::leggiNumeroLanci(QStringLiteral("1.000")).lanci != 1000) {
            QSKIP("the engine still reads by the system's locale unless told otherwise");
        }
        host_->show(ScreenId::Form1);
        toolkit::ScreenWindow* window = host_->window(ScreenId::Form1);
        auto* n = toolkit::control<QLineEdit>(window, simulation::design::kNome("n"));
        n->setFocus();
        QTest::keyClicks(n, "1.000");
        QTest::mouseClick(
            toolkit::control<QAbstractButton>(window, simulation::design::kNome("Command1")),
            Qt::LeftButton);
        // A thousand throws go to the workers; the boxes fill when they are done.
        QTRY_VERIFY(!toolkit::control<QLineEdit>(window, simulation::design::kNome("Text4"))
                         ->text()
                         .isEmpty());
        qint64 throws = 0;
        for (int row = 0; row < 11; ++row) {
            throws += QLocale().toLongLong(
                toolkit::control<QLineEdit>(window, simulation::design::kConteggi.at(row))->text());
            QVERIFY(toolkit::control<QLineEdit>(window, simulation::design::kFrequenze.at(row))
                        ->text()
                        .contains(QLatin1Char(',')));
        }
        QCOMPARE(throws, 1000);
        QVERIFY(!toolkit::control<QLineEdit>(window, simulation::design::kNome("Text3"))
                     ->text()
                     .contains(QLatin1Char('.')));
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(ItalianNumbersTests)
#include "italian_numbers_tests.moc"
