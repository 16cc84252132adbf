// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/paginastampa.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "screens/common/foglio.h"
#include "toolkit/chart/chartarithmetic.h"

namespace simulation {
namespace {

using namespace common;

// Room beside and below the plots for their scales; both plots share it, so their edges line up.
constexpr double kMargineSinistro = 150;
constexpr double kMargineDestro = 20;
// Holds the title, 48 high from the top of the part, and the legend, which starts 55 below that
// top.
constexpr double kSopraIlGrafico = 115;
// Holds the axis numbers and, under them, the axis title, whose box runs from 50 to 90 below the
// plot: less than 90 here would push it out of the part.
constexpr double kSottoIlGrafico = 95;

// Fixed notation with exactly `cifre` decimals, so the labels of one scale all have the same
// number of places: 0.2 with two gives "0,20".
QString decimale(double valore, int cifre) {
    return localeItaliano().toString(valore, 'f', cifre);
}

// With no throws the share is 0 instead of the NaN of 0 / 0, which would spoil the maximum `barre`
// takes over its values.
double frequenza(quint64 volte, quint64 lanci) {
    return lanci == 0 ? 0.0 : double(volte) / double(lanci);
}

// One entry of a legend: its mark drawn by `segno` in a square of the text's height, then its
// words; returns where the next entry starts.
template <class Segno>
double voceLegenda(QPainter& p, double x, double y, const QString& testo, Segno segno) {
    // The mark is 60 wide and the words start at 75, which leaves a gap of 15 between them.
    const QRectF quadrato(x, y + 4, 60, kPiccolo - 8);
    segno(quadrato);
    p.setFont(carattere(kPiccolo));
    p.setPen(kNero);
    const QRectF parole(x + 75, y, 900, kPiccolo + 6);
    QRectF usato;
    // `usato` receives the rectangle the text really took, not the 900 offered, so the next entry
    // starts 60 after the last letter whatever the length of the words.
    p.drawText(parole, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, testo, &usato);
    return usato.right() + 60;
}

void assi(QPainter& p, const QRectF& piano) {
    p.setPen(tratto(kNero, 3));
    p.drawLine(piano.bottomLeft(), piano.bottomRight());
    p.drawLine(piano.bottomLeft(), piano.topLeft());
}

// The scale of frequencies at the left of a plot, from `basso` to `alto` in steps of `passo`.
void scalaFrequenze(QPainter& p, const QRectF& piano, double basso, double alto, double passo,
                    const QString& titolo) {
    // Just enough decimals to tell neighbouring ticks apart: a step of 0.1 takes one, 0.05 takes
    // two, 0.005 takes three.
    const int cifre = passo >= 0.1 ? 1 : passo >= 0.01 ? 2 : 3;
    // Linear, with `basso` on the bottom edge and `alto` on the top one; the two must differ, as
    // their difference is the divisor.
    const auto y = [&](double v) {
        return piano.bottom() - (v - basso) / (alto - basso) * piano.height();
    };
    // Starts at the first multiple of the step not below `basso`: from 0.12 in steps of 0.05,
    // ceil(2.4) = 3 gives 0.15. The small 1e-9 keeps a quotient like 3.0000000000000004 from
    // skipping to 4, and at the other end lets the last tick through when the repeated additions
    // overshoot `alto` by a hair. The step must be positive, or the loop would not end.
    for (double v = std::ceil(basso / passo - 1e-9) * passo; v <= alto + 1e-9; v += passo) {
        const double yy = y(v);
        p.setPen(tratto(kChiaro, 2));
        p.drawLine(QPointF(piano.left(), yy), QPointF(piano.right(), yy));
        p.setPen(tratto(kNero, 3));
        p.drawLine(QPointF(piano.left() - 12, yy), QPointF(piano.left(), yy));
        // The box ends 20 to the left of the plot, clear of the 12 long tick, and is centred on
        // the tick's height.
        scritta(p, QRectF(piano.left() - 120, yy - 20, 100, 40), Qt::AlignRight | Qt::AlignVCenter,
                decimale(v, cifre), kPiccolo);
    }
    // The title runs upwards along the scale. The origin moves to the left end of the margin at
    // mid height, and after the turn of -90 degrees the text's x axis follows the plot's height,
    // so a box from minus half to plus half of it centres the words. The restore puts the painter
    // upright again for what follows.
    p.save();
    p.translate(piano.left() - kMargineSinistro + 5, piano.center().y());
    p.rotate(-90);
    scritta(p, QRectF(-piano.height() / 2, 0, piano.height(), kPiccolo + 4), Qt::AlignCenter,
            titolo, kPiccolo);
    p.restore();
}

// The throws the page's figures come from, and how the run ended: a stopped run's sentence, too
// long to stand beside them, goes on a line of its own.
void intestazione(QPainter& p, const QRect& r, const Resoconto& resoconto) {
    // The qualifier is needed: the plain name would find this very function, which hides the
    // shared one and takes other arguments.
    common::intestazione(p, r, QStringLiteral("Simulazione del lancio di due dadi"),
                         resoconto.quando);
    QString fine = testoFine(resoconto, true);
    // The sentence is made to stand on its own here, so it gets a capital; it must not be empty,
    // as its first character is written in place.
    fine[0] = fine[0].toUpper();
    const Scritta lanci{QStringLiteral("Numero di lanci: %1")
                            .arg(localeItaliano().toString(resoconto.risultati.lanciFatti)),
                        kCorpo, true};
    const Scritta esito{fine, kCorpo};
    // Two lines start higher, to leave the heading's rule room under them.
    const bool accanto = stannoAccanto(p, r.width(), lanci, esito);
    dueScritteOUnaSotto(p, QRectF(r.left(), r.top() + (accanto ? 165 : 150), r.width(), 50), 45,
                        lanci, esito);
}

// The columns of the table and of the statistics under it: their left edges and their widths.
struct Colonna {
    double x;
    double larghezza;
};
// Each column starts where the one before ends: 0 + 250, 250 + 400, 650 + 400, 1050 + 350, and the
// last ends at 1800. A change of one width must move every edge after it.
constexpr std::array<Colonna, 5> kColonne{
    {{0, 250}, {250, 400}, {650, 400}, {1050, 350}, {1400, 400}}};

// Places one text in a column of the shared grid; `tabella` gives only the left edge, so the
// statistics can use the same columns from their own rectangle and line up with the table above.
void cella(QPainter& p, const QRect& tabella, int colonna, double y, double alto,
           const QString& testo, bool grassetto, int altezza = kCorpo) {
    const Colonna& c = kColonne[std::size_t(colonna)];
    // The sums are centred; the figures of the other columns are aligned on the right, so their
    // digits stand under each other. Their box keeps the column's width but is moved 40 left:
    // column 1, from 250 to 650, writes between 210 and 610.
    if (colonna == 0) {
        scritta(p, QRectF(tabella.left() + c.x + 20, y, c.larghezza - 60, alto),
                Qt::AlignHCenter | Qt::AlignVCenter, testo, altezza, grassetto);
        return;
    }
    // A figure read from the right may reach into the room before its column: a count of sixteen
    // digits needs it.
    scritta(p, QRectF(tabella.left() + c.x - 40, y, c.larghezza, alto),
            Qt::AlignRight | Qt::AlignVCenter, testo, altezza, grassetto);
}

void tabella(QPainter& p, const QRect& r, const Resoconto& resoconto, const TestiResoconto& t) {
    constexpr double kTesta = 50;
    constexpr double kRiga = 52;
    // Two heading lines of 50 and a gap of 10, so the first row starts 110 below the top.
    const double primaRiga = r.top() + 2 * kTesta + 10;
    // One heading over columns 3 and 4, the fraction and the decimal, which are two forms of the
    // same probability.
    scritta(p,
            QRectF(r.left() + kColonne[3].x, r.top(), kColonne[3].larghezza + kColonne[4].larghezza,
                   kTesta),
            Qt::AlignCenter, QStringLiteral("probabilità teorica"), kCorpo, true);
    const std::array<QString, 5> titoli{QStringLiteral("somma"), QStringLiteral("volte"),
                                        QStringLiteral("frequenza relativa"),
                                        QStringLiteral("frazione"), QStringLiteral("decimale")};
    for (int c = 0; c < 5; ++c) {
        cella(p, r, c, r.top() + kTesta, kTesta, titoli[std::size_t(c)], true);
    }
    for (std::size_t i = 0; i < t.righe.size(); ++i) {
        const TestiResoconto::Riga& riga = t.righe[i];
        const double y = primaRiga + double(i) * kRiga;
        // The chosen sum is marked twice, by a darker ground and by bold text, and its ground
        // takes the place of the alternate shading on even rows.
        const bool scelta = riga.somma == resoconto.sommaScelta;
        if (i % 2 == 0 || scelta) {
            p.fillRect(QRectF(r.left(), y, r.width(), kRiga), scelta ? kChiaro : kFondoRiga);
        }
        // The order must be that of `titoli` and `kColonne`, since the three are matched by index
        // alone.
        const std::array<QString, 5> testi{QString::number(riga.somma), riga.volte, riga.frequenza,
                                           riga.frazione, riga.decimale};
        for (int c = 0; c < 5; ++c) {
            cella(p, r, c, y, kRiga, testi[std::size_t(c)], scelta);
        }
    }
    // The rules come after the rows, whose filled grounds would otherwise paint over them.
    p.setPen(tratto(kNero, 3));
    p.drawLine(QPointF(r.left(), primaRiga - 4), QPointF(r.right(), primaRiga - 4));
    // Follows the number of rows: eleven of them end at 110 + 11 * 52 = 682 below the top.
    const double fondo = primaRiga + double(t.righe.size()) * kRiga;
    p.drawLine(QPointF(r.left(), fondo), QPointF(r.right(), fondo));
    p.setPen(tratto(kMedio, 2));
    // The upright line on the left edge of column 3 parts what the run gave from the theory, from
    // the heading down to the last rule.
    const double x = r.left() + kColonne[3].x;
    p.drawLine(QPointF(x, r.top() + 8), QPointF(x, fondo));
}

void statistiche(QPainter& p, const QRect& r, const TestiResoconto& t) {
    constexpr double kRiga = 48;
    // The run's figures go under the relative frequencies and the theory under the decimals,
    // through the columns of `tabella`.
    cella(p, r, 2, r.top(), kRiga, QStringLiteral("nella simulazione"), true);
    cella(p, r, 4, r.top(), kRiga, QStringLiteral("in teoria"), true);
    const std::array<std::array<QString, 3>, 2> righe{{
        {QStringLiteral("media"), t.media, QString::fromUtf8(kMediaTeorica)},
        {QStringLiteral("s.q.m."), t.sqm, QString::fromUtf8(kSqmTeorico)},
    }};
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const double y = r.top() + double(i + 1) * kRiga;
        // The name does not go through `cella`: it starts at the left and may run over columns 0
        // and 1, up to 620, since no figure is written there.
        scritta(p, QRectF(r.left() + 20, y, 600, kRiga), Qt::AlignLeft | Qt::AlignVCenter,
                righe[i][0], kCorpo, true);
        cella(p, r, 2, y, kRiga, righe[i][1], false);
        cella(p, r, 4, y, kRiga, righe[i][2], false);
    }
}

void titoloGrafico(QPainter& p, const QRect& r, const QString& titolo) {
    scritta(p, QRectF(r.left(), r.top(), r.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, titolo,
            kCorpo, true);
}

// Draws legend, scale, bars and axes in that order, as later strokes cover earlier ones. With no
// throws the theory lines and the scale are still drawn, with "nessun lancio" over them.
void barre(QPainter& p, const QRect& r, const Resoconto& resoconto) {
    const engine::RisultatiLanci& risultati = resoconto.risultati;
    const engine::IstogrammaSomme somme = risultati.conteggi.somme();
    const int scelta = resoconto.sommaScelta;
    titoloGrafico(p, r, QStringLiteral("Frequenze relative delle somme e probabilità teoriche"));
    double x = r.left();
    const double yLegenda = r.top() + 55;
    // Each entry returns where the next may start, so `x` is threaded through the three calls and
    // their order is the order on the page.
    x = voceLegenda(p, x, yLegenda, QStringLiteral("frequenza relativa"), [&](const QRectF& q) {
        p.fillRect(q, kMedio);
        p.setPen(tratto(kNero, 2));
        p.drawRect(q);
    });
    x = voceLegenda(p, x, yLegenda, QStringLiteral("la somma %1, scelta").arg(scelta),
                    [&](const QRectF& q) {
                        p.fillRect(q, kScuro);
                        p.setPen(tratto(kNero, 2));
                        p.drawRect(q);
                    });
    voceLegenda(p, x, yLegenda, QStringLiteral("probabilità teorica"), [&](const QRectF& q) {
        p.setPen(tratto(kNero, 6));
        p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
    });

    const QRectF area = pianoDelGrafico(r);
    // The scale must hold both the bars and the theory lines. Before any throw the highest value
    // is the 6/36 of the sum 7, about 0.167, so the top is never zero when it is used as a
    // divisor.
    double alto = 0.0;
    for (int s = 2; s <= 12; ++s) {
        alto = std::max({alto, frequenza(somme[std::size_t(s)], risultati.lanciFatti),
                         casiFavorevoli(s) / 36.0});
    }
    const toolkit::FrequencyScale scala = toolkit::barsScale(alto);
    // `barsScale` gives a top that goes with its step; the bars' heights and the ticks must both
    // use this one, not the raw maximum, or they would disagree.
    alto = scala.top;
    scalaFrequenze(p, area, 0.0, alto, scala.step, QStringLiteral("frequenza relativa"));
    const double fetta = area.width() / 11.0;
    const auto y = [&](double v) { return area.bottom() - v / alto * area.height(); };
    for (int s = 2; s <= 12; ++s) {
        // The middle of the sum's slice: sum 2 falls at 0.5 slices from the left and sum 12 at
        // 10.5 of 11.
        const double centro = area.left() + (s - 1.5) * fetta;
        const double f = frequenza(somme[std::size_t(s)], risultati.lanciFatti);
        // Without this test a run with no throws would still draw eleven outlines of no height
        // along the axis.
        if (risultati.lanciFatti > 0) {
            const QRectF barra(QPointF(centro - 0.35 * fetta, y(f)),
                               QPointF(centro + 0.35 * fetta, area.bottom()));
            p.fillRect(barra, s == scelta ? kScuro : kMedio);
            p.setPen(tratto(kNero, 2));
            p.drawRect(barra);
        }
        const double teorica = y(casiFavorevoli(s) / 36.0);
        // Drawn after the bar and wider, 0.9 of the slice against 0.7, so the line stays in sight
        // even where a bar rises past it.
        p.setPen(tratto(kNero, 6));
        p.drawLine(QPointF(centro - 0.45 * fetta, teorica),
                   QPointF(centro + 0.45 * fetta, teorica));
        scritta(p, QRectF(centro - fetta / 2, area.bottom() + 8, fetta, 40), Qt::AlignCenter,
                QString::number(s), kPiccolo, s == scelta);
    }
    assi(p, area);
    scritta(p, QRectF(area.left(), area.bottom() + 50, area.width(), 40), Qt::AlignCenter,
            QStringLiteral("somma dei due dadi"), kPiccolo);
    if (risultati.lanciFatti == 0) {
        scritta(p, area, Qt::AlignCenter, QStringLiteral("nessun lancio"), kCorpo);
    }
}

struct Punto {
    double lanci;
    double frequenza;
};

// Turns the run's checkpoints into (throws, relative frequency) pairs for one sum, in the order
// `linePoints` picks them; each frequency divides the count at a checkpoint by that checkpoint's
// own throws, not by the run's total.
std::vector<Punto> puntiDellaSomma(const engine::RisultatiLanci& r, int somma) {
    std::vector<quint64> lanci;
    for (const engine::PuntoDiControllo& c : r.punti) {
        lanci.push_back(c.lanci);
    }
    const toolkit::LinePoints scelti = toolkit::linePoints(lanci, r.lanciFatti);
    std::vector<Punto> punti;
    // The values are indexes into `r.punti`, which hold because `lanci` was filled from it one for
    // one.
    for (const std::size_t i : scelti.checkpoints) {
        const engine::PuntoDiControllo& c = r.punti[i];
        punti.push_back({double(c.lanci), frequenza(c.conteggi.somma(somma), c.lanci)});
    }
    // The end of the line comes from the run's present counts and not from a checkpoint, so the
    // line reaches the throws really made.
    if (scelti.endsWithDone) {
        punti.push_back({double(r.lanciFatti), frequenza(r.conteggi.somma(somma), r.lanciFatti)});
    }
    return punti;
}

struct Etichetta {
    QRectF dove;
    QString testo;
};

// The labels of the throws axis, one at every `ogni`-th decade, each centred under its tick but
// kept between `sinistra` and `destra`, the page's margins; the step grows until no two of them
// come closer than a gap that keeps them apart to the eye.
std::vector<Etichetta> etichetteLanci(QPainter& p, const QRectF& area, double decadi,
                                      double sinistra, double destra) {
    const QLocale locale = localeItaliano();
    constexpr double kStacco = 20;
    // The 1e-9 guards against a logarithm that lands just under a whole number: 2.9999999999999996
    // must still count as 3 decades. `scalaLanci` rounds the same way, so every label has its
    // tick.
    const int ultima = int(std::floor(decadi + 1e-9));
    const auto etichette = [&](int ogni) {
        std::vector<Etichetta> fatte;
        for (int d = 0; d <= ultima; d += ogni) {
            const QString testo = locale.toString(std::pow(10.0, d), 'f', 0);
            const double larga = larghezzaScritta(p, testo, kPiccolo);
            const double x = area.left() + d / decadi * area.width();
            // A label wider than its room is moved inwards rather than cut: one 200 wide centred
            // on the right margin is shifted 100 left. The label must be no wider than the space
            // between the margins, which `std::clamp` requires.
            const double da = std::clamp(x - larga / 2, sinistra, destra - larga);
            fatte.push_back({QRectF(da, area.bottom() + 10, larga, 40), testo});
        }
        return fatte;
    };
    const auto staccate = [](const std::vector<Etichetta>& fatte) {
        for (std::size_t i = 1; i < fatte.size(); ++i) {
            if (fatte[i - 1].dove.right() + kStacco > fatte[i].dove.left()) {
                return false;
            }
        }
        return true;
    };
    // Starts with at most about eight labels: 6 decades give a step of 1, 10 give 2.
    int ogni = std::max(1, int(std::ceil(decadi / 7.0)));
    // Measures the whole set again at each step. It stops at the latest when the step equals the
    // last decade, which leaves just the first and the last label.
    while (ogni < ultima && !staccate(etichette(ogni))) {
        ++ogni;
    }
    // One step more, where it labels the axis's last decade too.
    if (ultima % ogni != 0 && ultima % (ogni + 1) == 0 && staccate(etichette(ogni + 1))) {
        ++ogni;
    }
    return etichette(ogni);
}

// The throws axis: a power of ten at every decade, labelled at every one while they fit.
void scalaLanci(QPainter& p, const QRectF& area, double decadi, const QRect& parte) {
    // Grid lines and ticks stand at every decade, even at those left without a label.
    for (int d = 0; d <= int(std::floor(decadi + 1e-9)); ++d) {
        const double x = area.left() + d / decadi * area.width();
        p.setPen(tratto(kChiaro, 2));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(tratto(kNero, 3));
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 12));
    }
    // The right margin is left plus width, because `QRect::right()` is one less than that.
    for (const Etichetta& e :
         etichetteLanci(p, area, decadi, parte.left(), parte.left() + parte.width())) {
        // Drawn in a little more room than measured, so that no rounding clips a digit.
        scritta(p, e.dove.adjusted(-10, 0, 10, 0), Qt::AlignCenter, e.testo, kPiccolo);
    }
    scritta(p, QRectF(area.left(), area.bottom() + 50, area.width(), 40), Qt::AlignCenter,
            QStringLiteral("numero di lanci (scala logaritmica)"), kPiccolo);
}

