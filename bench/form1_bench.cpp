// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulation screen's "VISUALIZZA I RISULTATI" with the production source, on the offscreen
// platform unless another is asked for: from the click to the last box written, the run going on
// in workers while the event loop turns; beside it the longest pause of the event loop (a timer
// asking every millisecond), and the same run with "Grafico" open and following it.
//   form1_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/simulation/form1.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

// Turns the event loop until the run has written its last box; returns the longest pause.
qint64 attendiUltimaCasella(const simulation::Form1& form, const QLineEdit* text4) {
    QEventLoop loop;
    QTimer sonda;
    QElapsedTimer ultimo;
    qint64 pausa = 0;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        pausa = std::max(pausa, ultimo.restart());
        if (!form.inCorso() && !text4->text().isEmpty()) {
            loop.quit();
        }
    });
    sonda.start(1);
    ultimo.start();
    loop.exec();
    return pausa;
}

void visualizzaRisultati(benchmark::State& state) {
    const auto n = state.range(0);
    const bool grafico = state.range(1) != 0;
    host::ScreenHost screens(app::everyScreen());
    screens.show(ScreenId::Form1);
    toolkit::ScreenWindow* finestra = screens.window(ScreenId::Form1);
    if (grafico) {
        finestra->findChild<QAbstractButton*>("Command4")->click();
    }
    const auto* form = screens.instanceAs<simulation::Form1>(ScreenId::Form1);
    finestra->findChild<QLineEdit*>("n")->setText(QString::number(n));
    auto* visualizza = finestra->findChild<QAbstractButton*>("Command1");
    auto* text4 = finestra->findChild<QLineEdit*>("Text4");
    qint64 pause = 0;
    for (auto _ : state) {
        text4->clear();
        visualizza->click();
        pause = std::max(pause, attendiUltimaCasella(*form, text4));
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["pausa_max_ms"] = double(pause);
    screens.unload(ScreenId::Grafico);
    screens.unload(ScreenId::Form1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(visualizzaRisultati)
    ->ArgNames({"n", "grafico"})
    ->Args({100'000'000, 0})
    ->Args({1'000'000'000, 0})
    ->Args({1'000'000'000, 1})
    ->Args({10'000'000'000, 0})
    ->Args({10'000'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
