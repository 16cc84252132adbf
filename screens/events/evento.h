// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <array>
#include <bit>

#include "screens/common/run/esiti.h"

// An event of a throw of two dice as the lesson defines it: a set of the 36 equally likely
// ordered pairs, its probability the count of its pairs over 36.
namespace events {

inline constexpr int kFacce = 6;
inline constexpr int kCasi = kFacce * kFacce;

// The pair (primo, secondo) is case 6 (primo - 1) + (secondo - 1), as the table reads them.
constexpr int indiceCaso(int primo, int secondo) {
    return kFacce * (primo - 1) + (secondo - 1);
}

class Evento {
  public:
    constexpr Evento() = default;

    // The pairs for which `regola` holds.
    template <class Regola>
    static constexpr Evento dove(Regola regola) {
        Evento e;
        for (int primo = 1; primo <= kFacce; ++primo) {
            for (int secondo = 1; secondo <= kFacce; ++secondo) {
                if (regola(primo, secondo)) {
                    e.casi_ |= bit(primo, secondo);
                }
            }
        }
        return e;
    }
    static constexpr Evento certo() { return Evento(kTutti); }

    constexpr bool contiene(int primo, int secondo) const {
        return (casi_ & bit(primo, secondo)) != 0;
    }
    // Chosen becomes not chosen, and the other way round.
    constexpr void cambia(int primo, int secondo) { casi_ ^= bit(primo, secondo); }
    constexpr int casi() const { return std::popcount(casi_); }
    // Its pairs as the engine's cells: the case number is the cell's.
    constexpr run::Celle celle() const { return casi_; }
    constexpr bool vuoto() const { return casi_ == 0; }

    constexpr Evento contrario() const { return Evento(~casi_ & kTutti); }
    // "A e B": the pairs of both; "A o B": the pairs of either, each counted once.
    constexpr Evento e(const Evento& altro) const { return Evento(casi_ & altro.casi_); }
    constexpr Evento o(const Evento& altro) const { return Evento(casi_ | altro.casi_); }

    constexpr bool operator==(const Evento&) const = default;

  private:
    static constexpr quint64 kTutti = (quint64(1) << kCasi) - 1;
    constexpr explicit Evento(quint64 casi) : casi_(casi) {}
    static constexpr quint64 bit(int primo, int secondo) {
        return quint64(1) << indiceCaso(primo, secondo);
    }

    quint64 casi_ = 0;
};

// An event the pupil can fill the table with at once, by its button.
struct EventoPronto {
    const char* pulsante;  // the button's name in the screen's design
    const char* nome;      // its caption, and what the texts call it
    Evento evento;
};

inline constexpr std::array<EventoPronto, 6> kEventiPronti{{
    {"sommaPari", "somma pari", Evento::dove([](int a, int b) { return (a + b) % 2 == 0; })},
    {"dadiUguali", "i due dadi sono uguali", Evento::dove([](int a, int b) { return a == b; })},
    {"almenoUn6", "almeno un 6", Evento::dove([](int a, int b) { return a == 6 || b == 6; })},
    {"sommaMaggioreDi9", "somma maggiore di 9",
     Evento::dove([](int a, int b) { return a + b > 9; })},
    {"prodottoPari", "prodotto pari", Evento::dove([](int a, int b) { return a * b % 2 == 0; })},
    {"nessunoSupera3", "nessun dado supera 3",
     Evento::dove([](int a, int b) { return a <= 3 && b <= 3; })},
}};

}  // namespace events
