// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long runs go on in workers: the throws box of the simulation screen shows how far they are, the
// time left and "FERMA", which keeps the throws made, while the event loop keeps answering and
// every screen stays usable; the result boxes fill in as the run goes. No dialog shows. The dice
// come from a scripted source made slow on purpose, or from the production source where only the
// pace matters.
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPointF>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <vector>

#include "engine/statistiche.h"
#include "screens/common/run/avanzamento.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/simulation_screen/schermo.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/progressthrottle.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: tlhelp32.h needs its types.
#include <tlhelp32.h>
#endif

using host::ScreenId;
using namespace schermo;

Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

const Lanci kLanci{{1, 2}, {3, 4}, {5, 6}, {6, 6}, {2, 1}, {4, 4}, {6, 3}};
const QString kMoltoLunga = QStringLiteral("1000000000000");

// The parts of the progress in the throws box.
QAbstractButton* ferma(const Banco& banco) {
    return banco.finestra() ? banco.finestra()->findChild<QAbstractButton*>("FERMA") : nullptr;
}

QLabel* riga(const Banco& banco, const char* nome) {
    return banco.finestra()->findChild<QLabel*>(QString::fromUtf8(nome));
}

QProgressBar* barra(const Banco& banco) {
    return banco.finestra()->findChild<QProgressBar*>("avanzamento-barra");
}

bool inCorsoSulloSchermo(const Banco& banco) {
    return ferma(banco) && ferma(banco)->isVisible();
}

// The counts of the eleven boxes as they stand.
quint64 sommaDelleCaselle(const Banco& banco) {
    quint64 somma = 0;
    for (int r = 0; r < 11; ++r) {
        // Grouped from seven digits on; every digit in the tooltip behind a short form.
        const auto* box = banco.casella(Banco::nomeConteggio(r));
        somma += QLocale().toULongLong(box->toolTip().isEmpty() ? box->text() : box->toolTip());
    }
    return somma;
}

int filiDelProcesso() {
#ifdef _WIN32
    // Windows has no /proc: this process's threads, from the system's list of every thread.
    const HANDLE elenco = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (elenco == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int fili = 0;
    THREADENTRY32 filo{};
    filo.dwSize = sizeof filo;
    for (BOOL altro = Thread32First(elenco, &filo); altro; altro = Thread32Next(elenco, &filo)) {
        if (filo.th32OwnerProcessID == GetCurrentProcessId()) {
            ++fili;
        }
    }
    CloseHandle(elenco);
    return fili;
#else
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
#endif
}

enum class Fine { Ferma, Esc };

}  // namespace

class ProgressTests : public QObject, public schermo::Banco {
    Q_OBJECT

    // A run that lasts, its progress in the throws box.
    void avviaLunga(const QString& n) {
        apri();
        esegui(n);
        QVERIFY(inCorsoSulloSchermo(*this));
    }

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { prepara(); }
    void cleanup() { smonta(); }

    void stoppedKeepingTheThrows_data() {
        QTest::addColumn<Fine>("fine");
        QTest::newRow("FERMA clicked") << Fine::Ferma;
        QTest::newRow("Esc on the screen") << Fine::Esc;
    }