// Where a gap lies on a plot drawn on the gap's scale.
double yDelloScarto(const QRectF& piano, const toolkit::GapScale& scala, double scarto) {
    // The plot runs from -reach at the bottom to +reach at the top, with a plot value of 0 at half
    // height; `toPlot` turns the gap into that scale first.
    return piano.bottom() -
           (scala.toPlot(scarto) + scala.reach()) / (2 * scala.reach()) * piano.height();
}

// The gap's scale at the left of a plot: zero, and powers of ten either side, as many as fit.
void scalaScarti(QPainter& p, const QRectF& piano, const toolkit::GapScale& scala) {
    const QLocale locale = localeItaliano();
    // The limit asks for one label per 1.6 text heights, so the numbers do not touch in a low
    // plot.
    for (const double scarto : toolkit::gapTicks(scala, int(piano.height() / (kPiccolo * 1.6)))) {
        const double yy = yDelloScarto(piano, scala, scarto);
        p.setPen(tratto(kChiaro, 2));
        p.drawLine(QPointF(piano.left(), yy), QPointF(piano.right(), yy));
        p.setPen(tratto(kNero, 3));
        p.drawLine(QPointF(piano.left() - 12, yy), QPointF(piano.left(), yy));
        scritta(p, QRectF(piano.left() - 120, yy - 20, 100, 40), Qt::AlignRight | Qt::AlignVCenter,
                toolkit::gapTickLabel(scarto, locale), kPiccolo);
    }
    p.save();
    p.translate(piano.left() - kMargineSinistro + 5, piano.center().y());
    p.rotate(-90);
    scritta(p, QRectF(-piano.height() / 2, 0, piano.height(), kPiccolo + 4), Qt::AlignCenter,
            QStringLiteral("scarto (scala logaritmica)"), kPiccolo);
    p.restore();
}

