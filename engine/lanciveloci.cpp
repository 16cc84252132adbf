// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/lanciveloci.h"
#include "engine/passovettoriale.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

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

// Three ways to count the pairs. The first two take the blocks that `blocco` makes, one at a time:
// each 64-bit lane of `primi` holds in its bytes 0-3 the face index of the second die at steps 0-3
// (from the low half of each output) and in bytes 4-7 that of the first die; `secondi` the same
// for steps 4-7. The third (kCoppie) makes its own blocks, two by two.
//
// Byte counters: each throw's cell 6 * first + second in one byte, compared with each of the 36
// cells. Works on any target's vectors.
template <class V>
struct ContaCelle {
    using Parole = typename V::Parole;
    using Byte = typename V::Byte;
    static constexpr bool kCoppie = false;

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
// The instructions below are written out: their builtins are only declared inside a function
// compiled for them, and this code is inlined into one.

// The count of a word's bits, kept on the integer units (the compiler would gather a few into
// vectors, at a greater cost), reading and writing one register: a count into a register of its
// own waits, on some processors, for that register's last value.
[[gnu::always_inline]] inline quint64 bitUno(quint64 x) {
    asm("popcnt %0, %0" : "+r"(x));
    return x;
}

// Bit masks (AVX-512): a word for each face and die, a bit per throw, from one comparison of each
// face in each vector; a cell's count is the population count of the first die's mask, moved onto
// the second's, and the second's.
struct ContaMaschere {
    using Parole = Avx512::Parole;
    using Byte = Avx512::Byte;
    // The second die's bits of each lane; the first die's are four above them.
    static constexpr quint64 kBassi = 0x0F0F0F0F0F0F0F0FULL;
    static constexpr bool kCoppie = false;

    quint64 celle[kCelle] = {};

    // Bit i: byte i of `byte` equals v.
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
#pragma GCC unroll 6
        for (int a = 0; a < ConteggiCoppie::kFacce; ++a) {
#pragma GCC unroll 6
            for (int b = 0; b < ConteggiCoppie::kFacce; ++b) {
                celle[ConteggiCoppie::kFacce * a + b] += bitUno(primo[a] & secondo[b]);
            }
        }
    }

    [[gnu::always_inline]] void svuota(ConteggiCoppie& conteggi) {
        for (int v = 0; v < kCelle; ++v) {
            conteggi.celle[std::size_t(v)] += celle[v];
            celle[v] = 0;
        }
    }
};

// Thresholds (AVX2). A die's face index comes from a multiplication (indiceDaProdotto), in the
// top three bits of byte 6 of a 64-bit product; blends and a packing gather those bytes, 32 a
// vector, the first die's and the second's in the same places, and three byte masks give the
// index's bits, a bit per throw, two blocks to a word. From them, on the integer units, which the
// generator leaves idle: for each die and i = 1..5 the word of the throws whose index is at least
// i. Counted are the throws over each threshold of one die, and over one threshold of each die at
// once: 35 population counts instead of 36, 25 of them of a pair of words; the cells are their
// differences, taken when the round is emptied. A refused value, index 6, is the only one with
// bits 2 and 1 both set, so the masks tell it too.
struct ContaSoglie {
    using Parole = Avx2::Parole;
    using Mezze = Avx2::Mezze;
    using Byte = Avx2::Byte;
    static constexpr int kSoglie = ConteggiCoppie::kFacce - 1;
    static constexpr bool kCoppie = true;
    static constexpr quint64 kLanciPerBlocco = 8 * sizeof(Parole) / sizeof(quint64);

    // Bit 2, 1 and 0 of one die's face index, a bit per throw.
    struct Piani {
        quint64 b2, b1, b0;
    };
    struct Dadi {
        Piani primo, secondo;
    };

    // ambedue[i][j]: the throws with the first index above i and the second above j;
    // soloSecondo[j]: the second above j; sottoPrimo[i]: the first not above i.
    quint64 ambedue[kSoglie][kSoglie] = {};
    quint64 sottoPrimo[kSoglie] = {};
    quint64 soloSecondo[kSoglie] = {};
    quint64 lanci = 0;

