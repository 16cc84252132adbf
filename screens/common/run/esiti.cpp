// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/run/esiti.h"

#include <bit>

namespace run {

using engine::ConteggiCoppie;

namespace {

// Reads the counts of the 36 cells as counts, probabilities and histories of outcomes, each
// outcome a bit mask of cells. contaIn adds up the cells of one mask, and the methods of Esiti
// apply it to the final counts and to those of the checkpoints, giving results in the order of
// insiemi_. tappeStoria then thins a history such as storia returns, with potenzaDiDieci as its
// test.
bool potenzaDiDieci(quint64 n) {
    // Strips trailing zeros: 1000 comes down to 1, 1200 stops at 12, and 0 never enters the loop,
    // so it is no power.
    for (; n >= 10 && n % 10 == 0; n /= 10) {
    }
    return n == 1;
}

}  // namespace

quint64 contaIn(Celle celle, const ConteggiCoppie& conteggi) {
    quint64 t = 0;
    for (std::size_t c = 0; c < ConteggiCoppie::kCelle; ++c) {
        if ((celle >> c) & 1U) {
            t += conteggi.celle[c];
        }
    }
    return t;
}

Esiti Esiti::somme() {
    std::vector<Celle> insiemi;
    // Eleven sets, so outcome i is the sum i + 2.
    for (int s = 2; s <= 2 * ConteggiCoppie::kFacce; ++s) {
        insiemi.push_back(celleDellaSomma(s));
    }
    return Esiti(std::move(insiemi));
}

std::vector<quint64> Esiti::conteggi(const ConteggiCoppie& conteggi) const {
    std::vector<quint64> volte;
    volte.reserve(insiemi_.size());
    for (const Celle c : insiemi_) {
        volte.push_back(contaIn(c, conteggi));
    }
    return volte;
}

std::vector<double> Esiti::probabilita() const {
    std::vector<double> p;
    p.reserve(insiemi_.size());
    for (const Celle c : insiemi_) {
        // Sum 7 has six cells, so 6/36. Sets that share cells are each counted in full.
        p.push_back(double(std::popcount(c)) / double(ConteggiCoppie::kCelle));
    }
    return p;
}

toolkit::ChartData Esiti::perGrafico(const engine::RisultatiLanci& risultati) const {
    toolkit::ChartData dati;
    dati.counts = conteggi(risultati.conteggi);
    dati.throwsDone = risultati.lanciFatti;
    dati.throwsTotal = risultati.lanciTotali;
    dati.checkpoints.reserve(risultati.punti.size());
    for (const engine::PuntoDiControllo& p : risultati.punti) {
        dati.checkpoints.push_back({p.lanci, conteggi(p.conteggi)});
    }
    return dati;
}

std::vector<std::pair<quint64, quint64>> Esiti::storia(const engine::RisultatiLanci& risultati,
                                                       std::size_t i) const {
    const Celle celle = insiemi_.at(i);
    std::vector<std::pair<quint64, quint64>> punti;
    for (const engine::PuntoDiControllo& p : risultati.punti) {
        punti.emplace_back(p.lanci, contaIn(celle, p.conteggi));
    }
    // A run of 250 throws with checkpoints at 10 and 100 gets a third point; one that ends on a
    // checkpoint gets no duplicate.
    if (risultati.lanciFatti > 0 && (punti.empty() || punti.back().first != risultati.lanciFatti)) {
        punti.emplace_back(risultati.lanciFatti, contaIn(celle, risultati.conteggi));
    }
    return punti;
}

std::vector<std::pair<quint64, quint64>> tappeStoria(
    const std::vector<std::pair<quint64, quint64>>& punti) {
    std::vector<std::pair<quint64, quint64>> tappe;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const quint64 lanci = punti[i].first;
        // Points at 10, 20, 100 and 250 leave 10, 100 and 250.
        if (lanci >= 10 && (potenzaDiDieci(lanci) || i + 1 == punti.size())) {
            tappe.push_back(punti[i]);
        }
    }
    return tappe;
}

}  // namespace run
