// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>

#include "engine/risultatilanci.h"
#include "screens/run/esiti.h"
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
    };

    // The latest counts. Counts that go back to fewer throws, or to another n, begin a new run:
    // the one before, if it threw at all, becomes a trial.
    void segui(const engine::RisultatiLanci& risultati);
    void cancella() { prove_.clear(); }

    const engine::RisultatiLanci& corrente() const { return corrente_; }
    int coloreCorrente() const { return colore_; }
    // Oldest first, kProve at most.
    const std::deque<Prova>& prove() const { return prove_; }

    // The current run and as many trials before it as the chart draws lines, read for `esiti`.
    toolkit::ChartData perGrafico(const Esiti& esiti) const;

  private:
    engine::RisultatiLanci corrente_;
    int colore_ = 0;
    std::deque<Prova> prove_;
};

}  // namespace run
