// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <array>

#include "screens/events/evento.h"
#include "screens/events/salvaeventi.h"

class QPainter;

// The table of "Eventi" drawn outside the screen: its 36 pairs where the screen has them, the
// pairs of A framed and those of B filled behind, as a picture in the screen's colours and on the
// printed page in black and grey, with the probabilities and the throws beneath.
namespace events {

// The part of the screen the table covers, in twips: every pair with the room for its marks, and
// a margin of 8 pixels around them.
inline constexpr QRect kTavola{60, 690, 11565, 7305};
// Where the table lies on the page, in the page's units.
inline constexpr QRectF kTavolaSullaPagina{150, 500, 1800, 1800.0 * 7305 / 11565};

// The marks of the pair (primo, secondo) as the screen has them, in twips: the frame of A runs
// along its edge, B fills it behind the dice.
QRect postoDellaCoppia(int primo, int secondo);

// The table in the screen's colours on white, `scala` times the size it has on the screen at its
// designed size.
QImage immagineTavola(const std::array<Evento, 2>& eventi, double scala);

// Draws the page with `painter` on `foglio`, the whole sheet in the painter's coordinates, as
// simulation::disegnaPagina draws a run's.
void disegnaPaginaEventi(QPainter& painter, const QRectF& foglio, const ResocontoEventi& r);

// The page as a PDF of one A4 sheet.
QByteArray pdfDegliEventi(const ResocontoEventi& r);

}  // namespace events
