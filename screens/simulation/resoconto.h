// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

#include "engine/risultatilanci.h"

namespace simulation {

// How far the run had got when it was saved or printed.
enum class FineCorsa {
    Completa,  // every throw asked for was made
    Fermata,   // stopped on the way, its throws kept
    InCorso    // still running: what it had made at that moment
};

// A run as it leaves the program, in a file or on paper: its results, the sum whose frequency the
// chart follows, and when it was made.
struct Resoconto {
    engine::RisultatiLanci risultati;
    int sommaScelta = 7;
    QDateTime quando;
    FineCorsa fine = FineCorsa::Completa;
    // The chart shows the gap from the probability: the page draws the gap too.
    bool scarto = false;
};

// In how many of the 36 cases two dice make the sum s (2..12).
constexpr int casiFavorevoli(int s) {
    return 6 - (s > 7 ? s - 7 : 7 - s);
}

// The theoretical mean and standard deviation, as the simulation screen writes them.
inline constexpr const char* kMediaTeorica = "7";
inline constexpr const char* kSqmTeorico = "2,4152295";

// The figures of a run as the simulation screen writes them in its boxes (every digit of a
// count, no grouping, a decimal comma), for a file or a page to carry the same numbers.
struct TestiResoconto {
    struct Riga {
        int somma = 0;
        QString volte;
        QString frequenza;  // relative, as in the boxes ("0,16667")
        QString frazione;   // of the 36 cases ("6/36")
        QString decimale;   // the same, correctly rounded to 7 decimals ("0,1666667")
    };
    // The chosen sum after `lanci` throws.
    struct Punto {
        QString lanci;
        QString volte;
        QString frequenza;
    };

    std::array<Riga, 11> righe;
    QString media;  // empty when no throw was made
    QString sqm;
    std::vector<Punto> punti;  // every checkpoint, and the last throw made when it is not one
    QString lanci;             // asked for
    QString lanciFatti;
    QString data;  // "25/12/2026"
    QString ora;   // "17:58:03"
};

// For a file every count has every digit ungrouped; for the eye (`perLOcchio`, a page), counts of
// seven digits or more are grouped in threes ("1.666.666.667").
TestiResoconto testiResoconto(const Resoconto& resoconto, bool perLOcchio = false);

// How the run ended, in a sentence: with every digit ("simulazione fermata dopo 630123 lanci"),
// or, for a page, with the locale's grouping ("... dopo 630.123 lanci su 1.000.000").
QString testoFine(const Resoconto& resoconto, bool raggruppa);

// The locale of every number the program writes out: Italian, whatever the system says.
QLocale localeItaliano();

}  // namespace simulation
