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

// Byte counters, one per lane and pair, overflow after 255 blocks.
constexpr quint64 kBlocchiPerSvuotare = 255;
constexpr int kCelle = int(ConteggiCoppie::kCelle);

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
using Avx512 = Vettori<64>;
#endif

// The plain rule over block b of the lanes [primo, primo + corsie), counted from the state at
// block 0: the throws of a block the vector code saw a refused value in. Rare enough that
// stepping up to it costs nothing measurable.
quint64 ricontaBlocco(const SorgenteXoshiro::Stato& stato, quint64 b, int primo, int corsie,
                      ConteggiCoppie& conteggi) {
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
                conteggi.aggiungi(facciaDaValore(alto), facciaDaValore(basso));
            } else {
                ++rifiutati;
            }
        }
    }
    return rifiutati;
}

// Two ways to count the pairs of a block. Each 64-bit lane of `primi` holds in its bytes 0-3 the
// face index of the second die at steps 0-3 (from the low half of each output) and in bytes 4-7
// that of the first die; `secondi` the same for steps 4-7.
//
// Byte counters: each throw's cell 6 * first + second in one byte, compared with each of the 36
// cells. Works on any target's vectors.
template <class V>
struct ContaCelle {
    using Parole = typename V::Parole;
    using Byte = typename V::Byte;
    static constexpr int kInsieme = 1;

    Byte contatori[kCelle] = {};

    [[gnu::always_inline]] void conta(Parole p, Parole q) {
        const Parole primiP = p >> 32;
        const Parole primiQ = q >> 32;
        const Parole celle = (((primiP << 2) + (primiP << 1) + p) & 0xFFFFFFFF) |
                             (((primiQ << 2) + (primiQ << 1) + q) << 32);
        const Byte byte = (Byte)celle;  // the same bytes, seen one by one
#pragma GCC unroll 36
        for (int v = 0; v < kCelle; ++v) {
            contatori[v] -= static_cast<Byte>(byte == static_cast<unsigned char>(v));
        }
    }

    [[gnu::always_inline]] void svuota(ConteggiCoppie& conteggi) {
        for (int v = 0; v < kCelle; ++v) {
            unsigned char perCorsia[sizeof(Byte)];
            std::memcpy(perCorsia, &contatori[v], sizeof perCorsia);
            quint64 totale = 0;
            for (unsigned char c : perCorsia) {
                totale += c;
            }
            conteggi.celle[std::size_t(v)] += totale;
            contatori[v] = Byte{};
        }
    }
};

#if defined(__x86_64__)
// Bit masks: a word for each face and die, a bit per throw; a cell's count is the population
// count of the first die's mask, moved onto the second's, and the second's. With AVX-512 each face
// is compared once in each vector; with AVX2 the three bits of the face indices are gathered
// instead, and the faces' masks made of them on the integer units, which the generator leaves
// idle. The instructions are written out: their builtins are
// only declared inside a function compiled for them, and this code is inlined into one.
template <class V>
struct ContaMaschere {
    using Parole = typename V::Parole;
    using Byte = typename V::Byte;
    static constexpr int kByte = int(sizeof(Byte));
    static_assert(kByte == 32 || kByte == 64);
    // The second die's bits of each lane; the first die's are four above them.
    static constexpr quint64 kBassi = 0x0F0F0F0F0F0F0F0FULL;
    // A vector of 32 bytes gives a 32-bit mask: the blocks go two by two, regrouped, the first
    // die's bytes of both in one vector and the second's in another, so that each population
    // count serves 64 throws as with AVX-512.
    static constexpr int kInsieme = kByte == 32 ? 2 : 1;

    quint64 celle[kCelle] = {};

    // Bit i: byte i of `byte` equals v (AVX-512).
    [[gnu::always_inline]] static quint64 uguali(Byte byte, unsigned char v) {
        Byte valore = byte - byte + v;
        quint64 maschera;
        asm("vpcmpeqb %2, %1, %%k1\n\tkmovq %%k1, %0"
            : "=r"(maschera)
            : "v"(byte), "v"(valore)
            : "k1");
        return maschera;
    }

