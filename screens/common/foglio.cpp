// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/foglio.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace common {

// Gives every printed page the same text, lines and frame, and fits a page drawn in fixed units
// onto whatever sheet a painter has. Text goes through scritta, and larghezzaScritta measures it
// with the same font, so the choice between one line and two agrees with what is drawn. Font
// heights are in pixels, which follow the painter's scale, so the text grows and shrinks with the
// page. pdf hands its drawing function to suFoglio, which sets up the page's units before calling
// it.
QFont carattere(int altezza, bool grassetto) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(altezza);
    font.setBold(grassetto);
    return font;
}

// The flat cap ends a line exactly at its endpoints; Qt's default square cap would push it half
// the pen's width past them.
QPen tratto(const QColor& colore, double spessore, Qt::PenStyle stile) {
    QPen pen(colore, spessore, stile);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Leaves its font and pen set on the painter, so a caller that draws lines afterwards sets its own
// pen first.
void scritta(QPainter& p, const QRectF& dove, int flag, const QString& testo, int altezza,
             bool grassetto, const QColor& colore) {
    p.setFont(carattere(altezza, grassetto));
    p.setPen(colore);
    p.drawText(dove, flag | Qt::TextSingleLine, testo);
}

double larghezzaScritta(QPainter& p, const QString& testo, int altezza, bool grassetto) {
    p.save();
    p.setFont(carattere(altezza, grassetto));
    // The rectangle is far wider than a line of print, so the width that comes back is the text's
    // own.
    const QRectF usato =
        p.boundingRect(QRectF(0, 0, 1e6, 2.0 * altezza),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, testo);
    p.restore();
    return usato.width();
}

// With an "n" 20 wide the gap is 40: texts of 900 and 860 just fit in 1800, while 900 and 861 do
// not.
bool stannoAccanto(QPainter& p, double larga, const Scritta& prima, const Scritta& seconda) {
    // Apart by two letters at least, so that they read as two things.
    const double stacco = 2.0 * larghezzaScritta(p, QStringLiteral("n"), seconda.altezza);
    return larghezzaScritta(p, prima.testo, prima.altezza, prima.grassetto) + stacco +
               larghezzaScritta(p, seconda.testo, seconda.altezza, seconda.grassetto) <=
           larga;
}

// For a row whose bottom is at 550 and a `passo` of 50, it returns 550 when both texts share the
// row and 600 when the second drops below.
double dueScritteOUnaSotto(QPainter& p, const QRectF& riga, double passo, const Scritta& prima,
                           const Scritta& seconda) {
    scritta(p, riga, Qt::AlignLeft | Qt::AlignVCenter, prima.testo, prima.altezza, prima.grassetto);
    if (stannoAccanto(p, riga.width(), prima, seconda)) {
        scritta(p, riga, Qt::AlignRight | Qt::AlignVCenter, seconda.testo, seconda.altezza,
                seconda.grassetto);
        return riga.bottom();
    }
    scritta(p, riga.translated(0, passo), Qt::AlignLeft | Qt::AlignVCenter, seconda.testo,
            seconda.altezza, seconda.grassetto);
    return riga.bottom() + passo;
}

// With kIntestazione the title takes 150 to 235 down the page, the subtitle 240 to 295, and the
// rule lies at 419; the caller's room is between the last two.
void intestazione(QPainter& p, const QRect& r, const QString& sottotitolo,
                  const QDateTime& quando) {
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    scritta(p, QRectF(r.left(), r.top(), 1100, 85), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Due dadi"), kTitolo, true);
    scritta(p, QRectF(r.left(), r.top() + 90, 1100, 55), Qt::AlignLeft | Qt::AlignVCenter,
            sottotitolo, kSottotitolo);
    // An invalid `quando` prints no date at all.
    const QString data =
        quando.isValid() ? QStringLiteral("%1, ore %2")
                               .arg(locale.toString(quando.date(), QStringLiteral("d MMMM yyyy")),
                                    quando.toString(QStringLiteral("HH:mm")))
                         : QString();
    scritta(p, QRectF(r.right() - 700, r.top(), 700, 85), Qt::AlignRight | Qt::AlignVCenter, data,
            kCorpo);
    p.setPen(tratto(kNero, 4));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

// The labels are aligned to the bottom of boxes that end at `y`, so they sit level with the lines
// to write on.
void firme(QPainter& p, const QRect& r) {
    const double y = r.top() + 70;
    scritta(p, QRectF(r.left(), r.top(), 200, 70), Qt::AlignLeft | Qt::AlignBottom,
            QStringLiteral("Nome"), kCorpo, true);
    scritta(p, QRectF(r.left() + 1250, r.top(), 200, 70), Qt::AlignLeft | Qt::AlignBottom,
            QStringLiteral("Classe"), kCorpo, true);
    p.setPen(tratto(kNero, 3));
    p.drawLine(QPointF(r.left() + 110, y), QPointF(r.left() + 1180, y));
    p.drawLine(QPointF(r.left() + 1380, y), QPointF(r.right(), y));
}

void suFoglio(QPainter& painter, const QRectF& foglio,
              const std::function<void(QPainter&)>& pagina) {
    painter.save();
    // On paper of another shape the page keeps its own, centred.
    const double scala =
        std::min(foglio.width() / kLarghezzaPagina, foglio.height() / kAltezzaPagina);
    // Qt applies the last of these calls to a point first: the page's centre moves to the origin,
    // is scaled there, then lands on the sheet's centre. On a sheet of 2100 x 1485 the scale is
    // 0.5 and the page, 1050 wide, has 525 free on either side.
    painter.translate(foglio.center());
    painter.scale(scala, scala);
    painter.translate(-kLarghezzaPagina / 2.0, -kAltezzaPagina / 2.0);
    pagina(painter);
    painter.restore();
}

QByteArray pdf(const QString& titolo, const std::function<void(QPainter&)>& pagina) {
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter foglio(&buffer);
        // Without margins the writer's width and height cover the whole sheet, as suFoglio
        // expects.
        foglio.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // As a printer at high resolution, so that the text is laid out alike on paper and in the
        // file.
        foglio.setResolution(1200);
        foglio.setTitle(titolo);
        foglio.setCreator(QStringLiteral("duedadi"));
        // Declared after the writer so that it is destroyed first; the end of the block finishes
        // the document before `byte` is returned.
        QPainter painter(&foglio);
        suFoglio(painter, QRectF(QPointF(0, 0), QSizeF(foglio.width(), foglio.height())), pagina);
    }
    return byte;
}

}  // namespace common