// What the two views of the law of large numbers share: the chosen sum's checkpoints and the
// room they are drawn in.
struct DatiLegge {
    QRectF area;
    std::vector<Punto> punti;
    double teorica = 0;
    quint64 fine = 0;
    double decadi = 0;
};

DatiLegge datiLegge(const QRect& r, const Resoconto& resoconto) {
    const engine::RisultatiLanci& risultati = resoconto.risultati;
    DatiLegge d;
    d.area = pianoDelGrafico(r);
    d.punti = puntiDellaSomma(risultati, resoconto.sommaScelta);
    d.teorica = casiFavorevoli(resoconto.sommaScelta) / 36.0;
    // The axis spans the throws asked for, not just those made: a run stopped at 1000 of 100000
    // has 5 decades and its line ends at three fifths of the width. The 10 keeps `decadi` at 1 or
    // more, since it is a divisor for every x position.
    d.fine = std::max<quint64>({risultati.lanciTotali, risultati.lanciFatti, 10});
    d.decadi = std::log10(double(d.fine));
    return d;
}

// What tells the two views apart: their words, where a gap from the probability lies, how far
// the band may reach, and the scale at the left.
struct VistaLegge {
    QString titolo;
    QString linea;
    QString riferimento;
    // Takes frequency minus probability and returns a height on the page; both views are given
    // gaps, and each maps them its own way.
    std::function<double(double)> yDelloScarto;
    // Infinite limits leave the band as it is; only a view that sets finite ones cuts it.
    double bandaSotto = -std::numeric_limits<double>::infinity();
    double bandaSopra = std::numeric_limits<double>::infinity();
    std::function<void()> scala;
};

