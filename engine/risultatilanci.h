// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a run of throws has counted, as one value from the engine to whatever shows it (the
// simulation screen's boxes, the chart, any screen of events): how often each ordered pair of
// faces came out, the counts of the first throws at checkpoints along the way, and how far the
// run has got. A sum, the complement of a choice or any other event of one throw is a set of the
// 36 cells, so its count is read from them, exactly, at the end and at every checkpoint.

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// Counts of the sums of two dice, indexed by the sum itself (0 and 1 stay zero).
using IstogrammaSomme = std::array<quint64, 13>;

// How many throws gave the first die `primo` and the second `secondo` (1..6 each; the first is the
// yellow one of the pictures, the second the cyan one). Cell 6 * (primo - 1) + (secondo - 1).
struct ConteggiCoppie {
    static constexpr int kFacce = 6;
    static constexpr std::size_t kCelle = kFacce * kFacce;

    std::array<quint64, kCelle> celle{};

    static constexpr std::size_t cella(int primo, int secondo) {
        return std::size_t(kFacce * (primo - 1) + (secondo - 1));
    }

    quint64 coppia(int primo, int secondo) const { return celle[cella(primo, secondo)]; }
    void aggiungi(int primo, int secondo, quint64 quanti = 1) {
        celle[cella(primo, secondo)] += quanti;
    }

    quint64 totale() const {
        quint64 t = 0;
        for (quint64 c : celle) {
            t += c;
        }
        return t;
    }

    // The throws in which evento(primo, secondo) holds.
    template <class Evento>
    quint64 conta(Evento&& evento) const {
        quint64 t = 0;
        for (int primo = 1; primo <= kFacce; ++primo) {
            for (int secondo = 1; secondo <= kFacce; ++secondo) {
                if (evento(primo, secondo)) {
                    t += coppia(primo, secondo);
                }
            }
        }
        return t;
    }

    // 0 for a sum two dice cannot make.
    quint64 somma(int s) const {
        return conta([s](int primo, int secondo) { return primo + secondo == s; });
    }

    IstogrammaSomme somme() const {
        IstogrammaSomme h{};
        for (int primo = 1; primo <= kFacce; ++primo) {
            for (int secondo = 1; secondo <= kFacce; ++secondo) {
                h[std::size_t(primo + secondo)] += coppia(primo, secondo);
            }
        }
        return h;
    }

    ConteggiCoppie& operator+=(const ConteggiCoppie& altri) {
        for (std::size_t i = 0; i < kCelle; ++i) {
            celle[i] += altri.celle[i];
        }
        return *this;
    }

    friend bool operator==(const ConteggiCoppie&, const ConteggiCoppie&) = default;
};

// The exact counts after the first `lanci` throws of a run.
struct PuntoDiControllo {
    quint64 lanci = 0;
    ConteggiCoppie conteggi{};

    friend bool operator==(const PuntoDiControllo&, const PuntoDiControllo&) = default;
};

// A run as far as it has got: the counts of the `lanciFatti` throws made of `lanciTotali`, and
// the checkpoints known so far, by growing throws, each at most lanciFatti. A run stopped on the
// way keeps lanciFatti below lanciTotali; no run at all is the empty value.
struct RisultatiLanci {
    ConteggiCoppie conteggi{};
    quint64 lanciFatti = 0;
    quint64 lanciTotali = 0;
    std::vector<PuntoDiControllo> punti;

    bool vuoti() const { return lanciFatti == 0 && lanciTotali == 0 && punti.empty(); }

    friend bool operator==(const RisultatiLanci&, const RisultatiLanci&) = default;
};

// Where a run of n throws records its checkpoints: every count from 1 to 9, then ten to a decade
// (10, 12, 15, 20, 25, 30, 40, 50, 60 and 80 times a power of ten, no two more than a third
// apart), up to n, and n itself when it is not among them.
std::vector<quint64> lanciDeiPuntiDiControllo(quint64 n);

}  // namespace engine
