// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/form1.h"

#include <cmath>

#include "shell/toolkit/announcer.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/message.h"
#include "shell/toolkit/progressdialog.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "shell/toolkit/textbox.h"
#include "simulation/annunci.h"
#include "simulation/form1design.h"
#include "simulation/frasirisultati.h"

namespace simulation {
namespace {

using design::kNome;
using toolkit::control;
using toolkit::TextBox;

// Connects the simulation screen to its engine: a button press goes through kClicks to a Form1
// method, which runs or resets stato_ and puts the outcome in the boxes. build must come first,
// since it looks up the controls and sets finestra_, which the button methods test before using
// them. During a run the engine calls back into tracciaLancio and scriviTesto. The box n is
// disabled when a run starts and comes back through restituisciN, after a refusal, a cancelled run
// or scegliAncora.
constexpr std::array kClicks{
    toolkit::Click<Form1>{kNome("Command1"), &Form1::visualizzaRisultati},
    toolkit::Click<Form1>{kNome("Command2"), &Form1::scegliAncora},
    toolkit::Click<Form1>{kNome("Command3"), &Form1::torna},
};

// Shown once a run looks like lasting longer than half a second.
constexpr toolkit::ProgressTexts kAvanzamento{"avanzamento", "Simulazione", "Simulazione in corso…",
                                              "Annulla"};
constexpr int kAttesaMs = 500;

// Without a source the default engine is made and a clock passed in is not used; with a source but
// no clock, the system clock fills the gap.
std::unique_ptr<StatoSimulazione> nuovoStato(std::unique_ptr<SorgenteCasuale> sorgente,
                                             std::unique_ptr<Orologio> orologio) {
    if (!sorgente) {
        return std::make_unique<StatoSimulazione>();
    }
    if (!orologio) {
        orologio = std::make_unique<OrologioDiSistema>();
    }
    return std::make_unique<StatoSimulazione>(std::move(sorgente), std::move(orologio));
}

}  // namespace

Form1::Form1(host::ScreenHost& host, std::unique_ptr<SorgenteCasuale> sorgente,
             std::unique_ptr<Orologio> orologio)
    : host::Screen(host), stato_(nuovoStato(std::move(sorgente), std::move(orologio))) {}

// The pointers in controlli_ do not own their controls and do not notice when these are destroyed.
// finestra_ is a QPointer, which turns null with the window, and so stands guard for them.
toolkit::ScreenWindow* Form1::build() {
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermo);
    toolkit::connectClicks<Form1>(finestra, kClicks, *this);
    controlli_.n = control<TextBox>(finestra, kNome("n"));
    controlli_.picture1 = control<toolkit::DrawingSurface>(finestra, kNome("Picture1"));
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        controlli_.text1[i] = control<TextBox>(finestra, design::kConteggi[i]);
        controlli_.text2[i] = control<TextBox>(finestra, design::kFrequenze[i]);
    }
    controlli_.text3 = control<TextBox>(finestra, kNome("Text3"));
    controlli_.text4 = control<TextBox>(finestra, kNome("Text4"));
    finestra_ = finestra;
    return finestra;
}

// Each press is one experiment of exactly n throws, drawn on a clean box; a refused n leaves the
// screen as it was.
void Form1::visualizzaRisultati() {
    if (!finestra_) {
        return;
    }
    const QString testoN = controlli_.n->text();
    // Read here first, so that a refused n stops before the drawing and the old results are
    // cleared. The engine reads the same text again for itself.
    const LetturaLanci lettura = leggiNumeroLanci(testoN);
    if (!lettura.accettata()) {
        rifiuta(*lettura.rifiuto);
        return;
    }
    controlli_.n->setEnabled(false);
    controlli_.picture1->clear();
    svuotaRisultati();

    // A local copy that follows the window: should the screen go away during the run, it can be
    // tested afterwards without touching a member of this object.
    const QPointer<toolkit::ScreenWindow> finestra = finestra_;
    toolkit::ProgressDialog avanzamento(finestra, kAvanzamento, kAttesaMs);
    const EsitoSimulazione esito = stato_->eseguiSimulazione(
        testoN, [this](int k, int primo, int secondo) { tracciaLancio(k, primo, secondo); },
        [this](PostoTesto posto, const QString& testo) { scriviTesto(posto, testo); },
        [&avanzamento](quint64 fatti, quint64 totale) { return avanzamento.step(fatti, totale); });
    // The window is gone, so neither the controls nor the members may be used any more.
    if (!finestra) {
        return;
    }
    switch (esito.tipo) {
        case EsitoSimulazione::Tipo::Completata:
            // The mean is read back from its box, which the run has filled by now. n stays
            // disabled until scegliAncora.
            toolkit::announce(finestra, annuncioFine(lettura.lanci, controlli_.text3->text()));
            break;
        case EsitoSimulazione::Tipo::Rifiutata:
            rifiuta(esito.motivo);
            break;
        case EsitoSimulazione::Tipo::Interrotta:
            svuotaRisultati();
            // The text of n is kept here, so the same run can be started again; scegliAncora
            // clears it.
            restituisciN();
            toolkit::announce(finestra, kAnnuncioAnnullata);
            break;
    }
}