// Draws either view from the same data: the band first, then the scales, the line with its points,
// the marks for values off the scale, and the axes last. The functions in `vista` refer to locals
// of the caller, so they may be used only during this call.
void disegnaLegge(QPainter& p, const QRect& r, const DatiLegge& d, const VistaLegge& vista) {
    titoloGrafico(p, r, vista.titolo);
    double x = r.left();
    const double yLegenda = r.top() + 55;
    x = voceLegenda(p, x, yLegenda, vista.linea, [&](const QRectF& q) {
        p.setPen(tratto(kNero, 5));
        p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
    });
    x = voceLegenda(p, x, yLegenda, vista.riferimento, [&](const QRectF& q) {
        p.setPen(tratto(kNero, 4, Qt::DashLine));
        p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
    });
    voceLegenda(p, x, yLegenda, QStringLiteral("dove cade il 95% delle prove"),
                [&](const QRectF& q) { p.fillRect(q, kChiaro); });

    const QRectF& area = d.area;
    // One throw lies on the left edge, as its logarithm is 0, and `d.fine` on the right one. The
    // throws must be above zero.
    const auto xDi = [&](double lanci) {
        return area.left() + std::log10(lanci) / d.decadi * area.width();
    };
    const auto& yDi = vista.yDelloScarto;

    p.save();
    p.setClipRect(area);
    QPolygonF banda;
    // The steps are even in the logarithm, hence even on the axis: with 4 decades, step 100 of 200
    // is 10 to the 2, or 100 throws, in the middle.
    constexpr int kPassi = 200;
    for (int i = 0; i <= kPassi; ++i) {
        const double k = std::pow(10.0, d.decadi * i / kPassi);
        banda << QPointF(xDi(k),
                         yDi(std::min(vista.bandaSopra, toolkit::bandHalfWidth(d.teorica, k))));
    }
    // The lower edge is walked backwards, so that the polygon closes round the band; taken
    // forwards, its sides would cross.
    for (int i = kPassi; i >= 0; --i) {
        const double k = std::pow(10.0, d.decadi * i / kPassi);
        banda << QPointF(xDi(k),
                         yDi(std::max(vista.bandaSotto, -toolkit::bandHalfWidth(d.teorica, k))));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kChiaro);
    p.drawPolygon(banda);
    p.restore();

    // The clip is off again by now, as it must be: ticks, numbers and titles all lie outside the
    // plot.
    vista.scala();
    scalaLanci(p, area, d.decadi, r);

    p.save();
    p.setClipRect(area);
    p.setPen(tratto(kNero, 4, Qt::DashLine));
    // A gap of 0 is the probability itself, whichever view is drawn.
    p.drawLine(QPointF(area.left(), yDi(0.0)), QPointF(area.right(), yDi(0.0)));
    QPolygonF linea;
    for (const Punto& punto : d.punti) {
        linea << QPointF(xDi(punto.lanci), yDi(punto.frequenza - d.teorica));
    }
    p.setPen(tratto(kNero, 5));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolyline(linea);
    p.setBrush(kNero);
    p.setPen(Qt::NoPen);
    // The dots show the single checkpoints, and are all there is to see when the run has just one,
    // since one point makes no line.
    for (const QPointF& q : linea) {
        p.drawEllipse(q, 7, 7);
    }
    // Ends the clip to the plot, which would hide the marks below, and brings back the render hint
    // as it was.
    p.restore();
    // Values beyond the scale are marked on its edge, where the line leaves it.
    p.setBrush(kNero);
    p.setPen(Qt::NoPen);
    for (const QPointF& q : linea) {
        if (q.y() < area.top() || q.y() > area.bottom()) {
            const double bordo = q.y() < area.top() ? area.top() : area.bottom();
            const double verso = q.y() < area.top() ? -1 : 1;
            // A triangle with its base of 20 on the edge and its tip 16 outside, pointing to where
            // the value lies.
            p.drawPolygon(QPolygonF{QPointF(q.x() - 10, bordo), QPointF(q.x() + 10, bordo),
                                    QPointF(q.x(), bordo + verso * 16)});
        }
    }
    assi(p, area);
    if (d.punti.empty()) {
        scritta(p, area, Qt::AlignCenter, QStringLiteral("nessun lancio"), kCorpo);
    }
}

