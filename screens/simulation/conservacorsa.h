// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

#include "screens/common/salvaestampa.h"
#include "screens/simulation/resoconto.h"

// What "SALVA" and "STAMPA" keep of a run of the simulation screen: its figures for a
// spreadsheet, the picture of its charts and its printed page.
namespace simulation {

// The run for a spreadsheet: a row per sum (sum, count, relative frequency, theoretical
// probability as a fraction and as a decimal), the mean and the deviation beside their theory,
// the chosen sum at every checkpoint, and the run's length, date, time and end. Every number is
// written as the simulation screen writes it, without grouping.
QByteArray csvDelResoconto(const Resoconto& resoconto);

struct DaConservare {
    // The run as it stands when the user confirms: a run still going is kept as far as it got.
    std::function<Resoconto()> resoconto;
    // Both charts on white with their title; none where the charts cannot be drawn.
    std::function<QImage()> immagine;
};

// The name the save dialog proposes: "due dadi, 1000000 lanci, 25-12-2026".
QString nomeProposto(const Resoconto& resoconto);

// Writes the chosen kind of file; the failure told in a warning over `finestra`, the success
// announced to a screen reader; then `fatto`, with whether it was written. The spreadsheet file
// and the page are written before it returns; the picture is drawn at once, but turned into PNG
// and written on a worker, so that the windows keep answering, and `fatto` comes later.
void scriviFile(toolkit::ScreenWindow* finestra, const QString& percorso, common::TipoFile tipo,
                const DaConservare& cosa, std::function<void(bool)> fatto = {});

// The save dialog with its three kinds of file (two without a picture), then scriviFile.
void salva(toolkit::ScreenWindow* finestra, const DaConservare& cosa);
// The print dialog, then the page of the run as it stands when the user prints.
void stampa(toolkit::ScreenWindow* finestra, const DaConservare& cosa);

}  // namespace simulation
