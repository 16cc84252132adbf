// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/dice/immaginedado.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "screens/dice/geometria.h"

namespace dice {
namespace {

using geometria::Disegno;
using geometria::FormaPip;
using geometria::Punto;
using geometria::Spigolo;

// A slope advances one row per step and the column only until it has moved by colonne, so it must
// have at least as many rows as columns to reach its end point. From (1, 22) to (21, 1) there are
// 20 column moves and 21 row moves: k = 20 gives (21, 2), and k = 21 stays in column 21 at (21,
// 1).
void tracciaSpigolo(QImage& image, const Spigolo& s) {
    const int passoX = s.a.x > s.da.x ? 1 : (s.a.x < s.da.x ? -1 : 0);
    const int passoY = s.a.y > s.da.y ? 1 : -1;
    // A level edge spans a single row, so the loop below would draw just its first pixel.
    if (s.da.y == s.a.y) {
        for (int x = std::min(s.da.x, s.a.x); x <= std::max(s.da.x, s.a.x); ++x) {
            image.setPixel(x, s.da.y, kNero);
        }
        return;
    }
    const int colonne = std::abs(s.a.x - s.da.x);
    for (int k = 0; k <= std::abs(s.a.y - s.da.y); ++k) {
        image.setPixel(s.da.x + passoX * std::min(k, colonne), s.da.y + passoY * k, kNero);
    }
}

// The outline is convex, so on every row whatever lies between its outermost black pixels is
// inside the cube.
void riempi(QImage& image, QRgb colore) {
    // Needs the outline already drawn, on pixels that differ from opaque black elsewhere. Inner
    // edges survive because black pixels are skipped. A row without black, such as row 0 of the
    // large die, leaves both bounds at -1 and stays transparent.
    for (int y = 0; y < image.height(); ++y) {
        int sinistra = -1;
        int destra = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kNero) {
                if (sinistra < 0) {
                    sinistra = x;
                }
                destra = x;
            }
        }
        for (int x = sinistra + 1; x < destra; ++x) {
            if (image.pixel(x, y) != kNero) {
                image.setPixel(x, y, colore);
            }
        }
    }
}

void disegnaPip(QImage& image, const FormaPip& forma, Punto angolo) {
    for (std::size_t r = 0; r < forma.righe.size(); ++r) {
        const int larghezza = forma.righe[r];
        // A row 5 wide in a box 13 wide starts (13 - 5) / 2 = 4 pixels in.
        const int x0 = angolo.x + (forma.larghezza - larghezza) / 2;
        for (int x = x0; x < x0 + larghezza; ++x) {
            image.setPixel(x, angolo.y + int(r), kNero);
        }
    }
}

QImage disegna(DieFace f) {
    const Disegno& d = geometria::disegno(f.size);
    QImage image(d.lato, d.lato, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and riempi tells outline from background by reading
    // them.
    image.fill(Qt::transparent);
    for (const Spigolo& s : d.spigoli) {
        tracciaSpigolo(image, s);
    }
    riempi(image, coloreDelDado(f.die));
    const FormaPip& forma = f.face == 1 ? d.pipDelloUno : d.pip;
    for (Punto angolo : d.pips.at(std::size_t(f.face - 1))) {
        disegnaPip(image, forma, angolo);
    }
    return image;
}

constexpr std::size_t indice(DieFace f) {
    // Relies on the enumerators counting from 0 and on faces 1 to 6, which gives 0 to 23 without
    // gaps: second die, small, face 4 is 12 + 6 + 3 = 21.
    return std::size_t(f.die) * 12 + std::size_t(f.size) * 6 + std::size_t(f.face - 1);
}

}  // namespace

const QImage& immagineDado(DieFace face) {
    Q_ASSERT(face.face >= 1 && face.face <= 6);
    // The first call draws all 24 pictures, whichever face it asks for. The static array keeps the
    // returned references valid between calls.
    static const std::array<QImage, 24> kImmagini = [] {
        std::array<QImage, 24> all;
        for (Die die : {Die::First, Die::Second}) {
            for (DieSize size : {DieSize::Large, DieSize::Small}) {
                for (int n = 1; n <= 6; ++n) {
                    all[indice({die, n, size})] = disegna({die, n, size});
                }
            }
        }
        return all;
    }();
    return kImmagini.at(indice(face));
}

QString nomeAccessibile(DieFace face) {
    return QStringLiteral("dado %1, %2")
        .arg(face.die == Die::First ? QStringLiteral("giallo") : QStringLiteral("azzurro"))
        .arg(face.face);
}

}  // namespace dice
