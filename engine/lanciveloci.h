// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/sorgentexoshiro.h"

namespace engine {

// The fast form of SorgenteXoshiro::lanciaCoppie. A block is 8 steps of the 8 streams: 64
// candidate throws, one per output. The counts do not depend on the order inside a block, so the
// lanes may take them in any order; the state ends where 8 plain steps would leave it. A block
// holding a refused output (about one in 33,000) is counted again by the plain rule; so is the
// block the AVX2 form counts together with it.
namespace lanciveloci {

inline constexpr int kLanciPerBlocco = 8 * SorgenteXoshiro::kFlussi;

// Turns an accepted 24-bit value v into its face minus one, v / 2,796,202, without a division
// (and a refused one, and only those, into 6):
// the same expression serves one value and a vector of them (in place, so that no vector crosses
// a call).
template <class T>
[[gnu::always_inline]] constexpr void indiceFaccia(T& v) {
    const T triplo = v + v + v;
    v = (triplo + (triplo >> 22) + 2) >> 23;
}

// The same index from one multiplication, as the AVX2 form finds it: bits 53-55 of v times
// 2^53 / 2,796,202 rounded up, which is exact for every value of 24 bits (and 6 for the refused
// ones) and fits in 32 bits.
inline constexpr quint64 kPerIndice = 0xC0000301;
constexpr quint64 indiceDaProdotto(quint64 v) {
    return (v * kPerIndice) >> 53;
}

// Each returns how many of the 64 * blocchi candidate throws were refused.
quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);

// Every form this build has, for the tests and the benchmarks; lanciaBlocchi picks the fastest
// the processor runs. The generic one uses the compiler's vector extensions at the target's own
// width (SSE2 on x86-64, NEON on arm64) and counts the pairs in byte counters; the AVX-512 one
// counts them in bit masks of each face, the AVX2 one in bit masks of the faces above each
// threshold.
quint64 lanciaBlocchiBase(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);
#if defined(__x86_64__)
quint64 lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);
quint64 lanciaBlocchiAvx512(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                            ConteggiCoppie& conteggi);
#endif
bool avx2Disponibile();
bool avx512Disponibile();

}  // namespace lanciveloci

}  // namespace engine
