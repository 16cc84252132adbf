// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long runs: after half a second a modal progress dialog keeps the program painted and offers
// "Annulla"; a short run shows none. The dice come from a scripted source made slow on purpose.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <vector>

#include "shell/toolkit/fonts.h"
#include "shell/toolkit/progressthrottle.h"
#include "tests/engine/support/sorgentescriptata.h"
#include "tests/simulation_screen/schermo.h"

using host::ScreenId;
using namespace schermo;

namespace {

const Lanci kLanci{{1, 2}, {3, 4}, {5, 6}, {6, 6}, {2, 1}, {4, 4}, {6, 3}};

// The scripted values, each after a little arithmetic, so that a run of tens of millions lasts
// seconds.
class SorgenteLenta final : public SorgenteCasuale {
  public:
    SorgenteLenta() : valori_(SorgenteScriptata::valoriPerLanci(kLanci)) {}

    void semina(float seme) override { valori_.semina(seme); }
    double prossimoValore() override {
        for (int i = 0; i < 8; ++i) {
            lavoro_ = lavoro_ * 1.0000001 + 1.0;
        }
        return valori_.prossimoValore();
    }

  private:
    SorgenteScriptata valori_;
    volatile double lavoro_ = 0.0;
};

void usaSorgenteLenta(Banco& banco) {
    banco.usaSorgente([] { return std::make_unique<SorgenteLenta>(); });
}

QProgressDialog* dialogo(const Banco& banco) {
    return banco.finestra()->findChild<QProgressDialog*>("avanzamento");
}

// What the test saw while the run went on, from inside it.
struct Visto {
    bool dialogo = false;
    QString testo;
    bool modale = false;
    bool nDisabilitato = false;
    bool aperta = false;
};

// Polls from inside the run, which keeps events going once the dialog shows.
enum class Fine { LasciaFinire, Annulla, Esc };

QTimer* osserva(const Banco& banco, Visto& visto, Fine fine) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [&banco, &visto, fine, timer] {
        QProgressDialog* d = dialogo(banco);
        if (!d || !d->isVisible() || visto.dialogo) {
            return;
        }
        visto.dialogo = true;
        visto.testo = d->labelText();
        visto.modale =
            QApplication::activeModalWidget() == d && d->windowModality() == Qt::ApplicationModal;
        visto.nDisabilitato = !banco.casella("n")->isEnabled();
        // The screen takes no input meanwhile: "TORNA", clicked through its window as the window
        // system would deliver it, does not close it.
        QWidget* torna = banco.controllo("Command3");
        QTest::mouseClick(banco.finestra()->windowHandle(), Qt::LeftButton, {},
                          torna->mapTo(banco.finestra(), torna->rect().center()));
        visto.aperta = banco.host().isOpen(ScreenId::Form1);
        if (fine == Fine::Annulla) {
            QTest::mouseClick(d->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
        } else if (fine == Fine::Esc) {
            QTest::keyClick(d->windowHandle(), Qt::Key_Escape);
        }
        timer->stop();
    });
    timer->start(10);
    return timer;
}

}  // namespace

class ProgressTests : public QObject, public schermo::Banco {
    Q_OBJECT

  private slots:
    void initTestCase() { toolkit::installFontStandIns(); }
    void init() { prepara(); }
    void cleanup() { smonta(); }

    void annullaStopsTheRun_data() {
        QTest::addColumn<Fine>("fine");
        QTest::newRow("Annulla clicked") << Fine::Annulla;
        QTest::newRow("Esc") << Fine::Esc;
    }