// The law of large numbers: the chosen sum's running frequency against the band, on a scale
// about the probability.
void legge(QPainter& p, const QRect& r, const Resoconto& resoconto) {
    const DatiLegge d = datiLegge(r, resoconto);
    const int scelta = resoconto.sommaScelta;
    // From the tenth checkpoint on the scale follows the data; earlier values may leave it.
    double scarto = 0.02;
    for (const Punto& punto : d.punti) {
        // The test is on the throws made. After a single throw the frequency is 0 or 1, so for the
        // sum 7 the gap may be 5/6, and a scale that held it would flatten all the rest.
        if (punto.lanci >= 10) {
            scarto = std::max(scarto, std::abs(punto.frequenza - d.teorica));
        }
    }
    const toolkit::FrequencyScale scala = toolkit::scaleAbout(d.teorica, scarto);
    disegnaLegge(
        p, r, d,
        {.titolo = QStringLiteral("Legge dei grandi numeri: la frequenza relativa della "
                                  "somma %1 al crescere dei lanci")
                       .arg(scelta),
         .linea = QStringLiteral("frequenza relativa della somma %1").arg(scelta),
         .riferimento = QStringLiteral("probabilità teorica %1/36").arg(casiFavorevoli(scelta)),
         .yDelloScarto =
             [&](double g) {
                 // The view gets a gap, so the probability is added back to find the frequency,
                 // which is then placed between the scale's bottom and top.
                 return d.area.bottom() - (d.teorica + g - scala.bottom) /
                                              (scala.top - scala.bottom) * d.area.height();
             },
         .scala =
             [&] {
                 scalaFrequenze(p, d.area, scala.bottom, scala.top, scala.step,
                                QStringLiteral("frequenza relativa"));
             }});
}

