// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

#include "screens/simulation/resoconto.h"

class QPainter;

namespace toolkit {
class ScreenWindow;
}

// "SALVA" and "STAMPA" of a screen that shows a run: the run for a spreadsheet, the picture of
// its charts, and the printed page, kept whole or not at all.
namespace simulation {

struct DaConservare {
    // The run as it stands when the user confirms: a run still going is kept as far as it got.
    std::function<Resoconto()> resoconto;
    // Both charts on white with their title; none where the charts cannot be drawn.
    std::function<QImage()> immagine;
};

// The kinds of file "SALVA" offers, in the order of its dialog.
enum class TipoFile { Csv, Png, Pdf };

// What "SALVA" and "STAMPA" keep of any screen, each made when the user confirms.
struct Contenuti {
    std::function<QByteArray()> csv;
    // The picture, and how the dialog calls it; none, and the dialog offers no picture.
    std::function<QImage()> immagine;
    QString filtroImmagine;
    std::function<QByteArray()> pdf;
    // The printed page on `foglio`, the whole sheet in the painter's coordinates.
    std::function<void(QPainter& painter, const QRectF& foglio)> pagina;
};

// As scriviFile, salva and stampa below, for whatever a screen keeps; `nome` is proposed by the
// save dialog and shown in the printer's queue.
void scriviContenuti(toolkit::ScreenWindow* finestra, const QString& percorso, TipoFile tipo,
                     const Contenuti& cosa, std::function<void(bool)> fatto = {});
void salvaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa);
void stampaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa);

// The name the save dialog proposes: "due dadi, 1000000 lanci, 25-12-2026".
QString nomeProposto(const Resoconto& resoconto);

// Writes the chosen kind of file; the failure told in a warning over `finestra`, the success
// announced to a screen reader; then `fatto`, with whether it was written. The spreadsheet file
// and the page are written before it returns; the picture is drawn at once, but turned into PNG
// and written on a worker, so that the windows keep answering, and `fatto` comes later.
void scriviFile(toolkit::ScreenWindow* finestra, const QString& percorso, TipoFile tipo,
                const DaConservare& cosa, std::function<void(bool)> fatto = {});

// The save dialog with its three kinds of file (two without a picture), then scriviFile.
void salva(toolkit::ScreenWindow* finestra, const DaConservare& cosa);
// The print dialog, then the page of the run as it stands when the user prints.
void stampa(toolkit::ScreenWindow* finestra, const DaConservare& cosa);

}  // namespace simulation