    void annullaStopsTheRun() {
        QFETCH(Fine, fine);
        usaSorgenteLenta(*this);
        simulation::Form1& form = apri();
        Visto visto;
        std::unique_ptr<QTimer> timer(osserva(*this, visto, fine));
        esegui("200000000");

        QVERIFY(visto.dialogo);
        QCOMPARE(visto.testo, QStringLiteral("Simulazione in corso…"));
        QVERIFY(visto.modale);
        QVERIFY(visto.nDisabilitato);
        QVERIFY(visto.aperta);

        QVERIFY(!dialogo(*this));
        QCOMPARE(risultati(), QStringList(24, QString()));
        QCOMPARE(form.stato().frequenze().totale(), 0.0);
        QLineEdit* n = casella("n");
        QVERIFY(n->isEnabled());
        QCOMPARE(n->text(), QStringLiteral("200000000"));
        QTRY_VERIFY(n->hasFocus());

        // And the screen goes on as before.
        usaLanci(kLanci);
        esegui("12");
        QCOMPARE(sommaConteggi(), 12);
    }

    // Left to finish, the long run shows what the same dice give without the dialog.
    void aLongRunEndsAsAShortOne() {
        const QString n = QStringLiteral("30000000");
        usaLanci(kLanci);
        apri();
        esegui(n);
        const QStringList rapida = risultati();
        ricomincia();

        usaSorgenteLenta(*this);
        apri();
        Visto visto;
        std::unique_ptr<QTimer> timer(osserva(*this, visto, Fine::LasciaFinire));
        esegui(n);
        QVERIFY(visto.dialogo);
        QVERIFY(!dialogo(*this));
        QCOMPARE(risultati(), rapida);
        QVERIFY(!casella("n")->isEnabled());
    }

    // Once the dialog shows, its bar moves at most once a percent and four times a second, so that
    // a screen reader is not flooded; between its moves the program still runs its events. The
    // throws are the program's own, on every core, which report far more often than that.
    void theBarMovesAtMostOncePerPercentAndFourTimesASecond() {
        usaSorgente([] { return nullptr; });
        apri();
        struct Mossa {
            int valore;
            qint64 ms;
        };
        std::vector<Mossa> mosse;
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
                segue = QObject::connect(d->findChild<QProgressBar*>(), &QProgressBar::valueChanged,
                                         [&](int valore) {
                                             mosse.push_back({valore, orologio.elapsed()});
                                         });
            }
            if (mosse.size() >= 4 || orologio.elapsed() >= 10000) {
                annullato = true;
                QTest::mouseClick(d->findChild<QAbstractButton*>("Annulla"), Qt::LeftButton);
            }
        });
        timer.start(10);
        esegui("100000000000");

        QVERIFY(annullato);
        QVERIFY2(mosse.size() >= 3, qPrintable(QString::number(mosse.size())));
        for (std::size_t i = 1; i < mosse.size(); ++i) {
            const QString passo = QStringLiteral("%1 at %2 ms after %3 at %4 ms")
                                      .arg(mosse[i].valore)
                                      .arg(mosse[i].ms)
                                      .arg(mosse[i - 1].valore)
                                      .arg(mosse[i - 1].ms);
            QVERIFY2(mosse[i].valore - mosse[i - 1].valore >= 10, qPrintable(passo));
            // A few milliseconds of slack: the dialog and the test read two different clocks.
            QVERIFY2(mosse[i].ms - mosse[i - 1].ms >= toolkit::ProgressThrottle::kIntervalMs - 5,
                     qPrintable(passo));
        }
        // Left to its own setValue, the program would run its events only when the bar moves.
        QVERIFY2(giri > 2 * int(mosse.size()), qPrintable(QString::number(giri)));
    }

    // Long enough to be watched by the engine, too short for a dialog.
    void aShortRunShowsNoDialog() {
        usaLanci(kLanci);
        apri();
        bool mostrato = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            mostrato = mostrato || (dialogo(*this) && dialogo(*this)->isVisible());
        });
        timer.start(0);
        esegui("5000000");
        QVERIFY(!mostrato);
        QCOMPARE(sommaConteggi(), 5000000);
    }
};

QTEST_MAIN(ProgressTests)

#include "progress_tests.moc"