    [[gnu::always_inline]] void conta(Parole p, Parole q) {
        if constexpr (kByte == 32) {
            // A block alone: the other half of each mask left out.
            contaDue(p, q, p, q, kBassi);
        } else {
            const Byte bp = (Byte)p;
            const Byte bq = (Byte)q;
            quint64 primo[ConteggiCoppie::kFacce];
            quint64 secondo[ConteggiCoppie::kFacce];
#pragma GCC unroll 6
            for (int f = 0; f < ConteggiCoppie::kFacce; ++f) {
                const auto v = static_cast<unsigned char>(f);
                const quint64 mp = uguali(bp, v);
                const quint64 mq = uguali(bq, v);
                // Steps 4-7 moved into the nibbles steps 0-3 leave free: every bit is used.
                primo[f] = ((mp >> 4) & kBassi) | (mq & ~kBassi);
                secondo[f] = (mp & kBassi) | ((mq << 4) & ~kBassi);
            }
            accumula(primo, secondo);
        }
    }

    [[gnu::always_inline]] void svuota(ConteggiCoppie& conteggi) {
        for (int v = 0; v < kCelle; ++v) {
            conteggi.celle[std::size_t(v)] += celle[v];
            celle[v] = 0;
        }
    }

  private:
    // The count of a word's bits, written out so that the compiler keeps every one on the integer
    // units (it would gather a few into vectors, at a greater cost), reading and writing one
    // register: a count into a register of its own waits, on some processors, for that
    // register's last value.
    [[gnu::always_inline]] static quint64 bitUno(quint64 x) {
        asm("popcnt %0, %0" : "+r"(x));
        return x;
    }

    [[gnu::always_inline]] void accumula(const quint64 (&primo)[ConteggiCoppie::kFacce],
                                         const quint64 (&secondo)[ConteggiCoppie::kFacce]) {
#pragma GCC unroll 6
        for (int a = 0; a < ConteggiCoppie::kFacce; ++a) {
#pragma GCC unroll 6
            for (int b = 0; b < ConteggiCoppie::kFacce; ++b) {
                celle[ConteggiCoppie::kFacce * a + b] += bitUno(primo[a] & secondo[b]);
            }
        }
    }

    // Bit 2, 1 and 0 of each byte's face index, gathered: bit i of piano[k] is bit 2 - k of byte
    // i. Three masks a vector instead of six comparisons and six masks.
    [[gnu::always_inline]] static void piani(Byte byte, quint64 (&piano)[3]) {
        // Shifted as words, bit 7 of each byte takes bit 2 of that byte; the byte additions carry
        // nothing from one byte into the next.
        Byte x = (Byte)((Parole)byte << 5);
#pragma GCC unroll 3
        for (quint64& p : piano) {
            quint32 maschera;
            asm("vpmovmskb %1, %0" : "=r"(maschera) : "x"(x));
            p = maschera;
            x += x;
        }
    }

    // The masks of the six faces from the three bits of their index, 0..5.
    [[gnu::always_inline]] static void facce(const quint64 (&alti)[3], const quint64 (&bassi)[3],
                                             quint64 (&faccia)[ConteggiCoppie::kFacce]) {
        const quint64 b2 = alti[0] << 32 | bassi[0];
        const quint64 b1 = alti[1] << 32 | bassi[1];
        const quint64 b0 = alti[2] << 32 | bassi[2];
        const quint64 pari = ~b0;
        const quint64 sopraUno = b1 | b2;
        faccia[0] = ~(sopraUno | b0);
        faccia[1] = b0 & ~sopraUno;
        faccia[2] = b1 & pari;
        faccia[3] = b1 & b0;
        faccia[4] = b2 & pari;
        faccia[5] = b2 & b0;
    }

  public:
    // Two blocks, each as conta takes it; `validi` the bits of the throws to count.
    [[gnu::always_inline]] void contaDue(Parole pA, Parole qA, Parole p, Parole q,
                                         quint64 validi = ~quint64{0}) {
        constexpr quint64 kAlta = 0xFFFFFFFF00000000ULL;
        quint64 primiP[3], primiQ[3], secondiP[3], secondiQ[3];
        piani((Byte)((pA >> 32) | (p & kAlta)), primiP);
        piani((Byte)((qA >> 32) | (q & kAlta)), primiQ);
        piani((Byte)((pA & ~kAlta) | (p << 32)), secondiP);
        piani((Byte)((qA & ~kAlta) | (q << 32)), secondiQ);
        quint64 primo[ConteggiCoppie::kFacce];
        quint64 secondo[ConteggiCoppie::kFacce];
        facce(primiQ, primiP, primo);
        facce(secondiQ, secondiP, secondo);
        for (quint64& s : secondo) {
            s &= validi;
        }
        accumula(primo, secondo);
    }
};
#endif

