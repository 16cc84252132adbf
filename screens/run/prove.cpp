// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/run/prove.h"

namespace run {

// Remembers earlier runs beside the current one, so that a chart can show them together. segui is
// given the counts again and again; fewer throws than before, or another total, mean a new run,
// and the old one is then stored as last seen with its colour. perGrafico turns the stored runs
// and the current one into chart data.
void Prove::segui(const engine::RisultatiLanci& risultati) {
    const bool nuova = risultati.lanciFatti < corrente_.lanciFatti ||
                       risultati.lanciTotali != corrente_.lanciTotali;
    if (nuova && corrente_.lanciFatti > 0) {
        prove_.push_back({corrente_, colore_});
        if (prove_.size() > std::size_t(kProve)) {
            prove_.pop_front();
        }
        colore_ = (colore_ + 1) % kProve;
    }
    corrente_ = risultati;
}

toolkit::ChartData Prove::perGrafico(const Esiti& esiti) const {
    toolkit::ChartData dati = esiti.perGrafico(corrente_);
    dati.colour = colore_;
    // A current run with throws takes one of the kProve places. When the store is full this leaves
    // out the oldest run, whose colour the current one has come round to.
    const std::size_t posto = std::size_t(kProve - (corrente_.lanciFatti > 0 ? 1 : 0));
    const std::size_t prima = prove_.size() > posto ? prove_.size() - posto : 0;
    for (std::size_t i = prima; i < prove_.size(); ++i) {
        toolkit::ChartData d = esiti.perGrafico(prove_[i].risultati);
        toolkit::ChartRun corsa{d.throwsDone, d.throwsTotal, std::move(d.checkpoints),
                                prove_[i].colore};
        // Without this closing point, a run that ended between two checkpoints would stop short of
        // its last throw. The test reads corsa because the checkpoints have been moved out of d.
        if (corsa.checkpoints.empty() || corsa.checkpoints.back().throws != d.throwsDone) {
            corsa.checkpoints.push_back({d.throwsDone, std::move(d.counts)});
        }
        dati.earlierRuns.push_back(std::move(corsa));
    }
    return dati;
}

}  // namespace run
