// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The designed colours that the suites read back from the screens.
namespace support {

inline constexpr QRgb kNero = qRgb(0, 0, 0);
inline constexpr QRgb kGiallo = qRgb(255, 255, 0);         // the first die
inline constexpr QRgb kAzzurro = qRgb(128, 255, 255);      // the second die
inline constexpr QRgb kVerdeChiaro = qRgb(192, 255, 192);  // the sum screens
inline constexpr QRgb kSfondoCasiPossibili = qRgb(253, 255, 255);

}  // namespace support
