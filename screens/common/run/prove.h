// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>

#include "engine/risultatilanci.h"
#include "screens/common/run/esiti.h"
#include "toolkit/chart/chartdesign.h"

namespace run {

// The run a chart follows and the runs before it whose lines it draws beside, each in a colour of
// its own; kept while the chart's window is closed.
class Prove {
  public:
    static constexpr int kProve = 5;

    struct Prova {
        engine::RisultatiLanci risultati;
        int colore = 0;
        int numero = 0;  // among the runs followed, from 1: what its line is called
    };

    // The latest counts. Counts that go back to fewer throws, or to another n, begin a new run:
    // the one before, if it threw at all, becomes a trial.
    void segui(const engine::RisultatiLanci& risultati);
    // Forgets the trials, and gives what a screen reader is told of it: how many lines the chart
    // lost and whether the current run's stays, "Cancellate le linee di 3 prove precedenti; resta
    // quella dell'ultima simulazione".
    QString cancella();

    const engine::RisultatiLanci& corrente() const { return corrente_; }
    int coloreCorrente() const { return colore_; }
    int numeroCorrente() const { return numero_; }
    // Oldest first, kProve at most.
    const std::deque<Prova>& prove() const { return prove_; }
    // How many of them the chart draws beside the current run: the newest, while there is room.
    int disegnate() const;

    // The current run and as many trials before it as the chart draws lines, read for `esiti`.
    toolkit::ChartData perGrafico(const Esiti& esiti) const;

  private:
    engine::RisultatiLanci corrente_;
    int colore_ = 0;
    // Never reused, not even after the trials are forgotten: two lines never share a name.
    int numero_ = 1;
    std::deque<Prova> prove_;
};

}  // namespace run