// The law of large numbers as the chart's gap view draws it: the frequency minus the
// probability against the band, on the gap's signed logarithmic scale.
void leggeScarto(QPainter& p, const QRect& r, const Resoconto& resoconto) {
    const DatiLegge d = datiLegge(r, resoconto);
    const int scelta = resoconto.sommaScelta;
    // Early points count here too, unlike in `legge`, as a logarithmic scale can hold large and
    // small gaps together.
    double lontano = 0.0;
    for (const Punto& punto : d.punti) {
        lontano = std::max(lontano, std::abs(punto.frequenza - d.teorica));
    }
    const toolkit::GapScale scala = toolkit::gapScale(d.teorica, d.fine, lontano);
    disegnaLegge(p, r, d,
                 {.titolo = QStringLiteral("Legge dei grandi numeri: lo scarto tra frequenza e "
                                           "probabilità della somma %1 al crescere dei lanci")
                                .arg(scelta),
                  .linea = QStringLiteral("scarto della somma %1").arg(scelta),
                  .riferimento = QStringLiteral("scarto 0: la probabilità teorica"),
                  .yDelloScarto = [&](double g) { return yDelloScarto(d.area, scala, g); },
                  // A frequency lies between 0 and 1, and so does the band on this scale.
                  .bandaSotto = -d.teorica,
                  .bandaSopra = 1.0 - d.teorica,
                  .scala = [&] { scalaScarti(p, d.area, scala); }});
}

}  // namespace

