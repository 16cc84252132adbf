// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long runs go on in workers: after half a second a dialog modal to the simulation screen alone
// shows how far they are and offers "Annulla", while the event loop keeps answering and the other
// screens stay usable; a short run shows none. The dice come from a scripted source made slow on
// purpose, or from the production source where only the pace matters.
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <vector>

#include "screens/simulation/avanzamento.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/simulation_screen/schermo.h"
#include "toolkit/layout/fonts.h"
#include "toolkit/widgets/progressthrottle.h"

using host::ScreenId;
using namespace schermo;

namespace {

const Lanci kLanci{{1, 2}, {3, 4}, {5, 6}, {6, 6}, {2, 1}, {4, 4}, {6, 3}};
const QString kMoltoLunga = QStringLiteral("1000000000000");

QProgressDialog* dialogo(const Banco& banco) {
    return banco.finestra() ? banco.finestra()->findChild<QProgressDialog*>("avanzamento")
                            : nullptr;
}

bool dialogoVisibile(const Banco& banco) {
    return dialogo(banco) && dialogo(banco)->isVisible();
}

int filiDelProcesso() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Runs the event loop until the condition holds or the time is out, without QTRY's 50 ms steps.
template <class F>
qint64 millisecondiFinche(F condizione, int limite = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < support::scaledMs(limite)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return t.elapsed();
}

// The longest pause of the event loop, seen by a timer that asks to run every millisecond.
class Sonda {
  public:
    Sonda() {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { massimo_ = std::max(massimo_, ultimo_.restart()); });
        timer_.start(1);
        ultimo_.start();
    }
    qint64 massimo() const { return massimo_; }

  private:
    QTimer timer_;
    QElapsedTimer ultimo_;
    qint64 massimo_ = 0;
};

enum class Fine { Annulla, Esc, Chiusura };

}  // namespace

class ProgressTests : public QObject, public schermo::Banco {
    Q_OBJECT

    // A run that lasts, with its dialog up.
    void avviaLunga(const QString& n) {
        apri();
        esegui(n);
        QTRY_VERIFY_WITH_TIMEOUT(dialogoVisibile(*this), support::scaledMs(10000));
    }

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { prepara(); }
    void cleanup() { smonta(); }

    void stoppedWithin100ms_data() {
        QTest::addColumn<Fine>("fine");
        QTest::newRow("Annulla clicked") << Fine::Annulla;
        QTest::newRow("Esc") << Fine::Esc;
        QTest::newRow("the dialog's close control") << Fine::Chiusura;
    }

