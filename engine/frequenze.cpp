// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/frequenze.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace simulation {

// Adds up the counts of the eleven sums, and maps a sum to its array cell for both index
// operators.
double Frequenze::totale() const {
    // The 0.0 makes the running total a double, as the counts are.
    return std::accumulate(conteggi_.begin(), conteggi_.end(), 0.0);
}

std::size_t Frequenze::posto(int somma) {
    if (somma < kPrimaSomma || somma > kUltimaSomma) {
        throw std::out_of_range("frequenze: la somma " + std::to_string(somma) +
                                " non esiste con due dadi");
    }
    // Sum 2 lands in cell 0, sum 12 in cell 10.
    return static_cast<std::size_t>(somma - kPrimaSomma);
}

}  // namespace simulation