    // No window in the way: the run shows in the throws box, the screen's own buttons answer.
    // "FERMA" and Esc stop the workers at once and keep what they threw: the boxes hold exactly
    // the counts of those k throws, the throws box says so, and "SCEGLI ANCORA" starts afresh.
    void stoppedKeepingTheThrows() {
        QFETCH(Fine, fine);
        usaLanciLenti(kLanci);
        avviaLunga(QStringLiteral("200000000"));
        QCOMPARE(riga(*this, "avanzamento")->text(), QStringLiteral("Simulazione in corso…"));
        QVERIFY(riga(*this, "avanzamento")->isVisible());
        QVERIFY(barra(*this)->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!casella("n")->isEnabled());
        // The live boxes fill in while it goes.
        QTRY_VERIFY_WITH_TIMEOUT(sommaDelleCaselle(*this) > 0, support::scaledMs(10000));

        switch (fine) {
            case Fine::Ferma:
                QTest::mouseClick(ferma(*this), Qt::LeftButton);
                break;
            case Fine::Esc:
                QTest::keyClick(finestra(), Qt::Key_Escape);
                break;
        }
        // How soon, bench_lanci's BM_annulla measures.
        QTRY_VERIFY(!form()->inCorso());

        const quint64 k = form()->stato().conteggi().totale();
        QVERIFY(k > 0 && k < 200'000'000);
        QCOMPARE(sommaDelleCaselle(*this), k);
        const engine::ConteggiCoppie attesi = contaLanci(kLanci, k);
        for (int r = 0; r < 11; ++r) {
            QCOMPARE(casella(nomeConteggio(r))->text(),
                     engine::testoConteggioLeggibile(attesi.somma(r + 2)));
        }
        QCOMPARE(casella(nomeFrequenza(5))->text(),
                 engine::testoFrequenzaRelativaEsatta(attesi.somma(7), k, QLocale()));
        QCOMPARE(form()->risultati().lanciFatti, k);
        QCOMPARE(form()->risultati().lanciTotali, quint64(200'000'000));
        QVERIFY(!inCorsoSulloSchermo(*this));
        QVERIFY(!barra(*this)->isVisible());
        QCOMPARE(riga(*this, "avanzamento")->text(), run::testoFermata(k, 200'000'000));
        QVERIFY(riga(*this, "avanzamento")->text().startsWith("Simulazione fermata dopo "));

        // And the screen goes on as before, its throws box empty again.
        usaLanci(kLanci);
        premi("Command2");
        QVERIFY(!riga(*this, "avanzamento")->isVisible());
        esegui("12");
        QCOMPARE(sommaConteggi(), 12);
    }

    // A run of a thousand miliardi and more is told in miliardi, not in bilioni: as it starts,
    // and as it stops, where the throws box shows every digit.
    void aLongRunIsSaidInMiliardi() {
        usaLanciLenti(kLanci);
        avviaLunga(QStringLiteral("4000000000000"));
        const auto detto = [this] {
            QWidget* notifica = toolkit::announcementOf(finestra());
            return notifica ? notifica->accessibleName() : QString();
        };
        QTRY_COMPARE(detto(), QStringLiteral("Simulazione in corso: 0 lanci su 4.000 miliardi"));
        // Stopped before its first throw a run is "annullata", not "fermata": some throws first.
        QTRY_VERIFY_WITH_TIMEOUT(sommaDelleCaselle(*this) > 0, support::scaledMs(10000));
        QTest::keyClick(finestra(), Qt::Key_Escape);
        QTRY_VERIFY(!form()->inCorso());
        QTRY_VERIFY2(detto().startsWith(QStringLiteral("Simulazione fermata dopo ")),
                     qPrintable(detto()));
        QVERIFY2(detto().endsWith(QStringLiteral(" lanci su 4.000 miliardi")), qPrintable(detto()));
        QVERIFY(riga(*this, "avanzamento")->text().endsWith(QStringLiteral("4.000.000.000.000")));
        QCOMPARE(riga(*this, "avanzamento")->accessibleName(), detto());
    }

    // Closing the screen during a run ends it and keeps nothing.
    void closingTheScreenEndsTheRun() {
        usaLanciLenti(kLanci);
        avviaLunga(QStringLiteral("200000000"));
        finestra()->close();
        QTRY_VERIFY(!form()->inCorso());
        QCOMPARE(form()->stato().conteggi().totale(), quint64(0));
        QCOMPARE(form()->risultati().lanciFatti, quint64(0));
        QVERIFY(form()->risultati().punti.empty());
    }

    // Left to finish, the long run shows exactly the counts of the scripted throws, in order.
    void aLongRunGivesTheScriptedThrows() {
        const quint64 n = 30'000'000;
        usaLanciLenti(kLanci);
        avviaLunga(QString::number(n));
        attendiFine();
        QVERIFY(!inCorsoSulloSchermo(*this));
        const engine::ConteggiCoppie attesi = contaLanci(kLanci, n);
        for (int riga = 0; riga < 11; ++riga) {
            QCOMPARE(casella(nomeConteggio(riga))->text(),
                     engine::testoConteggioLeggibile(attesi.somma(riga + 2)));
        }
        QVERIFY(!casella("Text4")->text().isEmpty());
        QVERIFY(!casella("n")->isEnabled());
    }

