// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRect>

#include "screens/common/foglio.h"
#include "screens/simulation/resoconto.h"

class QPainter;

// The page a run is printed on, for the exercise book: one A4 sheet, portrait, in black and
// greys that a black-and-white printer keeps apart. The same page goes to a printer and into a
// PDF file.
namespace simulation {

// The page's own units: tenths of a millimetre of the sheet.
using common::kAltezzaPagina;
using common::kLarghezzaPagina;

// Where each part of the page lies, in its units.
struct Impaginazione {
    QRect intestazione;  // the program's name, the date, n and how the run ended
    QRect tabella;       // a row per sum, with the theory beside it
    QRect statistiche;   // the mean and the deviation beside their theory
    QRect barre;         // the frequencies over the probabilities
    QRect legge;         // the chosen sum's frequency against the throws
    QRect firme;         // "Nome" and "Classe", to fill in by hand
};

inline constexpr Impaginazione kImpaginazione{
    .intestazione = common::kIntestazione,
    .tabella = {150, 450, 1800, 690},
    .statistiche = {150, 1160, 1800, 150},
    .barre = {150, 1340, 1800, 650},
    .legge = {150, 2020, 1800, 620},
    .firme = common::kFirme,
};

// Where a chart's plot lies inside its part of the page, its scales around it: the same for both
// charts, so that their edges line up.
QRectF pianoDelGrafico(const QRect& parte);

// Draws the page with `painter` on `foglio`, the whole sheet in the painter's coordinates: A4
// fills it, another paper holds the page as large as it fits, centred. The painter is left as it
// was given.
void disegnaPagina(QPainter& painter, const QRectF& foglio, const Resoconto& resoconto);

// The PDF's title: the throws made, and whether the run was stopped or still going on.
QString titoloDelResoconto(const Resoconto& resoconto);

// The page as a PDF of one A4 sheet, titled as above.
QByteArray pdfDelResoconto(const Resoconto& resoconto);

}  // namespace simulation
