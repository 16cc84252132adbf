// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/sorgentexoshiro.h"

namespace simulation {

// The fast form of SorgenteXoshiro::lanciaCoppie. A block is 8 steps of the 8 streams: 64
// candidate throws, one per output. The counts do not depend on the order inside a block, so the
// lanes may take them in any order; the state ends where 8 plain steps would leave it. A block
// holding a refused output (about one in 33,000) is counted again by the plain rule.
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

// Each returns how many of the 64 * blocchi candidate throws were refused.
quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);

// Every form this build has, for the tests and the benchmarks; lanciaBlocchi picks the fastest
// the processor runs. The generic one uses the compiler's vector extensions at the target's own
// width (SSE2 on x86-64, NEON on arm64) and counts the pairs in byte counters; the AVX2 and
// AVX-512 ones count them in bit masks.
quint64 lanciaBlocchiBase(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);
#if defined(__x86_64__)
quint64 lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);
quint64 lanciaBlocchiAvx512(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                            ConteggiCoppie& conteggi);
#endif
bool avx2Disponibile();
bool avx512Disponibile();

}  // namespace lanciveloci

}  // namespace simulation
