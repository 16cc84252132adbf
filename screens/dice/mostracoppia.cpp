// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/dice/mostracoppia.h"

#include "screens/dice/immaginedado.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/picturegroup.h"

namespace dice {

// The yellow die's face comes first, so (1, 2) and (2, 1) get different names though both end in
// "somma 3".
QString nomeAccessibileCoppia(DicePair pair) {
    return QStringLiteral("dado giallo %1 e dado azzurro %2, somma %3")
        .arg(pair.first)
        .arg(pair.second)
        .arg(pair.sum());
}

toolkit::PictureGroup* mostraCoppia(toolkit::ScreenWindow* screen, DicePair pair, DieSize size,
                                    int left, int top, Scarto scarto, const NomiCoppia& nomi) {
    const DieFace primo{Die::First, pair.first, size};
    const DieFace secondo{Die::Second, pair.second, size};
    // Added second, so it lies over the first where the two overlap.
    toolkit::PictureElement* giallo =
        toolkit::addPicture(screen, nomi.primo.toUtf8().constData(), immagineDado(primo), left, top,
                            nomeAccessibile(primo));
    // The offset applies to the top-left corner: a small pair at (240, 840) with the standard
    // (720, 120) puts the cyan die at (960, 960).
    toolkit::PictureElement* azzurro =
        toolkit::addPicture(screen, nomi.secondo.toUtf8().constData(), immagineDado(secondo),
                            left + scarto.dx, top + scarto.dy, nomeAccessibile(secondo));
    // Yellow goes before cyan because Eventi::mostraLanci updates the members by position, first
    // die at index 0. The screen is passed as the group's owner, so callers keep the pointer
    // without deleting it.
    return new toolkit::PictureGroup(screen, {giallo, azzurro}, nomeAccessibileCoppia(pair));
}

}  // namespace dice
