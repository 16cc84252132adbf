// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/risultatilanci.h"
#include "host/screen.h"
#include "screens/common/finestragrafico.h"
#include "screens/common/run/esiti.h"
#include "screens/common/run/prove.h"
#include "screens/events/evento.h"
#include "toolkit/chart/chartdesign.h"

namespace events {

// The chart's outcomes 1 to 4: A, B, "A e B" and "A o B".
run::Esiti esitiDelGrafico(const Evento& a, const Evento& b);

// "Grafico degli eventi": how often A, B, "A e B" and "A o B" came out in the run of "Eventi",
// beside their probabilities, and the running frequency of the one the pupil picks closing in on
// its probability within the band where 95 % of runs lie, beside the runs before it, read for the
// same events. A screen reader also finds it as a table after the chart, a row a bar and a row a
// told checkpoint of the chosen event. "Eventi" feeds it; its window belongs to that screen's.
class GraficoEvento : public host::Screen {
  public:
    explicit GraficoEvento(host::ScreenHost& host) : Screen(host) {}

    toolkit::ScreenWindow* build() override;

    // The run so far and the events it is read for; kept while the window is closed, drawn when
    // it opens again. Fewer throws than before, or another n, begin a new run: the one before
    // becomes a trial whose line stays beside the next ones. A run that goes on, with fewer
    // throws than it will make, is not named as stopped.
    void aggiorna(const engine::RisultatiLanci& risultati, const Evento& a, const Evento& b,
                  bool inCorso = false);
    const engine::RisultatiLanci& risultati() const { return prove_.corrente(); }

    // The runs before the current one whose lines are drawn, oldest first, each with its colour.
    const std::deque<run::Prove::Prova>& prove() const { return prove_.prove(); }
    int coloreCorrente() const { return prove_.coloreCorrente(); }

    // Esc in the chart goes to `ferma` first, which stops the throws that go on and returns true;
    // with none going on, Esc closes the chart.
    void quandoEsc(std::function<bool()> ferma) { finestra_.affidaEsc(std::move(ferma)); }

    // The buttons "CANCELLA LE PROVE", "COPIA" and "CHIUDI".
    void cancellaProve();
    void copia();
    void chiudi();

  private:
    void disegna();
    void diciScelta();
    void aggiornaTabella();

    run::Prove prove_;
    bool inCorso_ = false;
    Evento a_;
    Evento b_;
    common::FinestraGrafico finestra_;
};

}  // namespace events
