// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/lanciveloci.h"
#include "engine/passovettoriale.h"

#include <algorithm>
#include <bit>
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
using Generici = Vettori<16>;
#if defined(__x86_64__)
using Avx2 = Vettori<32>;
#endif

// The plain rule over block b of the lanes [primo, primo + corsie), counted from the state at
// block 0: the throws of a block the vector code saw a refused value in. Rare enough that
// stepping up to it costs nothing measurable.
quint64 ricontaBlocco(const SorgenteXoshiro::Stato& stato, quint64 b, int primo, int corsie,
                      IstogrammaSomme& conteggi) {
    quint64 rifiutati = 0;
    for (int j = primo; j < primo + corsie; ++j) {
        StatoXoshiro s = {stato[0][j], stato[1][j], stato[2][j], stato[3][j]};
        for (quint64 passo = 0; passo < 8 * b; ++passo) {
            flussi::prossimo(s);
        }
        for (int t = 0; t < 8; ++t) {
            const quint64 uscita = flussi::prossimo(s);
            const auto alto = static_cast<quint32>(uscita >> 40);
            const auto basso = static_cast<quint32>((uscita >> 8) & 0xFFFFFF);
            if (alto < SorgenteXoshiro::kValoriAccettati &&
                basso < SorgenteXoshiro::kValoriAccettati) {
                ++conteggi[facciaDaValore(alto) + facciaDaValore(basso)];
            } else {
                ++rifiutati;
            }
        }
    }
    return rifiutati;
}

// The streams go group by group, as many as a vector holds, through all the blocks: the counts
// are a sum and do not depend on the order of the throws.
template <class V>
[[gnu::always_inline]] inline quint64 corpo(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                            IstogrammaSomme& conteggi) {
    using Parole = typename V::Parole;
    using Mezze = typename V::Mezze;
    using Byte = typename V::Byte;
    constexpr int kCorsie = sizeof(Parole) / sizeof(quint64);
    static_assert(SorgenteXoshiro::kFlussi % kCorsie == 0);

    quint64 rifiutati = 0;
    for (int gruppo = 0; gruppo < SorgenteXoshiro::kFlussi; gruppo += kCorsie) {
        Parole s0, s1, s2, s3;
        std::memcpy(&s0, stato[0].data() + gruppo, sizeof s0);
        std::memcpy(&s1, stato[1].data() + gruppo, sizeof s1);
        std::memcpy(&s2, stato[2].data() + gruppo, sizeof s2);
        std::memcpy(&s3, stato[3].data() + gruppo, sizeof s3);

        for (quint64 restanti = blocchi; restanti > 0;) {
            const quint64 giro = std::min(restanti, kBlocchiPerSvuotare);
            Byte contatori[11] = {};
            // Where the round starts, should one of its blocks have to be counted again.
            alignas(64) SorgenteXoshiro::Stato inizio;
            std::memcpy(inizio[0].data() + gruppo, &s0, sizeof s0);
            std::memcpy(inizio[1].data() + gruppo, &s1, sizeof s1);
            std::memcpy(inizio[2].data() + gruppo, &s2, sizeof s2);
            std::memcpy(inizio[3].data() + gruppo, &s3, sizeof s3);
            for (quint64 b = 0; b < giro; ++b) {
                // Byte t % 4 of each half holds its face index at step t, of steps 0-3 in
                // primi and 4-7 in secondi.
                Mezze primi = {};
                Mezze secondi = {};
                Mezze massimo = {};
#pragma GCC unroll 8
                for (int t = 0; t < 8; ++t) {
                    Parole uscita;
                    passoVettoriale(s0, s1, s2, s3, uscita);

                    // Both dice at once, each from the top 24 bits of its half.
                    Mezze facce = (Mezze)uscita >> 8;
                    indiceFaccia(facce);
                    massimo = facce > massimo ? facce : massimo;
                    if (t < 4) {
                        primi |= facce << (8 * t);
                    } else {
                        secondi |= facce << (8 * (t - 4));
                    }
                }
                // A refused value is the only one whose index comes out as 6.
                const Mezze rifiuto = (Mezze)(massimo > 5);
                quint64 spia[sizeof(Mezze) / sizeof(quint64)];
                std::memcpy(spia, &rifiuto, sizeof spia);
                quint64 qualcuno = 0;
                for (quint64 parola : spia) {
                    qualcuno |= parola;
                }
                if (qualcuno != 0) [[unlikely]] {
                    rifiutati += ricontaBlocco(inizio, b, gruppo, kCorsie, conteggi);
                    continue;
                }
                // Byte t of each lane: the sum (minus 2) of that lane's throw at step t.
                const Parole p = (Parole)primi;
                const Parole q = (Parole)secondi;
                const Parole somme = ((p + (p >> 32)) & 0xFFFFFFFF) | ((q + (q >> 32)) << 32);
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
    return rifiutati;
}

}  // namespace

quint64 lanciaBlocchiBase(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                          IstogrammaSomme& conteggi) {
    return corpo<Generici>(stato, blocchi, conteggi);
}

#if defined(__x86_64__)

[[gnu::target("avx2")]] quint64 lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                                  IstogrammaSomme& conteggi) {
    return corpo<Avx2>(stato, blocchi, conteggi);
}

bool avx2Disponibile() {
    return __builtin_cpu_supports("avx2");
}

quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi) {
    static const bool kAvx2 = avx2Disponibile();
    return kAvx2 ? lanciaBlocchiAvx2(stato, blocchi, conteggi)
                 : lanciaBlocchiBase(stato, blocchi, conteggi);
}

#else

bool avx2Disponibile() {
    return false;
}

quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi) {
    return lanciaBlocchiBase(stato, blocchi, conteggi);
}

#endif

}  // namespace lanciveloci

}  // namespace simulation
