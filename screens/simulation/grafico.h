// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/risultatilanci.h"
#include "host/screen.h"
#include "screens/common/finestragrafico.h"
#include "screens/common/run/esiti.h"
#include "screens/common/run/prove.h"
#include "screens/simulation/conservacorsa.h"
#include "screens/simulation/resoconto.h"

namespace simulation {

// "Grafico": the relative frequencies of the sums over their probabilities, and the frequency of
// one sum closing in on its probability as the throws grow, beside the runs before it. A screen
// reader also finds both as a table after the chart, a row a bar and a row a checkpoint of that
// sum, which draws nothing. The simulation screen feeds it; its window belongs to that screen's.
class Grafico : public host::Screen {
  public:
    explicit Grafico(host::ScreenHost& host) : Screen(host) {}

    toolkit::ScreenWindow* build() override;

    // The latest counts; kept while the window is closed, drawn when it opens again. Counts that
    // go back to fewer throws, or to another n, begin a new run: the one before becomes a trial
    // whose line stays beside the next ones.
    void aggiorna(const engine::RisultatiLanci& risultati);
    // The same from a run that goes on: what is saved or printed then says so.
    void aggiorna(const engine::RisultatiLanci& risultati, bool inCorso);
    // No throw yet: the probabilities alone, and the trials before.
    void svuota();
    const engine::RisultatiLanci& risultati() const { return prove_.corrente(); }

    // The runs before the current one whose lines are drawn, oldest first.
    const std::deque<run::Prove::Prova>& prove() const { return prove_.prove(); }
    int coloreCorrente() const { return prove_.coloreCorrente(); }

    // Esc in the chart goes to `ferma` first, which stops the run that goes on and returns true;
    // with no run, Esc closes the chart.
    void quandoEsc(std::function<bool()> ferma) { finestra_.affidaEsc(std::move(ferma)); }

    // The buttons "CANCELLA LE PROVE", "COPIA", "CHIUDI", "SALVA" and "STAMPA".
    void cancellaProve();
    void copia();
    void chiudi();
    void salva();
    void stampa();

    // The current run as "SALVA" and "STAMPA" keep it, with the sum the chart follows.
    Resoconto resoconto() const;
    // That, and the chart's picture at twice the window's pixels, as they stand when asked.
    DaConservare daConservare();

  private:
    void copiaTesto();
    void diciScelta();
    void disegna();
    // The (throws, count) pairs of the chosen sum along the current run, the last one included.
    std::vector<std::pair<quint64, quint64>> puntiSomma(int somma) const;
    void aggiornaTabella();

    run::Esiti somme_ = run::Esiti::somme();
    run::Prove prove_;
    bool inCorso_ = false;
    QDateTime quando_;  // of the latest counts
    common::FinestraGrafico finestra_;
};

}  // namespace simulation
