// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace dice {

// Where the table of the 36 cases draws each pair: cell (riga, colonna) holds the pair (riga,
// colonna), the first die's face growing downwards and the second's to the right. Its first die
// stands on a lattice, save for six cells set 120 twips off it. Every screen that shows the table
// puts its pairs here, so that they stand where "Casi possibili" has them.
struct AngoloCella {
    int left;
    int top;
};

constexpr AngoloCella angoloCella(int riga, int colonna) {
    constexpr int kSinistraColonna1 = 240;
    constexpr int kPassoColonne = 1920;
    constexpr int kAltoRiga1 = 840;
    constexpr int kPassoRighe = 1200;
    struct FuoriReticolo {
        int riga;
        int colonna;
        int dx;
        int dy;
    };
    constexpr std::array<FuoriReticolo, 6> kFuoriReticolo{{
        {3, 2, -120, 0},
        {4, 2, -120, 0},
        {5, 2, -120, 0},
        {6, 2, -120, 0},
        {6, 3, -120, 0},
        {4, 4, 0, -120},
    }};
    AngoloCella angolo{kSinistraColonna1 + kPassoColonne * (colonna - 1),
                       kAltoRiga1 + kPassoRighe * (riga - 1)};
    for (const FuoriReticolo& f : kFuoriReticolo) {
        if (f.riga == riga && f.colonna == colonna) {
            angolo.left += f.dx;
            angolo.top += f.dy;
        }
    }
    return angolo;
}

}  // namespace dice
