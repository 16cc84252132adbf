// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "GRAFICO" on the simulation screen: one chart window, fed the run's counts and checkpoints as
// they come, emptied with the boxes and left alone by a refused n.
#include <QAbstractButton>
#include <algorithm>

#include "engine/esecuzione.h"
#include "screens/simulation/grafico.h"
#include "tests/simulation_screen/schermo.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/layout/units.h"

using host::ScreenId;
using namespace schermo;

namespace {

const Lanci kSette{{1, 2}, {3, 4}, {5, 6}, {6, 6}, {2, 1}, {4, 4}, {6, 3}};

bool vuoti(const engine::RisultatiLanci& d) {
    return d.lanciFatti == 0 && d.lanciTotali == 0 && d.punti.empty() &&
           d.conteggi == engine::ConteggiCoppie{};
}

}  // namespace

class ChartTests : public QObject, public schermo::Banco {
    Q_OBJECT

    simulation::Grafico* grafico() const {
        return host().instanceAs<simulation::Grafico>(ScreenId::Grafico);
    }
    toolkit::ScreenWindow* apriGrafico() {
        premi("Command4");
        toolkit::ScreenWindow* w = host().window(ScreenId::Grafico);
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() {
        prepara();
        usaLanci(kSette);
    }
    void cleanup() { smonta(); }

    // Placed and painted like "TORNA", to its left.
    void buttonAsDesigned() {
        apri();
        auto* b = controllo<QAbstractButton>("Command4");
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("GRAFICO"));
        QCOMPARE(b->geometry(), toolkit::pixelRect({5640, 7920, 2415, 375}));
        QCOMPARE(b->font().pointSizeF(), controllo("Command3")->font().pointSizeF());
        QCOMPARE(b->font().family(), controllo("Command3")->font().family());
        QCOMPARE(b->grab().toImage().pixelColor(4, 4), QColor(255, 192, 192));
    }

