// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

#include "engine/risultatilanci.h"
#include "toolkit/chart/chartdesign.h"

// What a run is read for: a sum, an event, its contrary, "A e B" are each a set of the 36 cells
// the engine counts, so every chart, file and sentence reads its counts from the cells, exactly,
// at the end and at every checkpoint.
namespace run {

// Cell ConteggiCoppie::cella(primo, secondo) is bit number that of the set.
using Celle = quint64;

constexpr Celle cellaSola(int primo, int secondo) {
    return Celle(1) << engine::ConteggiCoppie::cella(primo, secondo);
}

// The pairs whose faces add up to s.
constexpr Celle celleDellaSomma(int s) {
    Celle c = 0;
    for (int primo = 1; primo <= engine::ConteggiCoppie::kFacce; ++primo) {
        const int secondo = s - primo;
        if (secondo >= 1 && secondo <= engine::ConteggiCoppie::kFacce) {
            c |= cellaSola(primo, secondo);
        }
    }
    return c;
}

// The throws that fell in `celle`.
quint64 contaIn(Celle celle, const engine::ConteggiCoppie& conteggi);

// The outcomes a chart shows, in its order.
class Esiti {
  public:
    explicit Esiti(std::vector<Celle> insiemi) : insiemi_(std::move(insiemi)) {}
    // The sums 2 to 12.
    static Esiti somme();

    std::size_t size() const { return insiemi_.size(); }
    std::vector<quint64> conteggi(const engine::ConteggiCoppie& conteggi) const;
    // Each outcome's cells over 36.
    std::vector<double> probabilita() const;
    // The counts so far and at every checkpoint, and how far the run has got.
    toolkit::ChartData perGrafico(const engine::RisultatiLanci& risultati) const;
    // The (throws, count) pairs of outcome i along the run, its last throw included.
    std::vector<std::pair<quint64, quint64>> storia(const engine::RisultatiLanci& risultati,
                                                    std::size_t i) const;

  private:
    std::vector<Celle> insiemi_;
};

// The checkpoints a story of a running frequency tells, of (throws, count) pairs by growing
// throws: from 10 throws on, each power of ten and the last.
std::vector<std::pair<quint64, quint64>> tappeStoria(
    const std::vector<std::pair<quint64, quint64>>& punti);

}  // namespace run
