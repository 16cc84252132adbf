// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/flussi.h"

#include <bit>
#include <vector>

namespace engine::flussi {

namespace {

// The jump polynomial of xoshiro256: x^(2^128) modulo the characteristic polynomial.
constexpr StatoXoshiro kSalto = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                 0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};

// A linear map of the 256-bit state, as the images of the 256 unit vectors.
using Matrice = std::vector<StatoXoshiro>;

// The product of a matrix and a vector over bits: XORs the images of the bits set in s. With bits
// 0 and 65 set, the result is m[0] ^ m[65].
StatoXoshiro applica(const Matrice& m, const StatoXoshiro& s) {
    StatoXoshiro r{};
    for (int bit = 0; bit < 256; ++bit) {
        if ((s[bit / 64] >> (bit % 64)) & 1) {
            for (int w = 0; w < 4; ++w) {
                r[w] ^= m[bit][w];
            }
        }
    }
    return r;
}

// Entry i is the jump applied 2^i times.
const std::vector<Matrice>& potenzeDelSalto() {
    // Built once, at the first call that needs it, and then shared read-only.
    static const std::vector<Matrice> kPotenze = [] {
        std::vector<Matrice> p(kPotenzeDelSalto, Matrice(256));
        for (int bit = 0; bit < 256; ++bit) {
            StatoXoshiro e{};
            // A step uses only XORs, shifts and rotations of the state, so the jump is linear and
            // its images of the unit vectors describe it fully.
            e[bit / 64] = quint64(1) << (bit % 64);
            salta(e);
            p[0][bit] = e;
        }
        for (std::size_t i = 1; i < p.size(); ++i) {
            for (int bit = 0; bit < 256; ++bit) {
                // Squares the previous map by sending each of its images through it again: entry 2
                // is four jumps.
                p[i][bit] = applica(p[i - 1], p[i - 1][bit]);
            }
        }
        return p;
    }();
    return kPotenze;
}

}  // namespace

quint64 mescola64(quint64 z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 splitmix64(quint64& x) {
    x += 0x9E3779B97F4A7C15ULL;
    return mescola64(x);
}

quint64 prossimo(StatoXoshiro& s) {
    const quint64 uscita = std::rotl(s[0] + s[3], 23) + s[0];
    // Taken from the old s[1], which is overwritten before this is used.
    const quint64 spinta = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= spinta;
    s[3] = std::rotl(s[3], 45);
    return uscita;
}

void salta(StatoXoshiro& s) {
    StatoXoshiro somma{};
    // Bit b of word i stands for the state 64 * i + b steps ahead; the jumped state is the XOR of
    // those whose bit is set.
    for (quint64 parola : kSalto) {
        for (int b = 0; b < 64; ++b) {
            if ((parola >> b) & 1) {
                for (int w = 0; w < 4; ++w) {
                    somma[w] ^= s[w];
                }
            }
            // Runs for clear bits too, to keep s in step with the bit being read.
            prossimo(s);
        }
    }
    s = somma;
}

void saltaVolte(StatoXoshiro& s, quint64 k) {
    if (k == 0) {
        return;
    }
    // A higher bit of k would index past the table.
    Q_ASSERT(k < (quint64(1) << kPotenzeDelSalto));
    const std::vector<Matrice>& potenze = potenzeDelSalto();
    for (int i = 0; k != 0; ++i, k >>= 1) {
        if (k & 1) {
            // Powers of one jump commute, so the order is free: k = 5 applies entries 0 and 2.
            s = applica(potenze[std::size_t(i)], s);
        }
    }
}

}  // namespace engine::flussi
