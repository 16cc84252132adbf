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
// Bit masks: each face compared once in each vector, its bytes' top bits gathered into a word, a
// bit per die; a cell's count is the population count of the first die's mask, moved onto the
// second's, and the second's. Six comparisons a vector instead of 36, the rest on the integer
// units, which the generator leaves idle. The instructions are written out: their builtins are
// only declared inside a function compiled for them, and this code is inlined into one.
template <class V>
struct ContaMaschere {
    using Parole = typename V::Parole;
    using Byte = typename V::Byte;
    static constexpr int kByte = int(sizeof(Byte));
    static_assert(kByte == 32 || kByte == 64);
    // The second die's bits of each lane; the first die's are four above them.
    static constexpr quint64 kBassi = 0x0F0F0F0F0F0F0F0FULL;

    quint64 celle[kCelle] = {};

    // Bit i: byte i of `byte` equals v.
    [[gnu::always_inline]] static quint64 uguali(Byte byte, unsigned char v) {
        if constexpr (kByte == 32) {
            quint32 maschera;
            const Byte confronto = (Byte)(byte == v);
            asm("vpmovmskb %1, %0" : "=r"(maschera) : "x"(confronto));
            return maschera;
        } else {
            Byte valore = byte - byte + v;
            quint64 maschera;
            asm("vpcmpeqb %2, %1, %%k1\n\tkmovq %%k1, %0"
                : "=r"(maschera)
                : "v"(byte), "v"(valore)
                : "k1");
            return maschera;
        }
    }

    [[gnu::always_inline]] void conta(Parole p, Parole q) {
        if constexpr (kByte == 32) {
            // A vector of 32 bytes gives a 32-bit mask: a block waits for the next one, and the
            // two are regrouped, the first die's bytes of both in one vector and the second's in
            // another, so that each population count serves 64 throws as with AVX-512.
            if (!inAttesa_) {
                attesaP_ = p;
                attesaQ_ = q;
                inAttesa_ = true;
                return;
            }
            inAttesa_ = false;
            accumulaDue(p, q);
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
        if constexpr (kByte == 32) {
            if (inAttesa_) {
                // Bytes of no face stand for the missing block.
                const Parole nessuno = ~Parole{};
                accumulaDue(nessuno, nessuno);
                inAttesa_ = false;
            }
        }
        for (int v = 0; v < kCelle; ++v) {
            conteggi.celle[std::size_t(v)] += celle[v];
            celle[v] = 0;
        }
    }

  private:
    [[gnu::always_inline]] void accumula(const quint64 (&primo)[ConteggiCoppie::kFacce],
                                         const quint64 (&secondo)[ConteggiCoppie::kFacce]) {
#pragma GCC unroll 6
        for (int a = 0; a < ConteggiCoppie::kFacce; ++a) {
#pragma GCC unroll 6
            for (int b = 0; b < ConteggiCoppie::kFacce; ++b) {
                celle[ConteggiCoppie::kFacce * a + b] +=
                    quint64(__builtin_popcountll(primo[a] & secondo[b]));
            }
        }
    }

    // The waiting block's faces and the next block's, p and q as conta takes them.
    [[gnu::always_inline]] void accumulaDue(Parole p, Parole q) {
        constexpr quint64 kAlta = 0xFFFFFFFF00000000ULL;
        const Byte primiP = (Byte)((attesaP_ >> 32) | (p & kAlta));
        const Byte primiQ = (Byte)((attesaQ_ >> 32) | (q & kAlta));
        const Byte secondiP = (Byte)((attesaP_ & ~kAlta) | (p << 32));
        const Byte secondiQ = (Byte)((attesaQ_ & ~kAlta) | (q << 32));
        quint64 primo[ConteggiCoppie::kFacce];
        quint64 secondo[ConteggiCoppie::kFacce];
#pragma GCC unroll 6
        for (int f = 0; f < ConteggiCoppie::kFacce; ++f) {
            const auto v = static_cast<unsigned char>(f);
            primo[f] = uguali(primiP, v) | (uguali(primiQ, v) << 32);
            secondo[f] = uguali(secondiP, v) | (uguali(secondiQ, v) << 32);
        }
        accumula(primo, secondo);
    }

    // The block of AVX2 still waiting for the next one.
    Parole attesaP_ = {};
    Parole attesaQ_ = {};
    bool inAttesa_ = false;
};
#endif

// The streams go group by group, as many as a vector holds, through all the blocks: the counts
// are a sum and do not depend on the order of the throws.
template <class V, class Conta>
[[gnu::always_inline]] inline quint64 corpo(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                            ConteggiCoppie& conteggi) {
    using Parole = typename V::Parole;
    using Mezze = typename V::Mezze;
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
                contatori.conta((Parole)primi, (Parole)secondi);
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

[[gnu::target("avx2,popcnt")]] quint64 lanciaBlocchiAvx2(SorgenteXoshiro::Stato& stato,
                                                         quint64 blocchi,
                                                         ConteggiCoppie& conteggi) {
    return corpo<Avx2, ContaMaschere<Avx2>>(stato, blocchi, conteggi);
}

[[gnu::target("avx512f,avx512bw,popcnt")]] quint64 lanciaBlocchiAvx512(
    SorgenteXoshiro::Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi) {
    return corpo<Avx512, ContaMaschere<Avx512>>(stato, blocchi, conteggi);
}

bool avx2Disponibile() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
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
