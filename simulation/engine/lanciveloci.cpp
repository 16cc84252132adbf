// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/engine/lanciveloci.h"

#include <algorithm>
#include <cstring>

namespace simulation {

namespace lanciveloci {
namespace {

// Byte counters, one per lane and sum, overflow after 255 blocks.
constexpr quint64 kBlocchiPerSvuotare = 255;

// GCC/Clang vector extensions, as wide as the target's registers: wider vectors would be split,
// and their byte comparisons done one byte at a time. (Declared outside the template: GCC 12
// loses the attribute of a dependent vector typedef in nested scopes.)
template <int Larghezza>
struct Vettori {
    typedef quint64 Parole __attribute__((vector_size(Larghezza)));
    typedef quint32 Mezze __attribute__((vector_size(Larghezza)));
    typedef unsigned char Byte __attribute__((vector_size(Larghezza)));
};
using Sse2 = Vettori<16>;
using Avx2 = Vettori<32>;

// The streams go group by group, as many as a vector holds, through all the blocks: the counts
// are a sum and do not depend on the order of the throws.
template <class V>
[[gnu::always_inline]] inline void corpo(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                         IstogrammaSomme& conteggi) {
    using Parole = typename V::Parole;
    using Mezze = typename V::Mezze;
    using Byte = typename V::Byte;
    constexpr int corsie = sizeof(Parole) / sizeof(quint64);
    static_assert(SorgenteXoshiro::kFlussi % corsie == 0);

    for (int gruppo = 0; gruppo < SorgenteXoshiro::kFlussi; gruppo += corsie) {
        Parole s0, s1, s2, s3;
        std::memcpy(&s0, stato[0].data() + gruppo, sizeof s0);
        std::memcpy(&s1, stato[1].data() + gruppo, sizeof s1);
        std::memcpy(&s2, stato[2].data() + gruppo, sizeof s2);
        std::memcpy(&s3, stato[3].data() + gruppo, sizeof s3);

        for (quint64 restanti = blocchi; restanti > 0;) {
            const quint64 giro = std::min(restanti, kBlocchiPerSvuotare);
            Byte contatori[11] = {};
            for (quint64 b = 0; b < giro; ++b) {
                // Byte t of each lane holds the sum (minus 2) of that lane's throw at step t.
                Parole somme = {};
#pragma GCC unroll 8
                for (int t = 0; t < 8; ++t) {
                    const Parole x = s0 + s3;
                    const Parole uscita = ((x << 23) | (x >> 41)) + s0;
                    const Parole spinta = s1 << 17;
                    s2 ^= s0;
                    s3 ^= s1;
                    s1 ^= s2;
                    s0 ^= s3;
                    s2 ^= spinta;
                    s3 = (s3 << 45) | (s3 >> 19);

                    // Both dice at once, each from the top 24 bits of its half:
                    // floor(v * 6 / 2^24) as (v * 3) >> 23.
                    const Mezze v = (Mezze)uscita >> 8;
                    const Parole dadi = (Parole)((v + v + v) >> 23);
                    const Parole somma = (dadi + (dadi >> 32)) & 0xFF;
                    somme |= somma << (8 * t);
                }
                const Byte byte = (Byte)somme;  // the same bytes, seen one by one
#pragma GCC unroll 11
                for (int v = 0; v < 11; ++v) {
                    contatori[v] -= static_cast<Byte>(byte == static_cast<unsigned char>(v));
                }
            }
            for (int v = 0; v < 11; ++v) {
                unsigned char perCorsia[sizeof(Byte)];
                std::memcpy(perCorsia, &contatori[v], sizeof perCorsia);
                quint64 totale = 0;
                for (unsigned char c : perCorsia) {
                    totale += c;
                }
                conteggi[v + 2] += totale;
            }
            restanti -= giro;
        }

        std::memcpy(stato[0].data() + gruppo, &s0, sizeof s0);
        std::memcpy(stato[1].data() + gruppo, &s1, sizeof s1);
        std::memcpy(stato[2].data() + gruppo, &s2, sizeof s2);
        std::memcpy(stato[3].data() + gruppo, &s3, sizeof s3);
    }
}

}  // namespace

void lanciaBlocchiBase(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi) {
    corpo<Sse2>(stato, blocchi, conteggi);
}

[[gnu::target("avx2")]] void lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                               IstogrammaSomme& conteggi) {
    corpo<Avx2>(stato, blocchi, conteggi);
}

bool avx2Disponibile() {
    return __builtin_cpu_supports("avx2");
}

void lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi) {
    static const bool avx2 = avx2Disponibile();
    if (avx2) {
        lanciaBlocchiAvx2(stato, blocchi, conteggi);
    } else {
        lanciaBlocchiBase(stato, blocchi, conteggi);
    }
}

}  // namespace lanciveloci

}  // namespace simulation
