// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/simulation_screen/schermo.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>

#include "app/screens.h"
#include "tests/engine/support/sorgentescriptata.h"

using host::ScreenHost;
using host::ScreenId;

namespace schermo {
namespace {

// Drives the simulation screen for tests through a shared host. The methods that choose the dice
// only store a factory; the maker that prepara registers calls it when the host makes Form1, so
// the choice has to come before apri. Input then goes in as mouse and key events, and results are
// read back from widgets found by name. contaLanci computes counts from the throws alone, without
// the screen. SorgenteLenta yields the scripted values unchanged, with extra arithmetic before
// each.
class SorgenteLenta final : public SorgenteCasuale {
  public:
    explicit SorgenteLenta(const Lanci& lanci)
        : valori_(SorgenteScriptata::valoriPerLanci(lanci)) {}

    void semina(float seme) override { valori_.semina(seme); }
    double prossimoValore() override {
        for (int i = 0; i < 8; ++i) {
            lavoro_ = lavoro_ * 1.0000001 + 1.0;
        }
        return valori_.prossimoValore();
    }

  private:
    SorgenteScriptata valori_;
    // Volatile, so the compiler has to keep the loop although nothing else uses the result.
    volatile double lavoro_ = 0.0;
};

}  // namespace

engine::ConteggiCoppie contaLanci(const Lanci& lanci, quint64 k) {
    engine::ConteggiCoppie c{};
    const auto ciclo = quint64(lanci.size());
    for (qsizetype i = 0; i < lanci.size(); ++i) {
        // Whole passes plus one for throws inside the last partial pass: with 3 throws and k = 7,
        // the first counts 3 times and the others twice. An empty list never gets here, so ciclo
        // is not zero.
        const quint64 volte = k / ciclo + (quint64(i) < k % ciclo ? 1 : 0);
        c.aggiungi(lanci[i].first, lanci[i].second, volte);
    }
    return c;
}

// Form1 gets the dice the running test chose, when its instance is made.
void Banco::prepara() {
    host::ScreenMakers makers = app::everyScreen();
    makers.emplace_back(ScreenId::Form1, [this](ScreenHost& host) {
        return std::make_unique<simulation::Form1>(
            host, fabbrica_(), std::make_unique<engine::OrologioFisso>(36000.25));
    });
    host_.make(makers);
}

void Banco::smonta() {
    host_.drop();
}

// fabbrica_ is left as it was, so the new Form1 gets its dice from the same factory.
void Banco::ricomincia() {
    smonta();
    prepara();
}

void Banco::usaSorgente(FabbricaSorgente fabbrica) {
    fabbrica_ = std::move(fabbrica);
}

void Banco::usaLanci(const Lanci& lanci) {
    // Captured by value, because the factory runs later, when the caller's list may be gone.
    usaSorgente([lanci] {
        return std::make_unique<SorgenteScriptata>(SorgenteScriptata::valoriPerLanci(lanci));
    });
}

void Banco::usaLanciLenti(const Lanci& lanci) {
    usaSorgente([lanci] { return std::make_unique<SorgenteLenta>(lanci); });
}

void Banco::usaSorgenteVera() {
    usaSorgente([] { return nullptr; });
}

simulation::Form1& Banco::apri() {
    // QVERIFY returns without a value on failure, which only a void function allows, hence the
    // lambda.
    [&] { QVERIFY(support::open(*host_, ScreenId::Form1, support::Wait::Active)); }();
    return *host_->instanceAs<simulation::Form1>(ScreenId::Form1);
}

toolkit::ScreenWindow* Banco::finestra() const {
    return host_->window(ScreenId::Form1);
}

void Banco::premi(const char* pulsante) const {
    auto* p = controllo<QAbstractButton>(QString::fromLatin1(pulsante));
    QVERIFY2(p, pulsante);
    QTest::mouseClick(p, Qt::LeftButton);
}

void Banco::premiAttraverso(QWidget* pulsante) {
    QWidget* finestra = pulsante->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {},
                      pulsante->mapTo(finestra, pulsante->rect().center()));
}

void Banco::scriviN(const QString& testo) const {
    QLineEdit* n = casella("n");
    n->setFocus();
    QTest::keyClick(n, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(n, Qt::Key_Delete);
    QTest::keyClicks(n, testo);
}

void Banco::esegui(const QString& testo) const {
    scriviN(testo);
    premi("Command1");
}

void Banco::attendiFine(int millisecondi) const {
    QTRY_VERIFY_WITH_TIMEOUT(!form()->inCorso(), support::scaledMs(millisecondi));
}

simulation::Form1* Banco::form() const {
    return host_->instanceAs<simulation::Form1>(ScreenId::Form1);
}

QString Banco::nomeConteggio(int riga) {
    return QStringLiteral("text1(%1)").arg(riga);
}
QString Banco::nomeFrequenza(int riga) {
    return QStringLiteral("Text2(%1)").arg(riga);
}

QStringList Banco::risultati() const {
    QStringList testi;
    for (int riga = 0; riga < 11; ++riga) {
        // Row 5 lands at indexes 10 and 11; Text3 and Text4 end the list at 22 and 23.
        testi << casella(nomeConteggio(riga))->text() << casella(nomeFrequenza(riga))->text();
    }
    return testi << casella("Text3")->text() << casella("Text4")->text();
}

qint64 Banco::sommaConteggi() const {
    qint64 somma = 0;
    for (int riga = 0; riga < 11; ++riga) {
        // Grouped from seven digits on; every digit in the tooltip behind a short form.
        const QLineEdit* box = casella(nomeConteggio(riga));
        // Text that is not a number, such as an empty box, adds 0.
        somma += QLocale().toLongLong(box->toolTip().isEmpty() ? box->text() : box->toolTip());
    }
    return somma;
}

}  // namespace schermo