    void dataEqualTheBoxes_data() {
        QTest::addColumn<quint64>("n");
        QTest::addColumn<bool>("apertoPrima");
        QTest::newRow("50, traced, chart open") << quint64(50) << true;
        QTest::newRow("10^4, chart open") << quint64(10'000) << true;
        QTest::newRow("10^4, chart opened after") << quint64(10'000) << false;
    }

    // After a run the bars are the boxes' counts and the line's points the exact counts after
    // throws 1, 2, 5, 10, ... and n, as the script gives them.
    void dataEqualTheBoxes() {
        QFETCH(quint64, n);
        QFETCH(bool, apertoPrima);
        apri();
        if (apertoPrima) {
            QVERIFY(apriGrafico());
        }
        esegui(QString::number(n));
        attendiFine();
        if (!apertoPrima) {
            QVERIFY(apriGrafico());
        }
        const engine::RisultatiLanci& d = grafico()->risultati();
        QCOMPARE(d.lanciFatti, n);
        QCOMPARE(d.lanciTotali, n);
        for (int riga = 0; riga < 11; ++riga) {
            QCOMPARE(QString::number(d.conteggi.somma(riga + 2)),
                     casella(nomeConteggio(riga))->text());
        }
        const std::vector<quint64> attesi = engine::lanciDeiPuntiDiControllo(n);
        QCOMPARE(d.punti.size(), attesi.size());
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            QCOMPARE(d.punti[i].lanci, attesi[i]);
            QVERIFY(d.punti[i].conteggi == contaLanci(kSette, attesi[i]));
        }
    }

    // During a long run the chart gets the counts so far at least twice a second, each set
    // adding up to its throws.
    void liveDuringALongRun() {
        usaLanciLenti(kSette);
        apri();
        QVERIFY(apriGrafico());
        esegui(QStringLiteral("200000000"));
        QElapsedTimer tempo;
        tempo.start();
        quint64 ultimo = 0;
        int aggiornamenti = 0;
        while (aggiornamenti < 4 && tempo.elapsed() < support::scaledMs(2000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const engine::RisultatiLanci& d = grafico()->risultati();
            QCOMPARE(d.lanciTotali, quint64(200'000'000));
            if (d.lanciFatti != ultimo) {
                ultimo = d.lanciFatti;
                ++aggiornamenti;
                quint64 somma = 0;
                for (quint64 c : d.conteggi.celle) {
                    somma += c;
                }
                QCOMPARE(somma, d.lanciFatti);
                for (const auto& p : d.punti) {
                    QVERIFY(p.conteggi == contaLanci(kSette, p.lanci));
                }
            }
        }
        qInfo("%d updates of the chart in %lld ms", aggiornamenti,
              static_cast<long long>(tempo.elapsed()));
        QVERIFY(aggiornamenti >= 4);
        QVERIFY(form()->inCorso());
        // Stopped, it keeps the same throws as the boxes: exactly those made.
        QTest::mouseClick(finestra()->findChild<QAbstractButton*>("FERMA"), Qt::LeftButton);
        attendiFine(1000);
        const quint64 k = form()->stato().conteggi().totale();
        const engine::RisultatiLanci& fermo = grafico()->risultati();
        QVERIFY(k > 0);
        QCOMPARE(fermo.lanciFatti, k);
        QVERIFY(fermo.conteggi == contaLanci(kSette, k));
        for (const auto& p : fermo.punti) {
            QVERIFY(p.lanci <= k);
            QVERIFY(p.conteggi == contaLanci(kSette, p.lanci));
        }
    }

    void emptiedWithTheBoxes_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("aperto");
        QTest::newRow("SCEGLI ANCORA") << "Command2" << true;
        QTest::newRow("TORNA") << "Command3" << false;
    }

    // Emptied with the boxes; open still after "SCEGLI ANCORA", gone with the screen after "TORNA".
    void emptiedWithTheBoxes() {
        QFETCH(QString, pulsante);
        QFETCH(bool, aperto);
        apri();
        QVERIFY(apriGrafico());
        esegui("1000");
        attendiFine();
        QCOMPARE(grafico()->risultati().lanciFatti, quint64(1000));
        premi(pulsante.toLatin1().constData());
        QVERIFY(vuoti(grafico()->risultati()));
        QCOMPARE(host().isOpen(ScreenId::Grafico), aperto);
    }

    // Closed by the window system after a run, the screen keeps its counts and the chart its
    // data; a refused n on the reopened screen changes neither.
    void aRefusedNLeavesIt() {
        apri();
        QVERIFY(apriGrafico());
        esegui("50");
        finestra()->close();
        apri();
        esegui("abc");
        QTRY_VERIFY(QApplication::activeModalWidget());
        QCOMPARE(grafico()->risultati().lanciFatti, quint64(50));
        QVERIFY(grafico()->risultati().conteggi == contaLanci(kSette, 50));
        QApplication::activeModalWidget()->close();
    }

    // The checkpoints of a real run reach the chart ten to a decade or more, each exact.
    void tenCheckpointsADecade() {
        apri();
        QVERIFY(apriGrafico());
        esegui("100000");
        attendiFine();
        const engine::RisultatiLanci& d = grafico()->risultati();
        for (quint64 decade = 1; decade < 100'000; decade *= 10) {
            const auto dentro = std::count_if(
                d.punti.begin(), d.punti.end(),
                [decade](const auto& p) { return p.lanci >= decade && p.lanci <= decade * 10; });
            QVERIFY2(dentro >= 10, qPrintable(QString::number(decade)));
        }
        for (const auto& p : d.punti) {
            QVERIFY(p.conteggi == contaLanci(kSette, p.lanci));
        }
    }

    void runsBecomeTrials_data() {
        QTest::addColumn<int>("corse");
        QTest::addColumn<int>("linee");
        QTest::newRow("a second run") << 2 << 2;
        QTest::newRow("a sixth run") << 6 << 5;
    }

    // Each run on the screen, with "SCEGLI ANCORA" between them, leaves its line to the chart:
    // the runs before as trials, five lines in all at most, each with its own colour.
    void runsBecomeTrials() {
        QFETCH(int, corse);
        QFETCH(int, linee);
        apri();
        QVERIFY(apriGrafico());
        for (int r = 0; r < corse; ++r) {
            if (r > 0) {
                premi("Command2");
            }
            esegui(QString::number(100 * (r + 1)));
            attendiFine();
        }
        const auto& prove = grafico()->prove();
        QCOMPARE(int(prove.size()) + 1, corse);
        // The chart draws the current run and the trials before it up to five lines.
        const int disegnate = std::min<int>(int(prove.size()), linee - 1);
        QSet<int> colori{grafico()->coloreCorrente()};
        for (auto p = prove.end() - disegnate; p != prove.end(); ++p) {
            colori.insert(p->colore);
        }
        QCOMPARE(colori.size(), linee);
        QCOMPARE(prove.back().risultati.lanciFatti, quint64(100 * (corse - 1)));
        QVERIFY(prove.back().risultati.conteggi == contaLanci(kSette, 100 * quint64(corse - 1)));
        QTest::mouseClick(host().window(ScreenId::Grafico)->findChild<QAbstractButton*>("cancella"),
                          Qt::LeftButton);
        QVERIFY(grafico()->prove().empty());
        QCOMPARE(grafico()->risultati().lanciFatti, quint64(100 * corse));
    }

    // The chart's window belongs to the screen's, and closes with it however it closes.
    void closesWithTheScreen() {
        apri();
        QVERIFY(apriGrafico());
        QCOMPARE(host().window(ScreenId::Grafico)->parentWidget(), finestra());
        finestra()->close();
        QVERIFY(!host().isOpen(ScreenId::Grafico));
        QVERIFY(!host().isOpen(ScreenId::Form1));
    }

    // One window however often it is asked for; CHIUDI and the close control close it.
    void oneInstance() {
        apri();
        toolkit::ScreenWindow* prima = apriGrafico();
        QVERIFY(prima);
        QVERIFY(!prima->isMaximized());
        finestra()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(finestra()));
        premi("Command4");
        QCOMPARE(host().window(ScreenId::Grafico), prima);
        QVERIFY(QTest::qWaitForWindowActive(prima));
        int finestre = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            finestre += w->isVisible() && w->windowTitle() == QStringLiteral("Grafico");
        }
        QCOMPARE(finestre, 1);
        QTest::mouseClick(prima->findChild<QAbstractButton*>("chiudi"), Qt::LeftButton);
        QVERIFY(!host().isOpen(ScreenId::Grafico));
        toolkit::ScreenWindow* seconda = apriGrafico();
        QVERIFY(seconda);
        seconda->close();
        QVERIFY(!host().isOpen(ScreenId::Grafico));
    }
};

QTEST_MAIN(ChartTests)

#include "chart_tests.moc"
