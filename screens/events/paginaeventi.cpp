// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/paginaeventi.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

#include "screens/common/foglio.h"
#include "screens/common/run/esiti.h"
#include "screens/dice/immaginedado.h"
#include "screens/dice/mostracoppia.h"
#include "screens/dice/tavoladeicasi.h"
#include "screens/events/eventidesign.h"
#include "screens/events/testieventi.h"
#include "toolkit/layout/colour.h"

namespace events {
namespace {

using namespace common;
using dice::Die;
using dice::DieSize;

// A small die is 59 pixels of 15 twips; its backdrop reaches a little beyond the pair, and its
// frame is 4 pixels wide, as on the screen.
constexpr int kLatoDado = 885;
// postoDellaCoppia takes these margins off the corner of the dice and tavola adds them back to
// place the dice, so both must use the same values: 60 twips are 4 pixels, 30 are 2.
constexpr int kMargineX = 60;
constexpr int kMargineY = 30;
// As wide as kMargineX, so the upright sides of the frame just fill the margin beside the dice.
constexpr int kCornice = 60;
// Turns the twips of kTavola into pixels for the picture: 11565 / 15 = 771 across and 7305 / 15 =
// 487 down.
constexpr double kTwipsPerPixel = 15.0;

// The two colours are all that differs between the table in the picture and the one on the page,
// so tavola draws both.
struct Segni {
    QColor cornice;  // of A
    QColor fondo;    // of B
};

// The 36 pairs in twips, mapped onto `dove`.
void tavola(QPainter& p, const QRectF& dove, const std::array<Evento, 2>& eventi,
            const Segni& segni) {
    // The transformations act on a point from the last to the first: the corner of kTavola, (60,
    // 690), goes to the origin, is scaled, then lands on the corner of `dove`. After that the loop
    // can use the screen's own twips. On the page both scales are 1800 / 11565, about 0.156, so
    // the dice keep their shape.
    p.save();
    p.translate(dove.topLeft());
    p.scale(dove.width() / kTavola.width(), dove.height() / kTavola.height());
    p.translate(-kTavola.topLeft());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const dice::Scarto scarto = dice::scartoStandard(DieSize::Small);
    for (int primo = 1; primo <= kFacce; ++primo) {
        for (int secondo = 1; secondo <= kFacce; ++secondo) {
            const QRect posto = postoDellaCoppia(primo, secondo);
            // The order matters: the fill of B goes first, since painted later it would hide the
            // frame of A and the dice. A pair in both events so shows both marks.
            if (eventi[1].contiene(primo, secondo)) {
                p.fillRect(posto, segni.fondo);
            }
            if (eventi[0].contiene(primo, secondo)) {
                // Four filled strips keep the frame inside the pair's place, where a pen would
                // straddle its edge. QRect::bottom() and right() give the last unit inside, hence
                // the + 1: with top 0 and height 100, bottom() is 99 and the strip runs from 40 up
                // to 100.
                for (const QRect& lato :
                     {QRect(posto.left(), posto.top(), posto.width(), kCornice),
                      QRect(posto.left(), posto.bottom() + 1 - kCornice, posto.width(), kCornice),
                      QRect(posto.left(), posto.top(), kCornice, posto.height()),
                      QRect(posto.right() + 1 - kCornice, posto.top(), kCornice, posto.height())}) {
                    p.fillRect(lato, segni.cornice);
                }
            }
            const QPoint angolo = posto.topLeft() + QPoint(kMargineX, kMargineY);
            p.drawImage(QRect(angolo, QSize(kLatoDado, kLatoDado)),
                        dice::immagineDado({Die::First, primo, DieSize::Small}));
            // The second die is shifted by the standard offset from the first and drawn after it,
            // so it lies on top wherever the two overlap.
            p.drawImage(QRect(angolo + QPoint(scarto.dx, scarto.dy), QSize(kLatoDado, kLatoDado)),
                        dice::immagineDado({Die::Second, secondo, DieSize::Small}));
        }
    }
    // The parts drawn next with this painter count in page units, so the scale of the table must
    // not outlast it.
    p.restore();
}

// An entry of the legend: its mark in a small square, then its words; where the next one starts.
template <class Segno>
double voce(QPainter& p, double x, double y, const QString& testo, Segno segno) {
    // `segno` is called with the square to draw in, so each entry brings its own mark and the
    // spacing stays here.
    segno(QRectF(x, y + 4, 60, kPiccolo - 4));
    QRectF usato;
    p.setFont(carattere(kPiccolo));
    p.setPen(kNero);
    p.drawText(QRectF(x + 75, y, 1500, kPiccolo + 6),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, testo, &usato);
    // drawText leaves in `usato` the room the words really took, so the next entry follows 70
    // units after them, whether the event has a long name or none.
    return usato.right() + 70;
}

// An event without a ready-made name stands alone, with no colon after it.
QString conNome(const QString& evento, const QString& nome) {
    return nome.isEmpty() ? evento : QStringLiteral("%1: %2").arg(evento, nome);
}

// A is drawn first because the entry of B starts where that of A ends.
void legenda(QPainter& p, double y, const ResocontoEventi& r) {
    double x = kTavolaSullaPagina.left();
    x = voce(p, x, y, conNome(QStringLiteral("evento A, riquadro nero"), r.nomi[0]),
             [&p](const QRectF& q) {
                 // The line is centred on the rectangle's edge, so 4 of its 8 units fall on either
                 // side: drawing the rectangle 4 further in keeps the mark within its square.
                 p.setPen(tratto(kNero, 8));
                 p.setBrush(Qt::NoBrush);
                 p.drawRect(q.adjusted(4, 4, -4, -4));
             });
    voce(p, x, y, conNome(QStringLiteral("evento B, fondo grigio"), r.nomi[1]),
         [&p](const QRectF& q) { p.fillRect(q, kMedio); });
}

// Heights of a line and of a heading in page units: a heading with three lines takes 52 + 3 * 44 =
// 184.
constexpr double kRiga = 44;
constexpr double kTitoletto = 52;

// A heading and its lines, one under another; where the next part may start.
double paragrafo(QPainter& p, double x, double y, double larghezza, const QString& titolo,
                 const QStringList& righe) {
    // The heading takes its height even when it is empty, which lets two paragraphs side by side
    // keep their lines level.
    scritta(p, QRectF(x, y, larghezza, kTitoletto), Qt::AlignLeft | Qt::AlignVCenter, titolo,
            kCorpo, true);
    double yy = y + kTitoletto;
    for (const QString& riga : righe) {
        // An empty line is skipped and takes no room, so callers can pass an empty string for a
        // line that does not apply.
        if (!riga.isEmpty()) {
            scritta(p, QRectF(x, yy, larghezza, kRiga), Qt::AlignLeft | Qt::AlignVCenter, riga,
                    kPiccolo);
            yy += kRiga;
        }
    }
    return yy;
}

// Two columns of (1800 - 60) / 2 = 870 units with 60 between them, A from 150 and B from 1080.
// Returns where the next part may start.
double probabilita(QPainter& p, double y, const ResocontoEventi& r) {
    const double mezza = (kTavolaSullaPagina.width() - 60) / 2;
    double fondo = y;
    for (std::size_t i = 0; i < 2; ++i) {
        const int casi = r.eventi[i].casi();
        const QString nome = i == 0 ? QStringLiteral("Evento A") : QStringLiteral("Evento B");
        // The taller column decides where the next part goes: an event chosen as a contrary has
        // one line more than the other.
        fondo = std::max(
            fondo,
            paragrafo(p, kTavolaSullaPagina.left() + double(i) * (mezza + 60), y, mezza,
                      conNome(nome, r.nomi[i]),
                      {testoCasi(casi).mostrato, testoProbabilita(casi).mostrato,
                       testoDecimali(casi).mostrato,
                       r.contrarioDi[i] ? testoContrario(*r.contrarioDi[i]).mostrato : QString()}));
    }
    const Evento& a = r.eventi[0];
    const Evento& b = r.eventi[1];
    // With an event still empty there is nothing to say of the two together, and the page goes on
    // right below the columns.
    if (a.vuoto() || b.vuoto()) {
        return fondo;
    }
    // Counted on the pairs themselves, so the check of the addition rule compares independent
    // figures: for an even sum and a sum of 7, 18 + 6 - 0 gives the 24 cases of "A o B". Both
    // events have cases here, so no shared case means they are incompatible.
    const int e = a.e(b).casi();
    const int o = a.o(b).casi();
    const double y2 = fondo + 20;
    const double sinistra =
        paragrafo(p, kTavolaSullaPagina.left(), y2, mezza, QStringLiteral("A e B insieme"),
                  {testoInsieme(QStringLiteral("A e B"), e).mostrato,
                   testoInsieme(QStringLiteral("A o B"), o).mostrato});
    // The empty heading puts the formula level with the first line of the left column.
    const double destra =
        paragrafo(p, kTavolaSullaPagina.left() + mezza + 60, y2, mezza, QString(),
                  {QStringLiteral("P(A o B) = P(A) + P(B) \u2212 P(A e B)"),
                   testoVerifica(a.casi(), b.casi(), e, o).mostrato,
                   e == 0 ? QStringLiteral("A e B sono incompatibili") : QString()});
    return std::max(sinistra, destra);
}

// Without throws it draws nothing and gives back the same y, so the simulation moves up into its
// place.
double lanciUnoAllaVolta(QPainter& p, double y, const ResocontoEventi& r) {
    if (r.lanci == 0) {
        return y;
    }
    QStringList righe;
    for (std::size_t i = 0; i < 2; ++i) {
        if (!r.eventi[i].vuoto()) {
            righe << testoVolte(i == 0 ? QStringLiteral("A") : QStringLiteral("B"), r.volte[i],
                                r.lanci)
                         .mostrato;
        }
    }
    // Throws were made but neither event has cases, so there is no count to show and only the
    // number of throws is told.
    if (righe.isEmpty()) {
        righe << QStringLiteral("%1 lanci fatti, nessun evento scelto").arg(r.lanci);
    }
    return paragrafo(p, kTavolaSullaPagina.left(), y + 20, kTavolaSullaPagina.width(),
                     QStringLiteral("Lanci uno alla volta"), {righe.join(QStringLiteral("; "))});
}

// The run's counts beside each event's probability, in columns.
double simulazione(QPainter& p, double y, const ResocontoEventi& r) {
    // The locale is fixed so that figures are grouped the Italian way on any computer, 36000 as
    // "36.000".
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const double x = kTavolaSullaPagina.left();
    const double larghezza = kTavolaSullaPagina.width();
    y += 20;
    // Unlike the single throws, a missing simulation still gets its heading, with a line that says
    // so. Past this point r.simulati is above zero, as the relative frequencies need.
    if (r.simulati == 0) {
        return paragrafo(p, x, y, larghezza, QStringLiteral("Simulazione"),
                         {QStringLiteral("nessuna simulazione fatta")});
    }
    // An outcome too long to stand beside the throws, as a long run stopped, goes under them.
    y = dueScritteOUnaSotto(
        p, QRectF(x, y, larghezza, kTitoletto), kRiga,
        {QStringLiteral("Simulazione: %1 lanci").arg(italiano.toString(r.simulati)), kCorpo, true},
        {r.esitoSimulazione, kPiccolo});
    // Left edges and widths; the first column is read from the left, the figures from the right.
    constexpr std::array<std::pair<double, double>, 5> kColonne{
        {{0, 300}, {300, 350}, {650, 400}, {1050, 350}, {1400, 400}}};
    // The five widths add up to the 1800 of the page's table. Figures are moved 40 to the left, so
    // the last column ends at 1400 - 40 + 400 = 1760, short of the edge. The headings use the same
    // function and so line up with their figures.
    const auto riga = [&](double yy, const std::array<QString, 5>& testi, bool grassetto) {
        for (std::size_t c = 0; c < testi.size(); ++c) {
            const auto [sinistra, ampia] = kColonne[c];
            // A figure may reach into the room before its column, as a count of sixteen digits.
            const QRectF dove = c == 0 ? QRectF(x + sinistra + 20, yy, ampia - 60, kRiga + 4)
                                       : QRectF(x + sinistra - 40, yy, ampia, kRiga + 4);
            scritta(p, dove, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, testi[c],
                    kPiccolo, grassetto);
        }
    };
    riga(y,
         {QStringLiteral("evento"), QStringLiteral("probabilità"), QStringLiteral("in decimali"),
          QStringLiteral("volte"), QStringLiteral("frequenza relativa")},
         true);
    y += kRiga + 4;
    p.setPen(tratto(kNero, 3));
    p.drawLine(QPointF(x, y), QPointF(x + larghezza, y));
    const std::vector<EventoMostrato> mostrati = eventiMostrati(r, true);
    for (std::size_t i = 0; i < mostrati.size(); ++i) {
        const EventoMostrato& m = mostrati[i];
        // Counts the throws that fell on the event's own pairs, so in "A o B" a throw that is in
        // both events counts once.
        const quint64 volte = run::contaIn(m.evento.celle(), r.conteggi);
        // Every other row is shaded, starting with the first, and before its text, which would
        // otherwise be covered.
        if (i % 2 == 0) {
            p.fillRect(QRectF(x, y + 2, larghezza, kRiga + 4), kFondoRiga);
        }
        riga(y + 2,
             {m.nome, frazione(m.evento.casi()), decimale(m.evento.casi()),
              italiano.toString(volte), frequenza(volte, r.simulati)},
             false);
        y += kRiga + 4;
    }
    // The simulation may have run with no event chosen: the table then keeps its headings and one
    // line in place of the rows.
    if (mostrati.empty()) {
        scritta(p, QRectF(x + 20, y + 2, larghezza, kRiga), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("nessun evento scelto"), kPiccolo);
        y += kRiga + 4;
    }
    return y;
}

}  // namespace

// The size is the same for every pair, one die plus the offset of the second plus the margins on
// both sides; only the corner depends on the pair.
QRect postoDellaCoppia(int primo, int secondo) {
    const dice::AngoloCella angolo = dice::angoloCella(primo, secondo);
    const dice::Scarto scarto = dice::scartoStandard(DieSize::Small);
    return {angolo.left - kMargineX, angolo.top - kMargineY, kLatoDado + scarto.dx + 2 * kMargineX,
            kLatoDado + scarto.dy + 2 * kMargineY};
}

// At `scala` 1 the picture is 771 by 487 pixels, at 2 it is 1542 by 974.
QImage immagineTavola(const std::array<Evento, 2>& eventi, double scala) {
    const QSize lato(int(std::lround(kTavola.width() / kTwipsPerPixel * scala)),
                     int(std::lround(kTavola.height() / kTwipsPerPixel * scala)));
    // A new QImage has undefined pixels and the table does not cover them all, so the white must
    // be laid before painting.
    QImage immagine(lato, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    tavola(p, QRectF(QPointF(0, 0), QSizeF(lato)), eventi,
           {toolkit::toQColor(design::kCorniceA, Qt::black),
            toolkit::toQColor(design::kSfondoB, Qt::gray)});
    return immagine;
}

// Heading, legend and table have fixed places; from there on each part takes the y where the one
// before ended, so their order in the code is their order on the page.
void disegnaPaginaEventi(QPainter& painter, const QRectF& foglio, const ResocontoEventi& r) {
    suFoglio(painter, foglio, [&r](QPainter& p) {
        intestazione(p, kIntestazione, QStringLiteral("Eventi: la probabilità di un evento"),
                     r.quando);
        legenda(p, kIntestazione.bottom() + 25, r);
        tavola(p, kTavolaSullaPagina, r.eventi, {kNero, kMedio});
        double y = probabilita(p, kTavolaSullaPagina.bottom() + 30, r);
        y = lanciUnoAllaVolta(p, y, r);
        // The last of the parts that follow one another, so where it ends is not needed.
        simulazione(p, y, r);
        firme(p, kFirme);
    });
}

// The sheet passed is the whole page in its own units.
QByteArray pdfDegliEventi(const ResocontoEventi& r) {
    return pdf(QStringLiteral("Due dadi: eventi"), [&r](QPainter& p) {
        disegnaPaginaEventi(p, QRectF(0, 0, kLarghezzaPagina, kAltezzaPagina), r);
    });
}

}  // namespace events
