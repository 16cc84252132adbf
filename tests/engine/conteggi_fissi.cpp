// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a test: prints the counts of the sums of runs from one fixed seed, once for each form of the
// throw loop this processor runs. The same seed gives the same counts on every system and
// compiler, so two builds, for Debian and for Windows, print the same lines.

#include <QTextStream>
#include <utility>
#include <vector>

#include "engine/lanciveloci.h"
#include "engine/risultatilanci.h"
#include "engine/sorgentexoshiro.h"

using namespace engine;

int main() {
    const Seme seme{{0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL, 1}};
    std::vector<std::pair<const char*, SorgenteXoshiro::FormaBlocchi>> forme{
        {"base", lanciveloci::lanciaBlocchiBase}};
#if defined(__x86_64__)
    if (lanciveloci::avx2Disponibile()) {
        forme.emplace_back("avx2", lanciveloci::lanciaBlocchiAvx2);
    }
    if (lanciveloci::avx512Disponibile()) {
        forme.emplace_back("avx512", lanciveloci::lanciaBlocchiAvx512);
    }
#endif
    QTextStream out(stdout);
    for (const quint64 lanci : {quint64{1000}, quint64{3'000'017}, quint64{1'000'000'000}}) {
        for (const auto& [nome, forma] : forme) {
            SorgenteXoshiro sorgente(forma);
            sorgente.seminaPezzo(seme, 0);
            ConteggiCoppie conteggi{};
            sorgente.lanciaCoppie(lanci, conteggi);
            out << lanci << ' ' << nome;
            const IstogrammaSomme somme = conteggi.somme();
            for (int somma = 2; somma <= 12; ++somma) {
                out << ' ' << somme[somma];
            }
            out << '\n';
        }
    }
    return 0;
}
