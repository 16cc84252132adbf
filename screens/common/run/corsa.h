// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/esecuzione.h"
#include "engine/risultatilanci.h"
#include "screens/common/run/avanzamento.h"

namespace toolkit {
class ScreenWindow;
class TextBox;
}  // namespace toolkit

namespace run {

// How far a run has got, as its screen shows it.
struct Progresso {
    quint64 fatti = 0;
    quint64 totale = 0;
    QString lanci;  // "12.345 lanci su 1.000.000"
    QString tempo;  // "circa 3 minuti", empty while there is no trusted estimate
    // What to say of it, as a voice says it: once the time left is known, then once a minute;
    // empty otherwise.
    QString daDire;
};

// What a run tells the screen that shows it, always on the screen's thread.
struct VistaCorsa {
    // A run of `lanci` throws has started: the screen empties what the last one left.
    std::function<void(quint64 lanci)> iniziata;
    // A long run, ten times a second.
    std::function<void(const Progresso& progresso)> avanza;
    // A long run's counts so far, four times a second.
    std::function<void(const engine::RisultatiLanci& risultati)> risultati;
    // Every worker has stopped: the run ended, was stopped (its throws kept) or failed. The box
    // stays as the run left it, disabled: whether it is handed back now is the screen's to say.
    std::function<void(const engine::Esecuzione& esecuzione)> conclusa;
    // The run was thrown away while it went on: nothing of it is to be shown.
    std::function<void()> buttata;
};

// The one home of a run of n throws, for any screen that has a box n: the box read with the
// engine's rules, a refusal told in a dialog that hands the box back; Enter in the box starts the
// run, which goes on in workers while every window answers; ferma() (FERMA, Esc) stops it keeping
// the throws made; butta() (SCEGLI ANCORA, TORNA, the window closing) throws it away. A run of a
// few dozen throws is over before a window could notice: it is waited for.
class Corsa {
  public:
    using Avvia = std::function<std::unique_ptr<engine::Esecuzione>(
        quint64 lanci, engine::Esecuzione::AlTermine alTermine)>;

    // The bar and the throws done move ten times a second, the counts four times.
    static constexpr int kSguardoMs = 100;
    static constexpr qint64 kRisultatiMs = 250;
    static constexpr qint64 kDettoOgniMs = 60'000;

    Corsa(Avvia avvia, VistaCorsa vista);
    // The run goes first, joined before anything it posts to.
    ~Corsa();
    Corsa(const Corsa&) = delete;
    Corsa& operator=(const Corsa&) = delete;

    // On every build of the screen's window: the box, which keeps any paste whole and starts a
    // run on Enter, and the window, whose closing throws the run away. `titolo` heads the dialogs.
    void collega(toolkit::ScreenWindow* finestra, toolkit::TextBox* n, const QString& titolo);

    // Reads the box and starts a run; nothing while one goes on.
    void avvia();
    void ferma();
    void butta();

    bool inCorso() const { return esecuzione_ != nullptr; }
    // The run so far as last looked at, or the last one as it ended; empty when there is none.
    const engine::RisultatiLanci& risultati() const { return risultati_; }
    // Forgets the last run's counts (the screen has emptied its results).
    void dimentica() { risultati_ = {}; }

    // The box back in the pupil's hands, after a dialog too.
    void restituisciN(bool seleziona = false);

  private:
    void concludi(quint64 corsa);
    void osserva();

    Avvia avviaEsecuzione_;
    VistaCorsa vista_;
    QPointer<toolkit::ScreenWindow> finestra_;
    QPointer<toolkit::TextBox> n_;
    QString titolo_;
    engine::RisultatiLanci risultati_;

    // Receives what the workers post; it outlives them, for the run below it is joined first.
    QObject ricevitore_;
    QTimer sguardo_;
    QElapsedTimer durata_;
    QElapsedTimer ultimoRisultato_;
    StimaTempo stima_;
    qint64 detto_ = -1;  // when the progress was last said, in the run's milliseconds
    quint64 corsa_ = 0;
    std::unique_ptr<engine::Esecuzione> esecuzione_;
};

}  // namespace run
