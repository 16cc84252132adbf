// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace engine {

// One step of xoshiro256++ in every lane of the vectors s0..s3 (GCC vector extensions of 64-bit
// words): the output of each lane in `uscita`, the state moved on. Always inlined, so that it takes
// the vector width of the loop it stands in; the output is handed back by reference, never as a
// return value, which for wide vectors would depend on the caller's instruction set.
template <class Parole>
[[gnu::always_inline]] inline void passoVettoriale(Parole& s0, Parole& s1, Parole& s2, Parole& s3,
                                                   Parole& uscita) {
    const Parole x = s0 + s3;
    uscita = ((x << 23) | (x >> 41)) + s0;
    const Parole spinta = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= spinta;
    s3 = (s3 << 45) | (s3 >> 19);
}

}  // namespace engine