    // Once the dialog shows, its bar moves by a percent at most four times a second, or by less
    // after a second standing still, so that a screen reader is not flooded; the program runs its
    // events all the while. The throws are the program's own, on every core.
    void theBarMovesAPercentAtMostFourTimesASecond() {
        usaSorgente([] { return nullptr; });
        apri();
        struct Mossa {
            int valore;
            qint64 ms;
        };
        std::vector<Mossa> mosse;
        int percento = 0;
        int giri = 0;
        bool annullato = false;
        QElapsedTimer orologio;
        QMetaObject::Connection segue;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!inCorsoSulloSchermo(*this) || annullato) {
                return;
            }
            ++giri;
            if (!segue) {
                orologio.start();
                const QProgressBar* b = barra(*this);
                percento = (b->maximum() - b->minimum()) / 100;
                segue = QObject::connect(b, &QProgressBar::valueChanged, [&](int valore) {
                    mosse.push_back({valore, orologio.elapsed()});
                });
            }
            if (mosse.size() >= 4 || orologio.elapsed() >= support::scaledMs(10000)) {
                annullato = true;
                QTest::mouseClick(ferma(*this), Qt::LeftButton);
            }
        });
        timer.start(10);
        esegui("100000000000");
        QTRY_VERIFY_WITH_TIMEOUT(annullato, support::scaledMs(20000));
        attendiFine(1000);
        QVERIFY2(mosse.size() >= 3, qPrintable(QString::number(mosse.size())));
        for (std::size_t i = 1; i < mosse.size(); ++i) {
            const QString passo = QStringLiteral("%1 at %2 ms after %3 at %4 ms")
                                      .arg(mosse[i].valore)
                                      .arg(mosse[i].ms)
                                      .arg(mosse[i - 1].valore)
                                      .arg(mosse[i - 1].ms);
            QVERIFY2(mosse[i].valore - mosse[i - 1].valore >= percento ||
                         mosse[i].ms - mosse[i - 1].ms >= toolkit::ProgressThrottle::kStillMs - 5,
                     qPrintable(passo));
            // A few milliseconds of slack: the dialog and the test read two different clocks.
            QVERIFY2(mosse[i].ms - mosse[i - 1].ms >= toolkit::ProgressThrottle::kIntervalMs - 5,
                     qPrintable(passo));
        }
        // The event loop keeps turning between the bar's moves.
        QVERIFY2(giri > 2 * int(mosse.size()), qPrintable(QString::number(giri)));
    }

    // A finished run leaves the throws box empty, as designed; no window ever showed.
    void aFinishedRunLeavesTheThrowsBoxEmpty() {
        usaLanci(kLanci);
        apri();
        bool dialogo = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&] { dialogo |= QApplication::activeModalWidget() != nullptr; });
        timer.start(0);
        esegui("5000000");
        attendiFine();
        QVERIFY(!dialogo);
        QCOMPARE(sommaConteggi(), 5000000);
        for (const char* nome :
             {"avanzamento", "avanzamento-barra", "avanzamento-lanci", "avanzamento-tempo"}) {
            QVERIFY2(!finestra()->findChild<QWidget*>(nome)->isVisible(), nome);
        }
        QVERIFY(!ferma(*this)->isVisible());
    }

    // The bar keeps moving (how often, the throttle's own suite tells on a clock of its own), and
    // below "Simulazione in corso…" the throws done and, once the pace has settled, the time left,
    // in Italian digits even on a system set to English.
    void progressAPupilCanRead() {
        const QLocale prima;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto ripristina = qScopeGuard([prima] { QLocale::setDefault(prima); });
        usaSorgenteVera();
        avviaLunga(kMoltoLunga);
        const QProgressBar* b = barra(*this);
        const QRegularExpression lanci(
            QStringLiteral("^(0|[1-9]\\d{0,2}(\\.\\d{3})*) lanci su 1\\.000\\.000\\.000\\.000$"));
        const QRegularExpression conTempo(
            QStringLiteral("^Tempo rimasto: circa \\d+ "
                           "(secondi|secondo|minuti|minuto|ore|ora|giorni|giorno)$"));
        int mosse = 0;
        const QMetaObject::Connection segue =
            QObject::connect(b, &QProgressBar::valueChanged, [&mosse] { ++mosse; });
        const auto staccata = qScopeGuard([segue] { QObject::disconnect(segue); });
        QStringList illeggibili;
        QString riga;
        QString tempoRimasto;
        const auto leggi = [&] {
            riga = ::riga(*this, "avanzamento-lanci")->text();
            if (!lanci.match(riga).hasMatch()) {
                illeggibili << riga;
            }
            tempoRimasto = ::riga(*this, "avanzamento-tempo")->text();
            if (!tempoRimasto.isEmpty() && !conTempo.match(tempoRimasto).hasMatch()) {
                illeggibili << tempoRimasto;
            }
            return !illeggibili.isEmpty() ||
                   (mosse >= 3 && conTempo.match(tempoRimasto).hasMatch());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            leggi(),
            qPrintable(QStringLiteral("%1 moves; %2; %3").arg(mosse).arg(riga, tempoRimasto)),
            support::scaledMs(20000));
        QVERIFY2(illeggibili.isEmpty(), qPrintable(illeggibili.join(QStringLiteral(" | "))));
        qInfo("%d moves; %s; %s", mosse, qPrintable(riga), qPrintable(tempoRimasto));
        QTest::mouseClick(ferma(*this), Qt::LeftButton);
        attendiFine(1000);
    }

    void progressTexts_data() {
        QTest::addColumn<double>("secondi");
        QTest::addColumn<QString>("testo");
        QTest::newRow("under a second") << 0.2 << "circa 1 secondo";
        QTest::newRow("a few seconds") << 7.2 << "circa 8 secondi";
        QTest::newRow("by fives") << 19.0 << "circa 20 secondi";
        QTest::newRow("forty-four") << 44.0 << "circa 45 secondi";
        QTest::newRow("nearly a minute") << 59.0 << "circa 1 minuto";
        QTest::newRow("minutes") << 170.0 << "circa 3 minuti";
        QTest::newRow("nearly an hour") << 3590.0 << "circa 1 ora";
        QTest::newRow("hours") << 7300.0 << "circa 2 ore";
        QTest::newRow("days, towards 2^53 throws") << 900'000.0 << "circa 10 giorni";
    }

    void progressTexts() {
        QFETCH(double, secondi);
        QFETCH(QString, testo);
        QCOMPARE(run::testoTempoRimanente(secondi), testo);
    }

    // The throws with Italian grouping.
    void progressLine() {
        QCOMPARE(run::testoLanciFatti(12'345'678'901, 1'000'000'000'000),
                 QStringLiteral("12.345.678.901 lanci su 1.000.000.000.000"));
    }

    void timeLeft_data() {
        // (seconds, throws done) seen in order, and the seconds to say after the last.
        QTest::addColumn<QList<QPointF>>("visti");
        QTest::addColumn<double>("attesi");
        // 0: exactly; otherwise at most that share away from it.
        QTest::addColumn<double>("scarto");
        QTest::newRow("too early: none")
            << QList<QPointF>{{1, 10'000}, {2.5, 25'000}} << -1.0 << 0.0;
        QTest::newRow("steady: what is left at the pace")
            << QList<QPointF>{{1, 10'000}, {2, 20'000}, {3, 30'000}, {4, 40'000}} << 96.0 << 0.0;
        // Set at 4 s to 96, then counting down: a pace within a fifth of it leaves it be.
        QTest::newRow("a wobble: it counts down")
            << QList<QPointF>{{1, 10'000}, {2, 20'000}, {3, 30'000}, {4, 40'000}, {5, 49'000}}
            << 95.0 << 0.0;
        QTest::newRow("a wobble the other way: it counts down")
            << QList<QPointF>{{1, 10'000}, {2, 20'000}, {3, 30'000}, {4, 40'000}, {5, 51'000}}
            << 95.0 << 0.0;
        // The pace halves for good: the last ten seconds say so, and the estimate follows.
        QList<QPointF> rallenta{{1, 10'000}, {2, 20'000}, {3, 30'000}};
        for (int t = 4; t <= 14; ++t) {
            rallenta.append({double(t), 30'000.0 + 5'000.0 * (t - 3)});
        }
        QTest::newRow("slower for good: set again") << rallenta << (1e6 - 85'000) / 5'000 << 0.2;
        // Only the last ten seconds count: a slow start is forgotten.
        QList<QPointF> partenza{{1, 100}, {2, 200}, {3, 300}};
        for (int t = 4; t <= 15; ++t) {
            partenza.append({double(t), 300.0 + 10'000.0 * (t - 3)});
        }
        QTest::newRow("a slow start forgotten") << partenza << (1e6 - 120'300) / 10'000 << 0.2;
        QTest::newRow("done: none") << QList<QPointF>{{1, 10'000}, {4, 1'000'000}} << -1.0 << 0.0;
    }

    // The time left is the pace of the last ten seconds, and once said it does not go back and
    // forth: it counts down with the clock until the estimate leaves it by more than a fifth.
    void timeLeft() {
        QFETCH(QList<QPointF>, visti);
        QFETCH(double, attesi);
        QFETCH(double, scarto);
        run::StimaTempo stima;
        for (const QPointF& p : visti) {
            stima.aggiungi(p.x(), quint64(p.y()), 1'000'000);
        }
        if (attesi < 0) {
            QCOMPARE(stima.secondiRimanenti(), std::nullopt);
            QVERIFY(stima.testo().isEmpty());
            return;
        }
        QVERIFY(stima.secondiRimanenti());
        const double detti = *stima.secondiRimanenti();
        QVERIFY2(std::fabs(detti - attesi) <= std::max(1e-9, scarto * attesi),
                 qPrintable(QString::number(detti)));
        QCOMPARE(stima.testo(), run::testoTempoRimanente(detti));
        if (scarto == 0) {
            QCOMPARE(stima.testo(), run::testoTempoRimanente(attesi));
        }
    }

    void eventLoopAnswers_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("grafico");
        QTest::newRow("10^9") << "1000000000" << false;
        QTest::newRow("10^10") << "10000000000" << false;
        QTest::newRow("10^10, chart open") << "10000000000" << true;
    }

    // From the press to the last box, the event loop keeps answering: what is queued on it runs
    // while the run goes on, as it would not if the run were made on this thread. How long it
    // ever stands still meanwhile is a figure of form1_bench.
    void eventLoopAnswers() {
        QFETCH(QString, n);
        QFETCH(bool, grafico);
        usaSorgenteVera();
        apri();
        if (grafico) {
            premi("Command4");
            QVERIFY(QTest::qWaitForWindowExposed(host().window(ScreenId::Grafico)));
        }
        scriviN(n);
        int risposte = 0;
        QTimer sonda;
        QObject::connect(&sonda, &QTimer::timeout, [&] { risposte += form()->inCorso() ? 1 : 0; });
        sonda.start(1);
        premi("Command1");
        QVERIFY(form()->inCorso());
        QTRY_VERIFY_WITH_TIMEOUT(!form()->inCorso(), support::scaledMs(600'000));
        QVERIFY(!casella("Text4")->text().isEmpty());
        QVERIFY2(risposte >= 2, qPrintable(QString::number(risposte)));
    }

    // While a run goes on: the possible cases, the favourable cases and the note open, and the
    // two-dice screen's "Torna" closes it and leaves the run going.
    void otherScreensAnswerDuringARun() {
        usaLanciLenti(kLanci);
        host().show(ScreenId::Form3);
        host().show(ScreenId::Form4);
        avviaLunga(QStringLiteral("200000000"));
        toolkit::ScreenWindow* dueDadi = host().window(ScreenId::Form4);
        for (const auto& [pulsante, schermo] :
             {std::pair{"Casiposs", ScreenId::Form2}, std::pair{"Casifav", ScreenId::Form5}}) {
            premiAttraverso(dueDadi->findChild<QAbstractButton*>(pulsante));
            QTRY_VERIFY(host().isOpen(schermo));
            QVERIFY(QTest::qWaitForWindowExposed(host().window(schermo)));
        }
        premiAttraverso(host().window(ScreenId::Form3)->findChild<QAbstractButton*>("nota"));
        QTRY_VERIFY(host().isOpen(ScreenId::Form17));
        premiAttraverso(dueDadi->findChild<QAbstractButton*>("torna"));
        QTRY_VERIFY(!host().isOpen(ScreenId::Form4));
        QVERIFY(form()->inCorso());
        QVERIFY(inCorsoSulloSchermo(*this));
        QTest::mouseClick(ferma(*this), Qt::LeftButton);
        attendiFine(1000);
    }

    // "ESCI" during a run: every window goes at once, and the host takes the workers with it.
    void esciDuringARunLeavesNoThread() {
        const int prima = filiDelProcesso();
        usaSorgenteVera();
        host().show(ScreenId::Form3);
        avviaLunga(kMoltoLunga);
        QVERIFY(filiDelProcesso() > prima);
        premiAttraverso(host().window(ScreenId::Form3)->findChild<QAbstractButton*>("esci"));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
        QElapsedTimer fine;
        fine.start();
        smonta();
        qInfo("host gone, workers joined, in %lld ms", fine.elapsed());
        QCOMPARE(filiDelProcesso(), prima);
        prepara();
    }
};

QTEST_MAIN(ProgressTests)

#include "progress_tests.moc"
