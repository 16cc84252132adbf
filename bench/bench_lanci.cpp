// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's run against the loop a teacher would write, n throws of two dice each.

#include "simulation/engine/lanciveloci.h"
#include "simulation/engine/statosimulazione.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>

using namespace simulation;

namespace {

void motore(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    const QString testoN = QString::number(n);
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    StatoSimulazione stato;
    for (auto _ : state) {
        stato.eseguiSimulazione(
            testoN, {},
            [](PostoTesto, const QString& testo) { benchmark::DoNotOptimize(testo.size()); }, {},
            locale);
    }
    state.counters["lanci/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

// The fast loop a processor without AVX2 would take.
void formaBase(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    SorgenteXoshiro sorgente(lanciveloci::lanciaBlocchiBase);
    for (auto _ : state) {
        IstogrammaSomme conteggi{};
        sorgente.lanciaCoppie(n, conteggi);
        benchmark::DoNotOptimize(conteggi);
    }
    state.counters["lanci/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

void cicloIngenuo(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    std::mt19937 generatore(12345);
    std::uniform_real_distribution<float> uniforme(0.0f, 1.0f);
    for (auto _ : state) {
        std::array<double, 13> frequenze{};
        for (quint64 k = 1; k <= n; ++k) {
            const int primo = static_cast<int>(uniforme(generatore) * 6) + 1;
            const int secondo = static_cast<int>(uniforme(generatore) * 6) + 1;
            frequenze[primo + secondo] += 1;
        }
        benchmark::DoNotOptimize(frequenze);
    }
    state.counters["lanci/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(motore)->Arg(1'000'000)->Arg(10'000'000)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(formaBase)->Arg(10'000'000)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(cicloIngenuo)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
