// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// The sheet that a screen prints for the exercise book: one A4 page, portrait, in its own units,
// with the faces, pens and greys that every printed page shares, and its frame: the heading with
// the program's name and the date, and room at the bottom for "Nome" and "Classe". The same page
// goes to a printer and into a PDF file.
namespace common {

// The page's own units: tenths of a millimetre of the sheet.
inline constexpr int kLarghezzaPagina = 2100;
inline constexpr int kAltezzaPagina = 2970;

// Text heights in the page's units: about 20, 12, 10 and 8.5 points.
inline constexpr int kTitolo = 70;
inline constexpr int kSottotitolo = 42;
inline constexpr int kCorpo = 36;
inline constexpr int kPiccolo = 30;

// Greys that a black-and-white printer keeps apart.
inline const QColor kNero(0, 0, 0);
inline const QColor kScuro(70, 70, 70);
inline const QColor kMedio(165, 165, 165);
inline const QColor kChiaro(222, 222, 222);
inline const QColor kFondoRiga(242, 242, 242);

// The heading and the names' line at the page's margins.
inline constexpr QRect kIntestazione{150, 150, 1800, 270};
inline constexpr QRect kFirme{150, 2700, 1800, 120};

QFont carattere(int altezza, bool grassetto = false);
QPen tratto(const QColor& colore, double spessore, Qt::PenStyle stile = Qt::SolidLine);
// One line of text in `dove`, aligned by `flag`.
void scritta(QPainter& p, const QRectF& dove, int flag, const QString& testo, int altezza,
             bool grassetto = false, const QColor& colore = kNero);
// How wide scritta draws `testo`, in the painter's units.
double larghezzaScritta(QPainter& p, const QString& testo, int altezza, bool grassetto = false);
struct Scritta {
    QString testo;
    int altezza = kCorpo;
    bool grassetto = false;
};
// Whether `prima` and `seconda` stand apart on one line `larga` wide.
bool stannoAccanto(QPainter& p, double larga, const Scritta& prima, const Scritta& seconda);
// Two texts on one line of `riga`, `prima` at its left and `seconda` at its right, where they fit
// apart; otherwise `seconda` from the left on the line under it, `passo` lower. Where the next
// line may start.
double dueScritteOUnaSotto(QPainter& p, const QRectF& riga, double passo, const Scritta& prima,
                           const Scritta& seconda);

// "Due dadi", `sottotitolo` under it and the date and time at the right of `r`; the line that
// closes the heading at its bottom. The rest of its room is the caller's.
void intestazione(QPainter& p, const QRect& r, const QString& sottotitolo, const QDateTime& quando);
// "Nome" and "Classe", to fill in by hand.
void firme(QPainter& p, const QRect& r);

// Draws the page with `pagina`, in the page's units, on `foglio`, the whole sheet in the
// painter's coordinates: A4 fills it, another paper holds the page as large as it fits, centred.
// The painter is left as it was given.
void suFoglio(QPainter& painter, const QRectF& foglio,
              const std::function<void(QPainter&)>& pagina);

// The page drawn by `pagina` as a PDF of one A4 sheet, titled `titolo`.
QByteArray pdf(const QString& titolo, const std::function<void(QPainter&)>& pagina);

}  // namespace common
