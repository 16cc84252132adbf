// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/run/prove.h"

#include <algorithm>

namespace run {

// Tells successive runs apart from the counts it is handed, and gathers the current one and the
// earlier ones into one chart. segui moves a finished run into prove_, and perGrafico reads each
// run through Esiti. disegnate sets how many earlier lines fit, for both the chart and the message
// of cancella.
void Prove::segui(const engine::RisultatiLanci& risultati) {
    const bool nuova = risultati.lanciFatti < corrente_.lanciFatti ||
                       risultati.lanciTotali != corrente_.lanciTotali;
    // A run without throws is replaced without using up a colour or a number.
    if (nuova && corrente_.lanciFatti > 0) {
        prove_.push_back({corrente_, colore_, numero_});
        if (prove_.size() > std::size_t(kProve)) {
            prove_.pop_front();
        }
        // Colours go round 0 to 4, and at most five consecutive runs are drawn together, so no two
        // lines share one.
        colore_ = (colore_ + 1) % kProve;
        ++numero_;
    }
    corrente_ = risultati;
}

QString Prove::cancella() {
    // Counted before clear(), which would bring it to 0.
    const int linee = disegnate();
    const bool resta = corrente_.lanciFatti > 0;
    prove_.clear();
    const QString cancellate =
        linee == 0   ? QStringLiteral("Nessuna prova precedente da cancellare")
        : linee == 1 ? QStringLiteral("Cancellata la linea della prova precedente")
                     : QStringLiteral("Cancellate le linee di %1 prove precedenti").arg(linee);
    return resta ? cancellate + QStringLiteral("; resta quella dell'ultima simulazione")
                 : cancellate;
}

int Prove::disegnate() const {
    const int posto = kProve - (corrente_.lanciFatti > 0 ? 1 : 0);
    return std::min(int(prove_.size()), posto);
}

toolkit::ChartData Prove::perGrafico(const Esiti& esiti) const {
    toolkit::ChartData dati = esiti.perGrafico(corrente_);
    dati.colour = colore_;
    dati.number = numero_;
    // With five trials kept and four drawn, starts at index 1. disegnate() never exceeds the size,
    // so the subtraction cannot wrap.
    for (std::size_t i = prove_.size() - std::size_t(disegnate()); i < prove_.size(); ++i) {
        toolkit::ChartData d = esiti.perGrafico(prove_[i].risultati);
        toolkit::ChartRun corsa{d.throwsDone, d.throwsTotal, std::move(d.checkpoints),
                                prove_[i].colore, prove_[i].numero};
        // Closes the line at the run's last throw when no checkpoint fell there.
        if (corsa.checkpoints.empty() || corsa.checkpoints.back().throws != d.throwsDone) {
            corsa.checkpoints.push_back({d.throwsDone, std::move(d.counts)});
        }
        dati.earlierRuns.push_back(std::move(corsa));
    }
    return dati;
}

}  // namespace run
