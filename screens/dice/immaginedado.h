// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include "screens/dice/dieface.h"

namespace dice {

inline constexpr QRgb kGiallo = qRgb(255, 255, 0);
inline constexpr QRgb kAzzurro = qRgb(128, 255, 255);
inline constexpr QRgb kNero = qRgb(0, 0, 0);

constexpr QRgb coloreDelDado(Die die) {
    return die == Die::First ? kGiallo : kAzzurro;
}

// The picture of a die face: black outlines and pips on the die's colour, transparent outside the
// cube. Drawn the first time it is asked for; every later call hands back the same image.
const QImage& immagineDado(DieFace face);

// What a screen reader says for the picture: "dado giallo, 3" or "dado azzurro, 3".
QString nomeAccessibile(DieFace face);

}  // namespace dice
