// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace toolkit {
class ScreenWindow;
}

// "SALVA" and "STAMPA" of any screen: its file for a spreadsheet, its picture and its printed
// page, each made when the user confirms and kept whole or not at all.
namespace common {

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

// Writes the chosen kind of file; the failure told in a warning over `finestra`, the success
// announced to a screen reader; then `fatto`, with whether it was written. The spreadsheet file
// and the page are written before it returns; the picture is drawn at once, but turned into PNG
// and written on a worker, so that the windows keep answering, and `fatto` comes later. The save
// dialog offers the three kinds (two without a picture); `nome` is proposed by it and shown in
// the printer's queue.
void scriviContenuti(toolkit::ScreenWindow* finestra, const QString& percorso, TipoFile tipo,
                     const Contenuti& cosa, std::function<void(bool)> fatto = {});
void salvaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa);
void stampaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa);

}  // namespace common
