// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of "Eventi" where the code that draws charts is not beside the program: its window
// says why in the chart's place, as the simulation screen's does, and "Eventi" goes on working
// through runs the chart would have followed.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/events/eventi.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/support/screens.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/screenwindow.h"

using events::Eventi;
using host::ScreenId;

class GraficoEventoAssenteTests : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        // The screens are made anew for each test, with "Eventi" on a scripted source so that its
        // counts can be known beforehand.
        host::ScreenMakers makers = app::everyScreen();
        makers.emplace_back(ScreenId::Eventi, [](host::ScreenHost& host) {
            QList<std::pair<int, int>> ciclo;
            for (int k = 0; k < 36; ++k) {
                // Goes through all 36 pairs once: k = 0 gives (1, 1), k = 7 gives (2, 2) and k =
                // 35 gives (6, 6).
                ciclo << std::pair{k / 6 + 1, k % 6 + 1};
            }
            return std::make_unique<Eventi>(host,
                                            std::make_unique<engine::SorgenteScriptata>(
                                                engine::SorgenteScriptata::valoriPerLanci(ciclo)));
        });
        host_.make(makers);
    }
    void cleanup() { host_.drop(); }

    void theChartSaysWhyAndEventiGoesOn() {
        toolkit::ScreenWindow* w = support::open(*host_, ScreenId::Eventi);
        QVERIFY(w);
        premi(w, "sommaPari");
        // Has to stand before the click that sets off the warning. It also makes the warning
        // required: the test fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The charts are not drawn: ")));
        premi(w, "grafico");
        toolkit::ScreenWindow* g = host_->window(ScreenId::GraficoEvento);
        QVERIFY(g && QTest::qWaitForWindowExposed(g));
        QWidget* posto = g->findChild<QWidget*>(QStringLiteral("grafico"));
        // The label that explains the absence bears the name "grafico" too, so finding the widget
        // proves nothing until it is shown not to be a chart.
        QVERIFY(posto && !toolkit::asFrequencyChart(posto));
        auto* perche = qobject_cast<QLabel*>(posto);
        QVERIFY(perche);
        QCOMPARE(perche->text(),
                 QStringLiteral("Il grafico non è disponibile: manca il file che lo disegna."));
        premi(g, "copia");

        // A run with the window open, as the chart would follow it.
        auto* n = w->findChild<QLineEdit*>(QStringLiteral("n"));
        // 3600 throws are 100 whole cycles of the script, each with 18 even sums: 1800 in all, a
        // frequency of exactly one half.
        n->setText(QStringLiteral("3600"));
        premi(w, "simula");
        // Waits with the event loop running; the label is read only once the run is over.
        QTRY_VERIFY(!schermo()->inSimulazione());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("frequenzaA"))->text(),
                 QStringLiteral("In 3.600 lanci: 1.800 volte, frequenza 0,5000000"));
        premi(g, "chiudi");
        QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
        premi(w, "grafico");
        QTRY_VERIFY(host_->isOpen(ScreenId::GraficoEvento));
        // The chart is open again at this point, so leaving "Eventi" has to close both windows.
        premi(w, "Ctorna");
        QTRY_VERIFY(!host_->isOpen(ScreenId::GraficoEvento));
    }

  private:
    static void premi(QWidget* w, const char* nome) {
        auto* b = w->findChild<QAbstractButton*>(nome);
        // A failed check returns from this helper only: the click is skipped, the failure is
        // recorded and the calling test goes on.
        QVERIFY2(b, nome);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    Eventi* schermo() const { return host_->instanceAs<Eventi>(ScreenId::Eventi); }

    support::TestHost host_;
};

QTEST_MAIN(GraficoEventoAssenteTests)
#include "grafico_evento_assente_tests.moc"
