// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The generator under every production run: xoshiro256++, seeded through splitmix64, and the
// streams of a run cut from one sequence by jumps of 2^128 steps, so that no two can overlap.

#include <QtGlobal>

#include <array>

namespace engine {

using StatoXoshiro = std::array<quint64, 4>;

// The seed of one run: a xoshiro256++ state, never all zero.
struct Seme {
    StatoXoshiro parole{};

    friend bool operator==(const Seme&, const Seme&) = default;
};

namespace flussi {

// Advances x and returns the next output.
quint64 splitmix64(quint64& x);
// The output mixer of splitmix64 alone: a bijection of 64-bit words.
quint64 mescola64(quint64 z);

// One step; returns the output.
quint64 prossimo(StatoXoshiro& s);
// 2^128 steps ahead, in the time of 256 steps.
void salta(StatoXoshiro& s);
// k * 2^128 steps ahead, k below 2^kPotenzeDelSalto: a product of precomputed powers of the
// jump, at most one per bit of k. (A run of 2^53 throws needs k below 2^34.)
inline constexpr int kPotenzeDelSalto = 40;
void saltaVolte(StatoXoshiro& s, quint64 k);

}  // namespace flussi

}  // namespace engine