// The plot's rectangle inside its part of the page, the same for the bars and both views of the
// line: a part of 1800 by 600 leaves 1630 by 390.
QRectF pianoDelGrafico(const QRect& r) {
    return QRectF(r.left() + kMargineSinistro, r.top() + kSopraIlGrafico,
                  r.width() - kMargineSinistro - kMargineDestro,
                  r.height() - kSopraIlGrafico - kSottoIlGrafico);
}

void disegnaPagina(QPainter& painter, const QRectF& foglio, const Resoconto& resoconto) {
    suFoglio(painter, foglio, [&resoconto](QPainter& p) {
        // Made once and handed to both the table and the statistics, so their figures come from
        // the same texts.
        const TestiResoconto testi = testiResoconto(resoconto, true);
        const Impaginazione& i = kImpaginazione;
        intestazione(p, i.intestazione, resoconto);
        tabella(p, i.tabella, resoconto, testi);
        statistiche(p, i.statistiche, testi);
        barre(p, i.barre, resoconto);
        // The page follows the view kept in the account: the gap or the frequency, in the same
        // place and never both.
        if (resoconto.scarto) {
            leggeScarto(p, i.legge, resoconto);
        } else {
            legge(p, i.legge, resoconto);
        }
        firme(p, i.firme);
    });
}