    // One block of 8 steps in every lane, in the low 32 bits of each word.
    [[gnu::always_inline]] static Dadi blocco(Parole& s0, Parole& s1, Parole& s2, Parole& s3) {
        const Parole moltiplicatore = s0 - s0 + kPerIndice;
        Parole primiMeta[2], secondiMeta[2];
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            Parole primiCoppia[2], secondiCoppia[2];
#pragma GCC unroll 2
            for (int k = 0; k < 2; ++k) {
                Parole primoA, secondoA, primoB, secondoB;
                passo(s0, s1, s2, s3, moltiplicatore, primoA, secondoA);
                passo(s0, s1, s2, s3, moltiplicatore, primoB, secondoB);
                // Byte 6 of A to 4, beside byte 6 of B: 16-bit numbers 2 and 3 of each word.
                unisci16(primoA >> 16, primoB, primiCoppia[k]);
                unisci16(secondoA >> 16, secondoB, secondiCoppia[k]);
            }
            // Those of the second pair beside those of the first, moved to 16-bit numbers 0 and 1.
            unisci32(primiCoppia[0] >> 32, primiCoppia[1], primiMeta[h]);
            unisci32(secondiCoppia[0] >> 32, secondiCoppia[1], secondiMeta[h]);
        }
        Byte primi, secondi;
        impacca16(primiMeta[0], primiMeta[1], primi);
        impacca16(secondiMeta[0], secondiMeta[1], secondi);
        return {piani(primi), piani(secondi)};
    }

    // Two blocks, the first in the low halves of the words.
    [[gnu::always_inline]] static Dadi dueBlocchi(Parole& s0, Parole& s1, Parole& s2, Parole& s3) {
        const Dadi a = blocco(s0, s1, s2, s3);
        const Dadi b = blocco(s0, s1, s2, s3);
        const auto insieme = [](Piani basso, Piani alto) {
            return Piani{alto.b2 << 32 | basso.b2, alto.b1 << 32 | basso.b1,
                         alto.b0 << 32 | basso.b0};
        };
        return {insieme(a.primo, b.primo), insieme(a.secondo, b.secondo)};
    }

    // The `quanti` throws of `dadi`; false, with nothing counted, if they hold a refused value.
    [[gnu::always_inline]] bool contaDadi(const Dadi& dadi, quint64 quanti) {
        const Piani& primo = dadi.primo;
        const Piani& secondo = dadi.secondo;
        if (((primo.b2 & primo.b1) | (secondo.b2 & secondo.b1)) != 0) [[unlikely]] {
            return false;
        }
        // Index at least i, i = 1..5; the first die's negated, for aggiungiEntrambi.
        const quint64 secondoSopraUno = secondo.b2 | secondo.b1;
        const quint64 almenoSecondo[kSoglie] = {secondoSopraUno | secondo.b0, secondoSopraUno,
                                                secondo.b2 | (secondo.b1 & secondo.b0), secondo.b2,
                                                secondo.b2 & secondo.b0};
        const quint64 primoSopraUno = primo.b2 | primo.b1;
        quint64 nonPrimo[kSoglie] = {~(primoSopraUno | primo.b0), ~primoSopraUno,
                                     ~(primo.b2 | (primo.b1 & primo.b0)), ~primo.b2,
                                     ~(primo.b2 & primo.b0)};
        if (quanti < 64) {
            // The bits above the throws are no throws below any threshold.
            for (quint64& n : nonPrimo) {
                n &= (quint64{1} << quanti) - 1;
            }
        }
#pragma GCC unroll 5
        for (int i = 0; i < kSoglie; ++i) {
#pragma GCC unroll 5
            for (int j = 0; j < kSoglie; ++j) {
                aggiungiEntrambi(ambedue[i][j], nonPrimo[i], almenoSecondo[j]);
            }
            aggiungi(sottoPrimo[i], nonPrimo[i]);
        }
#pragma GCC unroll 5
        for (int j = 0; j < kSoglie; ++j) {
            aggiungi(soloSecondo[j], almenoSecondo[j]);
        }
        lanci += quanti;
        return true;
    }

    [[gnu::always_inline]] void svuota(ConteggiCoppie& conteggi) {
        // sopra(i, j): throws with the first index at least i and the second at least j.
        const auto sopra = [this](int i, int j) -> quint64 {
            if (i > kSoglie || j > kSoglie) {
                return 0;
            }
            if (i == 0) {
                return j == 0 ? lanci : soloSecondo[j - 1];
            }
            return j == 0 ? lanci - sottoPrimo[i - 1] : ambedue[i - 1][j - 1];
        };
        for (int a = 0; a < ConteggiCoppie::kFacce; ++a) {
            for (int b = 0; b < ConteggiCoppie::kFacce; ++b) {
                conteggi.celle[std::size_t(ConteggiCoppie::kFacce * a + b)] +=
                    sopra(a, b) - sopra(a + 1, b) - sopra(a, b + 1) + sopra(a + 1, b + 1);
            }
        }
        *this = ContaSoglie{};
    }

  private:
    // One step: the first and the second die of each lane, byte 6 of a product each.
    [[gnu::always_inline]] static void passo(Parole& s0, Parole& s1, Parole& s2, Parole& s3,
                                             Parole moltiplicatore, Parole& primo,
                                             Parole& secondo) {
        Parole uscita;
        passoVettoriale(s0, s1, s2, s3, uscita);
        // The value of each half, alone in it; the multiplication takes the low halves.
        const Parole valori = (Parole)((Mezze)uscita >> 8);
        prodotto(valori >> 32, moltiplicatore, primo);
        prodotto(valori, moltiplicatore, secondo);
    }

    // The low 32 bits of each word of a times those of b, in 64 bits. (These hand their vector
    // back by reference, as passoVettoriale does.)
    [[gnu::always_inline]] static void prodotto(Parole a, Parole b, Parole& r) {
        asm("vpmuludq %2, %1, %0" : "=x"(r) : "x"(a), "x"(b));
    }

    // Each word of r: a's but for the high 16 (32) bits, which are b's.
    [[gnu::always_inline]] static void unisci16(Parole a, Parole b, Parole& r) {
        asm("vpblendw $0x88, %2, %1, %0" : "=x"(r) : "x"(a), "x"(b));
    }
    [[gnu::always_inline]] static void unisci32(Parole a, Parole b, Parole& r) {
        asm("vpblendd $0xaa, %2, %1, %0" : "=x"(r) : "x"(a), "x"(b));
    }
    // The 16-bit numbers of a and b, each below 256 here, as bytes: in each half of the vectors
    // a's, then b's.
    [[gnu::always_inline]] static void impacca16(Parole a, Parole b, Byte& r) {
        asm("vpackuswb %2, %1, %0" : "=x"(r) : "x"(a), "x"(b));
    }

    // Bit i of each plane from the top three bits of byte i.
    [[gnu::always_inline]] static Piani piani(Byte x) {
        // The byte additions carry nothing from one byte into the next.
        quint64 b2, b1, b0;
        asm("vpmovmskb %1, %0" : "=r"(b2) : "x"(x));
        x += x;
        asm("vpmovmskb %1, %0" : "=r"(b1) : "x"(x));
        x += x;
        asm("vpmovmskb %1, %0" : "=r"(b0) : "x"(x));
        return {b2, b1, b0};
    }

    // conto += the bits of ~nonA & b; and conto += the bits of x. Written out, as one instruction
    // each, so that neither wants a copy of a word it reads: the first die's words are kept
    // negated for that.
    [[gnu::always_inline]] static void aggiungiEntrambi(quint64& conto, quint64 nonA, quint64 b) {
        quint64 x;
        asm("andn %[b], %[nonA], %[x]\n\tpopcnt %[x], %[x]\n\tadd %[x], %[conto]"
            : [x] "=&r"(x), [conto] "+m"(conto)
            : [nonA] "r"(nonA), [b] "r"(b)
            : "cc");
    }
    [[gnu::always_inline]] static void aggiungi(quint64& conto, quint64 x) {
        asm("popcnt %[x], %[x]\n\tadd %[x], %[conto]" : [x] "+r"(x), [conto] "+m"(conto) : : "cc");
    }
};
#endif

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
            const auto riconta = [&](quint64 b) {
                rifiutati += ricontaBlocco(inizio, b, gruppo, kCorsie, conteggi);
            };
            if constexpr (Conta::kCoppie) {
                // Each pair of blocks is counted after the next one is made: the integer units
                // count what is long at hand while the vector units make the next throws,
                // instead of waiting for them.
                using Dadi = typename Conta::Dadi;
                const auto contaCoppia = [&](const Dadi& dadi, quint64 primo) {
                    if (!contatori.contaDadi(dadi, 2 * Conta::kLanciPerBlocco)) [[unlikely]] {
                        // Both by the plain rule, the one without a refused value as well.
                        riconta(primo);
                        riconta(primo + 1);
                    }
                };
                quint64 b = 0;
                if (giro >= 2) {
                    Dadi inAttesa = Conta::dueBlocchi(s0, s1, s2, s3);
                    for (b = 2; b + 1 < giro; b += 2) {
                        const Dadi prossima = Conta::dueBlocchi(s0, s1, s2, s3);
                        contaCoppia(inAttesa, b - 2);
                        inAttesa = prossima;
                    }
                    contaCoppia(inAttesa, b - 2);
                }
                if (b < giro && !contatori.contaDadi(Conta::blocco(s0, s1, s2, s3),
                                                     Conta::kLanciPerBlocco)) [[unlikely]] {
                    riconta(b);
                }
            } else {
                for (quint64 b = 0; b < giro; ++b) {
                    Parole primi, secondi;
                    if (blocco<V>(s0, s1, s2, s3, primi, secondi)) [[unlikely]] {
                        riconta(b);
                        continue;
                    }
                    contatori.conta(primi, secondi);
                }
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
    return corpo<Avx2, ContaSoglie>(stato, blocchi, conteggi);
}

[[gnu::target("avx512f,avx512bw,popcnt")]] quint64 lanciaBlocchiAvx512(
    SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi) {
    return corpo<Avx512, ContaMaschere>(stato, blocchi, conteggi);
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

}  // namespace engine