void Form1::scegliAncora() {
    if (!finestra_) {
        return;
    }
    controlli_.picture1->clear();
    stato_->azzeraRisultati();
    svuotaRisultati();
    controlli_.n->clear();
    restituisciN();
    toolkit::announce(finestra_, kAnnuncioDiNuovoN);
}

void Form1::torna() {
    stato_->azzeraRisultati();
    // The counts are reset even without a window; the boxes exist only while there is one.
    if (finestra_) {
        svuotaRisultati();
    }
    host().unload(host::ScreenId::Form1);
}

// Column j = floor(k / 12.1) holds the throws 12j + 1 to 12j + 12, one line of 250 twips each.
void Form1::tracciaLancio(int k, int primo, int secondo) {
    // Dividing by 12.1 keeps the multiples of 12 in their own column: k = 12 gives 0 and k = 13
    // gives 1. Dividing by 12 would send throw 12 to column 1 at height -200. The last traced
    // throw, 84, gives column 6, at 4300 across and 2800 down.
    const double j = std::floor(k / 12.1);
    controlli_.picture1->setTextCursor({100 + 700 * j, 250 * (k - 12 * j) - 200});
    controlli_.picture1->print(QStringLiteral("%1 %2").arg(primo).arg(secondo),
                               QStringLiteral("lancio %1: %2 e %3").arg(k).arg(primo).arg(secondo));
}

TextBox* Form1::casella(PostoTesto posto) const {
    // Sum 7 gives row 5. The mean and the deviation carry sum 0, which wraps to a huge index, so
    // riga may be used only in the two table cases.
    const std::size_t riga = std::size_t(posto.somma - design::kPrimaSomma);
    switch (posto.tipo) {
        case PostoTesto::Tipo::Conteggio:
            return controlli_.text1.at(riga);
        case PostoTesto::Tipo::FrequenzaRelativa:
            return controlli_.text2.at(riga);
        case PostoTesto::Tipo::Media:
            return controlli_.text3;
        case PostoTesto::Tipo::Sqm:
            return controlli_.text4;
    }
    return nullptr;
}

// A text longer than its box shows its leading digits, the ones a pupil reads first.
void Form1::scriviTesto(PostoTesto posto, const QString& testo) {
    casella(posto)->showText(testo);
    descriviRiga(finestra_, posto);
}

// Clears the boxes only; the engine's counts are reset separately by azzeraRisultati.
void Form1::svuotaRisultati() {
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        controlli_.text1[i]->clear();
        controlli_.text2[i]->clear();
    }
    controlli_.text3->clear();
    controlli_.text4->clear();
}

// A small dialog over the screen; when it closes, n is back in the pupil's hands, ready to correct.
void Form1::rifiuta(MotivoRifiuto motivo) {
    toolkit::showWarning(
        finestra_,
        {QStringLiteral("rifiuto"), QStringLiteral("Simulazione"), messaggioRifiuto(motivo)},
        [this] {
            restituisciN();
            // Selected after n has been enabled and focused, so that typing replaces the refused
            // text.
            controlli_.n->selectAll();
        });
}

// After a dialog the screen may not be the active window again by itself.
void Form1::restituisciN() {
    // Enabled first, because Qt gives no focus to a disabled widget.
    controlli_.n->setEnabled(true);
    finestra_->activateWindow();
    controlli_.n->setFocus(Qt::OtherFocusReason);
}

}  // namespace simulation
