// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace simulation {

// How many throws had each sum, indexed by the sum 2..12. Whole numbers in doubles, exact up to
// 2^53. Any other index is refused with std::out_of_range: two dice never give it.
class Frequenze {
  public:
    static constexpr int kPrimaSomma = 2;
    static constexpr int kUltimaSomma = 12;

    double operator[](int somma) const { return conteggi_[posto(somma)]; }
    double& operator[](int somma) { return conteggi_[posto(somma)]; }

    void azzera() { conteggi_.fill(0.0); }
    double totale() const;

  private:
    static std::size_t posto(int somma);

    std::array<double, kUltimaSomma - kPrimaSomma + 1> conteggi_{};
};

}  // namespace simulation