    // Only the simulation screen waits: the dialog is modal to it alone, "TORNA" clicked through
    // its window does nothing. Each way of cancelling stops the workers at once and leaves the
    // screen as a cancelled run does: empty boxes, zero counts, n back in the pupil's hands.
    void stoppedWithin100ms() {
        QFETCH(Fine, fine);
        usaLanciLenti(kLanci);
        avviaLunga(QStringLiteral("200000000"));
        QProgressDialog* d = dialogo(*this);
        QCOMPARE(d->labelText().section('\n', 0, 0), QStringLiteral("Simulazione in corso…"));
        QVERIFY(d->findChild<QAbstractButton*>("Annulla"));
        QCOMPARE(d->findChild<QAbstractButton*>("Annulla")->text(), QStringLiteral("Annulla"));
        QCOMPARE(d->windowModality(), Qt::WindowModal);
        QCOMPARE(d->parentWidget(), finestra());
        QVERIFY(!casella("n")->isEnabled());
        premiAttraverso(controllo("Command3"));
        QVERIFY(host().isOpen(ScreenId::Form1));
        QVERIFY(form()->inCorso());

        switch (fine) {
            case Fine::Annulla:
                QTest::mouseClick(d->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
                break;
            case Fine::Esc:
                QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
                break;
            case Fine::Chiusura:
                d->close();
                break;
        }
        const qint64 ms = millisecondiFinche([this] { return !form()->inCorso(); });
        qInfo("stopped in %lld ms", ms);
        QVERIFY2(ms < support::scaledMs(100), qPrintable(QString::number(ms)));

        QTRY_VERIFY(!dialogo(*this));
        QCOMPARE(risultati(), QStringList(24, QString()));
        QCOMPARE(form()->stato().conteggi().totale(), quint64(0));
        QLineEdit* n = casella("n");
        QVERIFY(n->isEnabled());
        QCOMPARE(n->text(), QStringLiteral("200000000"));
        QTRY_VERIFY(n->hasFocus());

        // And the screen goes on as before.
        usaLanci(kLanci);
        esegui("12");
        QCOMPARE(sommaConteggi(), 12);
    }

    // Left to finish, the long run shows exactly the counts of the scripted throws, in order.
    void aLongRunGivesTheScriptedThrows() {
        const quint64 n = 30'000'000;
        usaLanciLenti(kLanci);
        avviaLunga(QString::number(n));
        attendiFine();
        QVERIFY(!dialogo(*this));
        const ConteggiSomme attesi = contaLanci(kLanci, n);
        for (int riga = 0; riga < 11; ++riga) {
            QCOMPARE(casella(nomeConteggio(riga))->text(),
                     QString::number(attesi[std::size_t(riga)]));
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
            QProgressDialog* d = dialogo(*this);
            if (!d || !d->isVisible() || annullato) {
                return;
            }
            ++giri;
            if (!segue) {
                orologio.start();
                const QProgressBar* barra = d->findChild<QProgressBar*>();
                percento = (barra->maximum() - barra->minimum()) / 100;
                segue = QObject::connect(barra, &QProgressBar::valueChanged, [&](int valore) {
                    mosse.push_back({valore, orologio.elapsed()});
                });
            }
            if (mosse.size() >= 4 || orologio.elapsed() >= support::scaledMs(10000)) {
                annullato = true;
                QTest::mouseClick(d->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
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

    // Long enough to go to the workers, too short for a dialog.
    void aShortRunShowsNoDialog() {
        usaLanci(kLanci);
        apri();
        bool mostrato = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { mostrato |= dialogoVisibile(*this); });
        timer.start(0);
        esegui("5000000");
        attendiFine();
        QVERIFY(!mostrato);
        QCOMPARE(sommaConteggi(), 5000000);
    }

    // The bar moves every second, and below "Simulazione in corso…" the throws done and, after
    // the first seconds, the time left, in Italian digits even on a system set to English.
    void progressAPupilCanRead() {
        const QLocale prima;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto ripristina = qScopeGuard([prima] { QLocale::setDefault(prima); });
        usaSorgenteVera();
        avviaLunga(kMoltoLunga);
        QProgressDialog* d = dialogo(*this);
        auto* barra = d->findChild<QProgressBar*>();
        QVERIFY(barra);
        const QRegularExpression lanci(
            QStringLiteral("^[1-9]\\d{0,2}(\\.\\d{3})* lanci su 1\\.000\\.000\\.000\\.000$"));
        const QRegularExpression conTempo(QStringLiteral(
            "^[1-9]\\d{0,2}(\\.\\d{3})* lanci su 1\\.000\\.000\\.000\\.000, circa \\d+ "
            "(secondi|secondo|minuti|minuto|ore|ora|giorni|giorno)$"));
        int valore = barra->value();
        QElapsedTimer tempo;
        tempo.start();
        QElapsedTimer fermo;
        fermo.start();
        qint64 piuLungoFermo = 0;
        QString riga;
        while (tempo.elapsed() < support::scaledMs(3500)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (barra->value() != valore) {
                valore = barra->value();
                piuLungoFermo = std::max(piuLungoFermo, fermo.restart());
            }
            riga = d->labelText().section('\n', 1);
            QVERIFY2(lanci.match(riga).hasMatch() || conTempo.match(riga).hasMatch(),
                     qPrintable(riga));
        }
        piuLungoFermo = std::max(piuLungoFermo, fermo.elapsed());
        qInfo("the bar stood still for at most %lld ms; %s", piuLungoFermo, qPrintable(riga));
        QVERIFY(piuLungoFermo < support::scaledMs(1000));
        QVERIFY2(conTempo.match(riga).hasMatch(), qPrintable(riga));
        QTest::mouseClick(d->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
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
        QCOMPARE(simulation::testoTempoRimanente(secondi), testo);
    }

    // The throws with Italian grouping; the time only once the pace has settled.
    void progressLine() {
        QCOMPARE(simulation::testoLanciFatti(12'345'678'901, 1'000'000'000'000),
                 QStringLiteral("12.345.678.901 lanci su 1.000.000.000.000"));
        QCOMPARE(simulation::testoAvanzamento(1'000, 1'000'000, 1.5),
                 QStringLiteral("1.000 lanci su 1.000.000"));
        QCOMPARE(simulation::testoAvanzamento(250'000, 1'000'000, 60.0),
                 QStringLiteral("250.000 lanci su 1.000.000, circa 3 minuti"));
        QCOMPARE(simulation::secondiRimanenti(500, 1'000, 4.0), std::optional<double>(4.0));
        QCOMPARE(simulation::secondiRimanenti(0, 1'000, 4.0), std::nullopt);
    }

    void eventLoopAnswers_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<bool>("grafico");
        QTest::newRow("10^9") << "1000000000" << false;
        QTest::newRow("10^10") << "10000000000" << false;
        QTest::newRow("10^10, chart open") << "10000000000" << true;
    }

    // From the press to the last box, no pause of the event loop as long as a run on this thread
    // would make; the figure is printed.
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
        Sonda sonda;
        premi("Command1");
        QElapsedTimer corsa;
        corsa.start();
        millisecondiFinche([this] { return !form()->inCorso(); }, 600'000);
        qInfo("run of %s throws: %lld ms, longest pause of the event loop %lld ms", qPrintable(n),
              corsa.elapsed(), sonda.massimo());
        QVERIFY(!form()->inCorso());
        QVERIFY(!casella("Text4")->text().isEmpty());
        QVERIFY2(sonda.massimo() < support::scaledMs(250),
                 qPrintable(QString::number(sonda.massimo())));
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
        QVERIFY(dialogoVisibile(*this));
        QTest::mouseClick(dialogo(*this)->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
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
