// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "SALVA" and "STAMPA" of the chart window while a run of 10^9 throws goes on in workers and the
// chart follows it: what each does once the user has confirmed its dialog (the spreadsheet file,
// the charts' picture, the PDF page, the page painted for a printer), timed, beside the longest
// pause of the event loop meanwhile (a timer asking every millisecond), and the same pause with
// nothing kept, for comparison.
//   salvaestampa_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "app/screens.h"
#include "host/screenhost.h"
#include "screens/common/salvaestampa.h"
#include "screens/simulation/conservacorsa.h"
#include "screens/simulation/form1.h"
#include "screens/simulation/grafico.h"
#include "screens/simulation/paginastampa.h"
#include "toolkit/widgets/screenwindow.h"

using host::ScreenId;

namespace {

enum Azione { Niente, Csv, Png, Pdf, Stampa };

constexpr quint64 kLanci = 1'000'000'000;
// Long enough to see the pauses of the chart's own updates, four a second.
constexpr int kOsservaMs = 300;

struct Banco {
    host::ScreenHost screens{app::everyScreen()};
    toolkit::ScreenWindow* form1 = nullptr;
    simulation::Form1* form = nullptr;
    simulation::Grafico* grafico = nullptr;
    QTemporaryDir dir;
    int pngScritti = 0;  // the picture is written on a worker, and told when it is

    Banco() {
        screens.show(ScreenId::Form1);
        form1 = screens.window(ScreenId::Form1);
        form = screens.instanceAs<simulation::Form1>(ScreenId::Form1);
        form1->findChild<QAbstractButton*>("Command4")->click();
        grafico = screens.instanceAs<simulation::Grafico>(ScreenId::Grafico);
    }
    ~Banco() {
        screens.unload(ScreenId::Grafico);
        screens.unload(ScreenId::Form1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A run goes on: a run of 10^9 lasts well under a second on many cores, so the action comes
    // at once; a longer one first hands the chart its counts.
    void inCorso(quint64 n) {
        if (!form->inCorso()) {
            form1->findChild<QLineEdit*>("n")->setText(QString::number(n));
            form1->findChild<QAbstractButton*>("Command1")->click();
        }
        QElapsedTimer attesa;
        attesa.start();
        while (n > kLanci && form->inCorso() && grafico->risultati().lanciFatti == 0 &&
               attesa.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    void fai(Azione azione) {
        toolkit::ScreenWindow* finestra = screens.window(ScreenId::Grafico);
        const simulation::DaConservare cosa = grafico->daConservare();
        switch (azione) {
            case Niente:
                break;
            case Csv:
                simulation::scriviFile(finestra, dir.filePath("r.csv"), common::TipoFile::Csv,
                                       cosa);
                break;
            case Png:
                simulation::scriviFile(finestra, dir.filePath("r.png"), common::TipoFile::Png, cosa,
                                       [this](bool) { pngScritti++; });
                break;
            case Pdf:
                simulation::scriviFile(finestra, dir.filePath("r.pdf"), common::TipoFile::Pdf,
                                       cosa);
                break;
            case Stampa: {
                // As the print dialog leaves it, printing to a file.
                QPrinter printer(QPrinter::HighResolution);
                printer.setFullPage(true);
                printer.setOutputFileName(dir.filePath("stampata.pdf"));
                QPainter painter(&printer);
                simulation::disegnaPagina(
                    painter, QRectF(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size()),
                    cosa.resoconto());
                break;
            }
        }
    }
};

// The action from the event loop, then the loop watched a little longer (for the picture, until
// its worker has written it); the longest pause. `durata` is the time the action held the loop.
qint64 pausaAttorno(Banco& banco, Azione azione, qint64& durata, bool& durante) {
    QEventLoop loop;
    QTimer sonda;
    QElapsedTimer ultimo;
    QElapsedTimer tempo;
    qint64 pausa = 0;
    const int prima = banco.pngScritti;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        pausa = std::max(pausa, ultimo.restart());
        if (tempo.elapsed() > kOsservaMs && (azione != Png || banco.pngScritti > prima)) {
            loop.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        durante = banco.form->inCorso();
        QElapsedTimer t;
        t.start();
        banco.fai(azione);
        durata = t.nsecsElapsed();
    });
    sonda.start(1);
    ultimo.start();
    tempo.start();
    loop.exec();
    return pausa;
}

void conservaDuranteLaCorsa(benchmark::State& state) {
    const auto azione = Azione(state.range(0));
    const auto n = quint64(state.range(1));
    Banco banco;
    qint64 pausa = 0;
    qint64 durante = 0;
    for (auto _ : state) {
        banco.inCorso(n);
        qint64 durata = 0;
        bool inCorso = false;
        pausa = std::max(pausa, pausaAttorno(banco, azione, durata, inCorso));
        durante += inCorso ? 1 : 0;
        state.SetIterationTime(double(durata) / 1e9);
    }
    state.counters["pausa_max_ms"] = double(pausa);
    // How many of the actions came while the run was going on.
    state.counters["durante_la_corsa"] = double(durante);
}

BENCHMARK(conservaDuranteLaCorsa)
    ->ArgNames({"azione", "n"})
    ->ArgsProduct({benchmark::CreateDenseRange(Niente, Stampa, 1),
                   {1'000'000'000, 100'000'000'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
