// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulation screen's "VISUALIZZA I RISULTATI": from the click to the last box written, with
// the production source, on the offscreen platform unless another is asked for.
//   form1_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include "shell/host/screenhost.h"
#include "shell/screens.h"
#include "shell/toolkit/fonts.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

using host::ScreenId;

namespace {

void visualizzaRisultati(benchmark::State& state) {
    const auto n = state.range(0);
    host::ScreenHost screens(shell::everyScreen());
    screens.show(ScreenId::Form1);
    toolkit::ScreenWindow* finestra = screens.window(ScreenId::Form1);
    finestra->findChild<QLineEdit*>("n")->setText(QString::number(n));
    auto* visualizza = finestra->findChild<QAbstractButton*>("Command1");
    auto* text4 = finestra->findChild<QLineEdit*>("Text4");
    for (auto _ : state) {
        text4->clear();
        visualizza->click();
        if (text4->text().isEmpty()) {
            state.SkipWithError("the run wrote no deviation");
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    screens.unload(ScreenId::Form1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(visualizzaRisultati)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
