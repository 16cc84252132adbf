// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QSet>
#include <vector>

// Blobs of one colour in an image, found the way an eye would pick out pips and faces.
namespace macchie {

// Finds the connected areas of one exact colour in an image and describes each by its box, pixel
// count, contact with the image's edge and the colours beside it. trova scans the image row by row
// and, at each matching pixel not yet visited, floods outward with its own stack until the blob is
// complete. pips runs that search for black and keeps the blobs away from the edge whose recorded
// neighbours are a single given colour.
struct Macchia {
    QRect box;
    int area = 0;
    bool toccaBordo = false;  // reaches the image's edge
    QSet<QRgb> intorno;       // the colours just outside it, side by side
};

enum class Vicinato { Lati, LatiEAngoli };

inline std::vector<Macchia> trova(const QImage& image, QRgb colore,
                                  Vicinato vicinato = Vicinato::LatiEAngoli) {
    const int w = image.width();
    const int h = image.height();
    std::vector<char> visto(std::size_t(w * h), 0);
    // The whole QRgb is compared, alpha included, so a fully transparent pixel does not match an
    // opaque black.
    const auto di = [&](int x, int y) { return image.pixel(x, y) == colore; };
    std::vector<Macchia> trovate;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (visto[std::size_t(y0 * w + x0)] || !di(x0, y0)) {
                continue;
            }
            Macchia m;
            m.box = QRect(x0, y0, 1, 1);
            std::vector<QPoint> pila{{x0, y0}};
            // Marked when it goes on the stack, not when it comes off, so that a pixel reached
            // from several neighbours is counted once in area.
            visto[std::size_t(y0 * w + x0)] = 1;
            while (!pila.empty()) {
                const QPoint p = pila.back();
                pila.pop_back();
                ++m.area;
                m.box |= QRect(p, QSize(1, 1));
                if (p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1) {
                    m.toccaBordo = true;
                }
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // True when exactly one step is not zero: (1, 0) is a side, (1, 1) a
                        // corner and (0, 0) the pixel itself.
                        const bool lato = (dx == 0) != (dy == 0);
                        if (!lato && (dx == 0 || vicinato == Vicinato::Lati)) {
                            continue;
                        }
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) {
                            continue;
                        }
                        if (!di(x, y)) {
                            if (lato) {
                                m.intorno.insert(image.pixel(x, y));
                            }
                            continue;
                        }
                        if (!visto[std::size_t(y * w + x)]) {
                            visto[std::size_t(y * w + x)] = 1;
                            pila.push_back({x, y});
                        }
                    }
                }
            }
            trovate.push_back(m);
        }
    }
    return trovate;
}

// Black blobs wholly surrounded by `fondo`: the pips on a face of that colour.
inline std::vector<Macchia> pips(const QImage& image, QRgb fondo) {
    std::vector<Macchia> risultato;
    for (const Macchia& m : trova(image, qRgb(0, 0, 0))) {
        // The set must hold fondo and nothing else, so black that also meets the surround or a
        // second colour, as an outline does, is left out.
        if (!m.toccaBordo && m.intorno == QSet<QRgb>{fondo}) {
            risultato.push_back(m);
        }
    }
    return risultato;
}

}  // namespace macchie