// One block of 8 steps in every lane: byte t % 4 of each half of a lane holds its face index at
// step t, of steps 0-3 in `primi` and 4-7 in `secondi`. True if a value of the block was refused.
template <class V>
[[gnu::always_inline]] inline bool blocco(typename V::Parole& s0, typename V::Parole& s1,
                                          typename V::Parole& s2, typename V::Parole& s3,
                                          typename V::Parole& primiFuori,
                                          typename V::Parole& secondiFuori) {
    using Parole = typename V::Parole;
    using Mezze = typename V::Mezze;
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
    primiFuori = (Parole)primi;
    secondiFuori = (Parole)secondi;
    // A refused value is the only one whose index comes out as 6.
    const Mezze rifiuto = (Mezze)(massimo > 5);
    quint64 spia[sizeof(Mezze) / sizeof(quint64)];
    std::memcpy(spia, &rifiuto, sizeof spia);
    quint64 qualcuno = 0;
    for (quint64 parola : spia) {
        qualcuno |= parola;
    }
    return qualcuno != 0;
}

// The streams go group by group, as many as a vector holds, through all the blocks: the counts
// are a sum and do not depend on the order of the throws.
template <class V, class Conta>
[[gnu::always_inline]] inline quint64 corpo(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                            ConteggiCoppie& conteggi) {
    using Parole = typename V::Parole;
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
            Conta contatori;
            // Where the round starts, should one of its blocks have to be counted again.
            alignas(64) SorgenteXoshiro::Stato inizio;
            std::memcpy(inizio[0].data() + gruppo, &s0, sizeof s0);
            std::memcpy(inizio[1].data() + gruppo, &s1, sizeof s1);
            std::memcpy(inizio[2].data() + gruppo, &s2, sizeof s2);
            std::memcpy(inizio[3].data() + gruppo, &s3, sizeof s3);
            quint64 b = 0;
            if constexpr (Conta::kInsieme == 2) {
                for (; b + 1 < giro; b += 2) {
                    Parole primiA, secondiA, primiB, secondiB;
                    const bool rifiutoA = blocco<V>(s0, s1, s2, s3, primiA, secondiA);
                    const bool rifiutoB = blocco<V>(s0, s1, s2, s3, primiB, secondiB);
                    if (rifiutoA || rifiutoB) [[unlikely]] {
                        if (rifiutoA) {
                            rifiutati += ricontaBlocco(inizio, b, gruppo, kCorsie, conteggi);
                        } else {
                            contatori.conta(primiA, secondiA);
                        }
                        if (rifiutoB) {
                            rifiutati += ricontaBlocco(inizio, b + 1, gruppo, kCorsie, conteggi);
                        } else {
                            contatori.conta(primiB, secondiB);
                        }
                        continue;
                    }
                    contatori.contaDue(primiA, secondiA, primiB, secondiB);
                }
            }
            for (; b < giro; ++b) {
                Parole primi, secondi;
                if (blocco<V>(s0, s1, s2, s3, primi, secondi)) [[unlikely]] {
                    rifiutati += ricontaBlocco(inizio, b, gruppo, kCorsie, conteggi);
                    continue;
                }
                contatori.conta(primi, secondi);
            }
            contatori.svuota(conteggi);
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
                          ConteggiCoppie& conteggi) {
    return corpo<Generici, ContaCelle<Generici>>(stato, blocchi, conteggi);
}

#if defined(__x86_64__)

[[gnu::target("avx2,bmi,popcnt")]] quint64 lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato,
                                                             quint64 blocchi,
                                                             ConteggiCoppie& conteggi) {
    return corpo<Avx2, ContaMaschere<Avx2>>(stato, blocchi, conteggi);
}

[[gnu::target("avx512f,avx512bw,popcnt")]] quint64 lanciaBlocchiAvx512(
    SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi) {
    return corpo<Avx512, ContaMaschere<Avx512>>(stato, blocchi, conteggi);
}

bool avx2Disponibile() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
}

bool avx512Disponibile() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("popcnt");
}

quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi) {
    static const SorgenteXoshiro::FormaBlocchi kForma = avx512Disponibile() ? lanciaBlocchiAvx512
                                                        : avx2Disponibile() ? lanciaBlocchiAvx2
                                                                            : lanciaBlocchiBase;
    return kForma(stato, blocchi, conteggi);
}

#else

bool avx2Disponibile() {
    return false;
}

bool avx512Disponibile() {
    return false;
}

quint64 lanciaBlocchi(SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi) {
    return lanciaBlocchiBase(stato, blocchi, conteggi);
}

#endif

}  // namespace lanciveloci

}  // namespace simulation
