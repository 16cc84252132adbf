// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "screens/dice/dieface.h"

namespace toolkit {
class PictureGroup;
class ScreenWindow;
}  // namespace toolkit

namespace dice {

// Where the second die's picture stands from the first's, in twips.
struct Scarto {
    int dx = 0;
    int dy = 0;
};

// Small pairs stand 48 pixels apart and 8 lower, so the cyan die hides the back of the yellow one;
// large pairs stand level and just clear of each other.
constexpr Scarto scartoStandard(DieSize size) {
    return size == DieSize::Small ? Scarto{720, 120} : Scarto{1320, 0};
}

// The object names of a pair's two picture elements, as the screen's design calls them.
struct NomiCoppia {
    QString primo;
    QString secondo;
};

// What a screen reader calls a throw: "dado giallo 3 e dado azzurro 4, somma 7".
QString nomeAccessibileCoppia(DicePair pair);

// Puts a throw on `screen`: the first die's picture, yellow, with its top-left corner at (left,
// top) in twips, and the second die's, cyan, at (left + dx, top + dy) over it. Both belong to the
// screen and go with it; a screen reader meets them as the one pair returned.
toolkit::PictureGroup* mostraCoppia(toolkit::ScreenWindow* screen, DicePair pair, DieSize size,
                                    int left, int top, Scarto scarto, const NomiCoppia& nomi);
inline toolkit::PictureGroup* mostraCoppia(toolkit::ScreenWindow* screen, DicePair pair,
                                           DieSize size, int left, int top,
                                           const NomiCoppia& nomi) {
    return mostraCoppia(screen, pair, size, left, top, scartoStandard(size), nomi);
}

}  // namespace dice
