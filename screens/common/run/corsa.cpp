// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/run/corsa.h"

#include "engine/letturalanci.h"
#include "engine/testiparlati.h"
#include "toolkit/widgets/message.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

namespace run {
namespace {

// Far beyond any paste a pupil makes: the box keeps all of it.
constexpr int kLunghezzaN = 1 << 24;

}  // namespace

Corsa::Corsa(Avvia avvia, VistaCorsa vista)
    : avviaEsecuzione_(std::move(avvia)), vista_(std::move(vista)) {
    sguardo_.setInterval(kSguardoMs);
    QObject::connect(&sguardo_, &QTimer::timeout, &ricevitore_, [this] { osserva(); });
}

Corsa::~Corsa() {
    esecuzione_.reset();
}

void Corsa::collega(toolkit::ScreenWindow* finestra, toolkit::TextBox* n, const QString& titolo) {
    finestra_ = finestra;
    n_ = n;
    titolo_ = titolo;
    // A paste is never cut to the box's length, which would read another number: the whole text
    // reaches the reading, which refuses one too long.
    n->setMaxLength(kLunghezzaN);
    QObject::connect(n, &toolkit::TextBox::returnPressed, &ricevitore_, [this] { avvia(); });
    // A run has nowhere to show its results once the window has gone.
    QObject::connect(finestra, &toolkit::ScreenWindow::closed, &ricevitore_, [this] { butta(); });
}

// Each start is one experiment of exactly n throws; a refused n leaves the screen as it was.
void Corsa::avvia() {
    if (!finestra_ || !n_ || esecuzione_) {
        return;
    }
    const engine::LetturaLanci lettura = engine::leggiNumeroLanci(n_->text());
    if (!lettura.accettata()) {
        toolkit::showWarning(
            finestra_,
            {QStringLiteral("rifiuto"), titolo_, engine::messaggioRifiuto(*lettura.rifiuto)},
            [this] { restituisciN(true); });
        return;
    }
    const quint64 corsa = ++corsa_;
    esecuzione_ = avviaEsecuzione_(lettura.lanci, [this, corsa] {
        QMetaObject::invokeMethod(
            &ricevitore_, [this, corsa] { concludi(corsa); }, Qt::QueuedConnection);
    });
    n_->setEnabled(false);
    risultati_ = {{}, 0, lettura.lanci, {}};
    if (vista_.iniziata) {
        vista_.iniziata(lettura.lanci);
    }
    if (esecuzione_->lanci() <= engine::Esecuzione::kLanciTracciati) {
        esecuzione_->attendiFine();
        concludi(corsa);
        return;
    }
    durata_.start();
    ultimoRisultato_.start();
    stima_ = {};
    detto_ = -1;
    sguardo_.start();
}

// The workers look at the cancel flag every fraction of a millisecond; what they threw is kept.
void Corsa::ferma() {
    if (!esecuzione_) {
        return;
    }
    esecuzione_->annulla();
    esecuzione_->attendiFine();
    concludi(corsa_);
}

void Corsa::butta() {
    sguardo_.stop();
    risultati_ = {};
    if (esecuzione_) {
        esecuzione_.reset();
        if (vista_.buttata) {
            vista_.buttata();
        }
    }
}

void Corsa::concludi(quint64 corsa) {
    if (!esecuzione_ || corsa != corsa_) {
        return;
    }
    if (!finestra_) {
        butta();
        return;
    }
    sguardo_.stop();
    risultati_ = esecuzione_->risultati();
    // Gone before the screen is told, so that what it shows then knows no run goes on.
    const std::unique_ptr<engine::Esecuzione> finita = std::move(esecuzione_);
    if (vista_.conclusa) {
        vista_.conclusa(*finita);
    }
}

// The time left and the count of throws, and a few times a second the counts, from one look.
void Corsa::osserva() {
    if (!esecuzione_ || !finestra_) {
        return;
    }
    Progresso p;
    p.fatti = esecuzione_->fatti();
    p.totale = esecuzione_->lanci();
    const qint64 adesso = durata_.elapsed();
    stima_.aggiungi(double(adesso) / 1000.0, p.fatti, p.totale);
    p.tempo = stima_.testo();
    p.lanci = testoLanciFatti(p.fatti, p.totale);
    // Said once the time left is known, then once a minute: a reader keeps up, a class is not
    // talked over.
    if (!p.tempo.isEmpty() && (detto_ < 0 || adesso - detto_ >= kDettoOgniMs)) {
        detto_ = adesso;
        p.daDire = engine::testoParlato(p.lanci + QStringLiteral(", tempo rimasto ") + p.tempo);
    }
    if (vista_.avanza) {
        vista_.avanza(p);
    }
    if (ultimoRisultato_.elapsed() < kRisultatiMs) {
        return;
    }
    ultimoRisultato_.start();
    risultati_ = esecuzione_->risultati();
    if (vista_.risultati) {
        vista_.risultati(risultati_);
    }
}

// After a dialog the screen may not be the active window again by itself.
void Corsa::restituisciN(bool seleziona) {
    if (!finestra_ || !n_) {
        return;
    }
    n_->setEnabled(true);
    finestra_->activateWindow();
    n_->setFocus(Qt::OtherFocusReason);
    if (seleziona) {
        n_->selectAll();
    }
}

}  // namespace run