QString titoloDelResoconto(const Resoconto& resoconto) {
    // The title counts the throws made, not those asked for, so a stopped run is named by what it
    // really holds.
    const quint64 n = resoconto.risultati.lanciFatti;
    const QString fatti = localeItaliano().toString(n) +
                          (n == 1 ? QStringLiteral(" lancio") : QStringLiteral(" lanci"));
    // A complete run leaves the switch for the last return; the other two states return their own
    // words.
    switch (resoconto.fine) {
        case FineCorsa::Completa:
            break;
        case FineCorsa::Fermata:
            return QStringLiteral("Due dadi: simulazione fermata dopo %1").arg(fatti);
        case FineCorsa::InCorso:
            return QStringLiteral("Due dadi: simulazione in corso, %1").arg(fatti);
    }
    return QStringLiteral("Due dadi: simulazione di %1").arg(fatti);
}

// Gives the same drawing as `disegnaPagina` makes for any sheet, here on a rectangle of the page's
// own size from the origin, and returns it as the bytes of a PDF.
QByteArray pdfDelResoconto(const Resoconto& resoconto) {
    return pdf(titoloDelResoconto(resoconto), [&resoconto](QPainter& p) {
        disegnaPagina(p, QRectF(0, 0, kLarghezzaPagina, kAltezzaPagina), resoconto);
    });
}

}  // namespace simulation
