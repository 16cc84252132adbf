// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One live update of "Grafico", as a run will send twice a second: new counts and checkpoints in,
// the window painted again, on the offscreen platform unless another is asked for; alone, or with
// the lines of four runs before it.
//   grafico_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "host/screenhost.h"
#include "screens/simulation/grafico.h"
#include "tests/chart/datisintetici.h"
#include "toolkit/widgets/screenwindow.h"

namespace {

// Counts of a run of 10^9 throws seen at a few successive moments, so that every update changes
// every bar and the last point.
std::vector<sintetici::CorsaSomme> momenti() {
    std::vector<sintetici::CorsaSomme> m;
    for (quint64 fatti = 400'000'000; fatti < 400'000'016; ++fatti) {
        m.push_back(datiSintetici(fatti, 1'000'000'000));
    }
    return m;
}

void aggiornaEDisegna(benchmark::State& state) {
    const bool disegna = state.range(0) != 0;
    host::ScreenHost host{host::ScreenMakers{}};
    simulation::Grafico grafico{host};
    for (quint64 prova = 1; prova <= quint64(state.range(1)); ++prova) {
        grafico.aggiorna({{}, 0, 1'000'000'000, {}});
        grafico.aggiorna(datiSintetici(1'000'000'000, 1'000'000'000, prova));
    }
    grafico.aggiorna({{}, 0, 1'000'000'000, {}});
    std::unique_ptr<toolkit::ScreenWindow> finestra(grafico.build());
    finestra->showDesigned();
    QCoreApplication::processEvents();
    const std::vector<sintetici::CorsaSomme> dati = momenti();
    std::size_t k = 0;
    for (auto _ : state) {
        grafico.aggiorna(dati[k++ % dati.size()]);
        if (disegna) {
            // The chart lays itself out on posted events; then every pixel of the window.
            QCoreApplication::processEvents();
            finestra->repaint();
        }
    }
}

BENCHMARK(aggiornaEDisegna)
    ->ArgNames({"disegna", "prove"})
    ->ArgsProduct({{0, 1}, {0, 4}})
    ->Unit(benchmark::kMillisecond);

// Opening the screen with a run's counts, to its first paint, and closing it; the plugin is loaded
// before, once per process.
void apriEChiudi(benchmark::State& state) {
    host::ScreenHost host{host::ScreenMakers{}};
    simulation::Grafico grafico{host};
    grafico.aggiorna(datiSintetici(1'000'000'000, 1'000'000'000));
    delete grafico.build();
    for (auto _ : state) {
        std::unique_ptr<toolkit::ScreenWindow> finestra(grafico.build());
        finestra->showDesigned();
        QCoreApplication::processEvents();
        finestra->repaint();
    }
}

BENCHMARK(apriEChiudi)->Unit(benchmark::kMillisecond);

}  // namespace
