// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A run that fails on its own, because the system refuses its worker threads or because a worker
// throws: the screen says so in a warning over it and is left as after a cancelled run.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <stdexcept>
#include <system_error>

#include "app/screens.h"
#include "engine/esecuzione.h"
#include "engine/statosimulazione.h"
#include "screens/simulation/form1.h"
#include "tests/engine/support/seminatorefisso.h"
#include "tests/engine/support/sorgenterotta.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/support/screens.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenHost;
using host::ScreenId;
using namespace engine;
using namespace simulation;

namespace {

enum class Come { FiliRifiutati, Eccezione };

std::system_error rifiuto() {
    return std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

std::thread rifiuta(std::function<void()>) {
    throw rifiuto();
}

// The warning the run logs as it stops, whole. It is expected by its text, not by a pattern: Qt
// Test matches a pattern on the thread that warns, a worker here, and the regular expression
// leaves that thread an object of its own that MinGW's emulated thread-local storage frees before
// destroying it on Windows, so the worker would crash as it ends.
QString avvisoNelLog(Come come, const QString& n) {
    const QString perche = come == Come::FiliRifiutati
                               ? QStringLiteral("a worker thread could not be started (%1)")
                                     .arg(QString::fromUtf8(rifiuto().what()))
                               : QStringLiteral("a worker threw (sorgente rotta)");
    return QStringLiteral("A run of %1 throws stopped: %2").arg(n, perche);
}

std::unique_ptr<Form1> formCheFallisce(ScreenHost& host, Come come) {
    if (come == Come::FiliRifiutati) {
        auto stato = std::make_unique<StatoSimulazione>(
            std::make_unique<SeminatoreFisso>(QList<Seme>{Seme{{1, 2, 3, 4}}}),
            OpzioniEsecuzione{.avviaFilo = rifiuta});
        return std::make_unique<Form1>(host, std::move(stato));
    }
    return std::make_unique<Form1>(host,
                                   std::make_unique<SorgenteCheSiRompe>(
                                       20, [] { throw std::runtime_error("sorgente rotta"); }),
                                   std::make_unique<OrologioFisso>(36000.25));
}

QMessageBox* avviso() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

}  // namespace

Q_DECLARE_METATYPE(Come)
Q_DECLARE_METATYPE(engine::Guasto)

class FailureTests : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void cleanup() { host_.drop(); }

    void aWarningAndACleanScreen_data() {
        QTest::addColumn<Come>("come");
        QTest::addColumn<QString>("n");
        QTest::addColumn<Guasto>("guasto");
        QTest::newRow("threads refused, traced run")
            << Come::FiliRifiutati << "50" << Guasto::FiliNonAvviati;
        QTest::newRow("threads refused, long run")
            << Come::FiliRifiutati << "10000000" << Guasto::FiliNonAvviati;
        QTest::newRow("a worker throws, traced run")
            << Come::Eccezione << "50" << Guasto::EccezioneNelFilo;
        QTest::newRow("a worker throws, long run")
            << Come::Eccezione << "10000000" << Guasto::EccezioneNelFilo;
    }

    void aWarningAndACleanScreen() {
        QFETCH(Come, come);
        QFETCH(QString, n);
        QFETCH(Guasto, guasto);
        host::ScreenMakers makers = app::everyScreen();
        makers.emplace_back(ScreenId::Form1,
                            [come](ScreenHost& host) { return formCheFallisce(host, come); });
        host_.make(makers);
        toolkit::ScreenWindow* finestra =
            support::open(*host_, ScreenId::Form1, support::Wait::Active);
        QVERIFY(finestra);
        auto* casella = finestra->findChild<QLineEdit*>("n");
        casella->setText(n);

        QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(avvisoNelLog(come, n)));
        QTest::mouseClick(finestra->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(avviso());
        QCOMPARE(avviso()->objectName(), QStringLiteral("guasto"));
        QCOMPARE(avviso()->text(), messaggioGuasto(guasto));
        QCOMPARE(avviso()->parentWidget(), finestra);
        const auto* form = host_->instanceAs<Form1>(ScreenId::Form1);
        QVERIFY(!form->inCorso());
        QVERIFY(!finestra->findChild<QWidget*>("FERMA")->isVisible());
        QVERIFY(form->stato().testoMediaCompleto().isEmpty());
        for (const QLineEdit* box : finestra->findChildren<QLineEdit*>()) {
            if (box != casella) {
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            }
        }

        QTest::mouseClick(avviso()->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(casella->hasFocus());
        QVERIFY(casella->isEnabled());
        QCOMPARE(casella->text(), n);
    }

  private:
    support::TestHost host_;
};

QTEST_MAIN(FailureTests)
#include "failure_tests.moc"
