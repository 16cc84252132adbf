// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "host/screenid.h"
#include "screens/dice/dieface.h"

namespace catalogue {

// A place in twips from the top-left corner of a sum screen's client area.
struct Posto {
    // A twip is 1/1440 inch, so 120 twips are 8 pixels at 96 dpi. Two places are also subtracted
    // from each other: `SumScreen::build` takes the second die's place less the first's as an
    // offset.
    int left = 0;
    int top = 0;
};

// One favourable case as it stands on its screen: both pictures are placed, not derived, because
// the gap between them differs from pair to pair.
struct CoppiaMostrata {
    // The first number is the yellow die and the second the cyan one, each from 1 to 6.
    // `SumScreen::build` uses each less 1 as a checked index into its picture names, so a 0 or a 7
    // throws.
    dice::DicePair coppia;
    // The row for reading the pairs as a table, counted from 1; it moves no picture. The column is
    // not stored: the build restarts it at 0 whenever the row changes, so the pairs of one row
    // must stand together, from left to right.
    int riga = 1;
    // This place is the origin of the whole pair on its screen.
    Posto giallo;   // the first die
    // Given from the same corner as `giallo`, not relative to it. In the first pair of `kCinque`,
    // {1320, 1680} against {120, 1560} becomes an offset of 1200 across and 120 down.
    Posto azzurro;  // the second die
};

// All measures are in twips. The table fills these fields by position, so two places given in the
// wrong order would still compile and only swap the controls on the screen.
struct Impaginazione {
    int larghezza = 0;  // restored client area
    int altezza = 0;
    // Only the corners vary from sum to sum; the widths and heights of the three labels and the
    // button are constants in the sum screen's code.
    Posto intestazione;
    Posto fraseCasi;
    Posto fraseProbabilita;
    Posto torna;
};

// One record feeds two places: Form5 makes a button from it, and `SumScreen` lays out the whole
// window from it. Everything in it is a literal or a view of a constant, so both can build their
// control tables at compile time.
struct VoceCasiFavorevoli {
    // Must agree with the entry's position, which is the sum less 2; Form5 also uses it as the
    // number of the button.
    int somma = 0;
    // Both the target of the button on Form5 and the screen that `SumScreen::torna` unloads. A
    // wrong value would leave the window open when its own button is pressed.
    host::ScreenId schermo{};
    // Form5 spells these names out again in its focus order, so a rename has to be made there too.
    const char* pulsante = "";          // its button on Form5
    const char* titolo = "";            // window caption
    const char* intestazione = "";      // Label1(0), and the caption of `pulsante`
    const char* fraseCasi = "";         // Label1(1)
    // The fraction is plain text here, while the spoken percentage is worked out from the size of
    // `coppie`; the two agree only if both are kept in step.
    const char* fraseProbabilita = "";  // Label1(2)
    // A view that owns nothing; the arrays below are constants that last as long as the program.
    // Its size is the number of favourable cases out of 36: six pairs for the sum 7 give 6/36,
    // read out as 16,7 per cento.
    std::span<const CoppiaMostrata> coppie;
    Impaginazione posti;
};

namespace coppie {

// The declared size must match the pairs listed: a larger one would add default entries, which the
// span would count as cases.
inline constexpr std::array<CoppiaMostrata, 1> kDue{{
    {{1, 1}, 1, {1320, 2160}, {2640, 2160}},
}};
// The dice differ in colour, so 1 and 2 is another case than 2 and 1, and both are listed.
inline constexpr std::array<CoppiaMostrata, 2> kTre{{
    {{1, 2}, 1, {1320, 1920}, {2760, 1920}},
    {{2, 1}, 1, {6000, 1920}, {7440, 1920}},
}};
inline constexpr std::array<CoppiaMostrata, 3> kQuattro{{
    {{1, 3}, 1, {720, 1800}, {2040, 1800}},
    {{2, 2}, 1, {4440, 1800}, {5760, 1800}},
    {{3, 1}, 1, {8040, 1800}, {9360, 1800}},
}};
inline constexpr std::array<CoppiaMostrata, 4> kCinque{{
    {{1, 4}, 1, {120, 1560}, {1320, 1680}},
    {{2, 3}, 1, {3120, 1560}, {4320, 1680}},
    {{3, 2}, 1, {6000, 1560}, {7200, 1680}},
    {{4, 1}, 1, {9000, 1560}, {10200, 1680}},
}};
// The first list with two rows. The build gives its pairs the table cells (0,0), (0,1), (0,2),
// (1,0) and (1,1), counted from 0.
inline constexpr std::array<CoppiaMostrata, 5> kSei{{
    {{1, 5}, 1, {960, 1680}, {2280, 1680}},
    {{2, 4}, 1, {4560, 1680}, {5880, 1680}},
    {{3, 3}, 1, {8160, 1680}, {9480, 1680}},
    {{4, 2}, 2, {2880, 3240}, {4200, 3240}},
    {{5, 1}, 2, {6840, 3240}, {8160, 3240}},
}};
// The longest list, since each yellow face has a cyan one that completes 7. A sum s has s - 1
// pairs up to here and 13 - s beyond, so 8 has five.
inline constexpr std::array<CoppiaMostrata, 6> kSette{{
    {{1, 6}, 1, {960, 1800}, {2400, 1800}},
    {{2, 5}, 1, {4560, 1800}, {5880, 1800}},
    {{3, 4}, 1, {8160, 1800}, {9480, 1800}},
    {{4, 3}, 2, {960, 3360}, {2280, 3360}},
    {{5, 2}, 2, {4560, 3360}, {5880, 3360}},
    {{6, 1}, 2, {8160, 3360}, {9480, 3360}},
}};
// The last two pairs share row 2 although their tops are 3240 and 3360; the row cannot be worked
// out from the place.
inline constexpr std::array<CoppiaMostrata, 5> kOtto{{
    {{2, 6}, 1, {840, 1800}, {2160, 1800}},
    {{3, 5}, 1, {4320, 1800}, {5640, 1800}},
    {{4, 4}, 1, {7920, 1800}, {9240, 1800}},
    {{5, 3}, 2, {2040, 3240}, {3360, 3240}},
    {{6, 2}, 2, {6120, 3360}, {7440, 3360}},
}};
// Starts at 3, because a yellow 1 or 2 would need a cyan 8 or 7.
inline constexpr std::array<CoppiaMostrata, 4> kNove{{
    {{3, 6}, 1, {240, 1920}, {1440, 2160}},
    {{4, 5}, 1, {3120, 1920}, {4320, 2160}},
    {{5, 4}, 1, {6120, 1920}, {7320, 2160}},
    {{6, 3}, 1, {9000, 1800}, {10200, 2040}},
}};
inline constexpr std::array<CoppiaMostrata, 3> kDieci{{
    {{4, 6}, 1, {1200, 1920}, {2520, 2040}},
    {{5, 5}, 1, {4560, 1920}, {5880, 2040}},
    {{6, 4}, 1, {7800, 1920}, {9120, 2040}},
}};
inline constexpr std::array<CoppiaMostrata, 2> kUndici{{
    {{5, 6}, 1, {2040, 1920}, {3360, 2040}},
    {{6, 5}, 1, {6600, 1920}, {7920, 2040}},
}};
inline constexpr std::array<CoppiaMostrata, 1> kDodici{{
    {{6, 6}, 1, {3840, 1920}, {5160, 2040}},
}};

}  // namespace coppie

// Every sum from 2 to 12 in increasing order. The sentences are kept exactly as written, blanks and
// spelling included, so none of them is built from a pattern.
inline constexpr std::array<VoceCasiFavorevoli, 11> CasiFavorevoli{{
    {2,
     host::ScreenId::Form6,
     "C2",
     "Numero 2",
     "Casi favorevoli all'uscita del numero 2",
     "Vi è un unico caso favorevole all'uscita del numero 2",
     "Quindi la probabilità che esca il numero due è 1/36",
     coppie::kDue,
     {10140, 8040, {2520, 240}, {1200, 4320}, {1200, 5760}, {8520, 6960}}},
    {3,
     host::ScreenId::Form7,
     "C3",
     "Numero 3",
     "Casi favorevoli all'uscita del numero 3",
     "Vi sono due casi  favorevoli all'uscita del numero 3",
     "Quindi la probabilità che esca il numero tre è 2/36 cioè  1/18",
     coppie::kTre,
     {10590, 8070, {1320, 0}, {1440, 4080}, {1440, 5520}, {8520, 6720}}},
    {4,
     host::ScreenId::Form8,
     "C4",
     "Numero 4",
     "Casi favorevoli all'uscita del numero 4",
     "Vi sono tre casi  favorevoli all'uscita del numero 4",
     "Quindi la probabilità che esca il numero quattro è 3/36 cioè  1/12",
     coppie::kQuattro,
     {11520, 7080, {1440, 360}, {960, 4080}, {960, 5520}, {8640, 6720}}},
    {5,
     host::ScreenId::Form9,
     "C5",
     "Numero 5",
     "Casi favorevoli all'uscita del numero 5",
     "Vi sono quattro casi  favorevoli all'uscita del numero 5",
     "Quindi la probabilità che esca il numero cinque è 4/36 cioè  1/9",
     coppie::kCinque,
     {11595, 7830, {2280, 240}, {840, 3720}, {840, 5160}, {7920, 6360}}},
    {6,
     host::ScreenId::Form10,
     "C6",
     "Numero 6",
     "Casi favorevoli all'uscita del numero 6",
     "Vi sono cinque casi  favorevoli all'uscita del numero 6",
     "Quindi la probabilità che esca il numero sei è 5/36",
     coppie::kSei,
     {11595, 7110, {2520, 360}, {1320, 5040}, {1200, 6360}, {8880, 6960}}},
    {7,
     host::ScreenId::Form11,
     "C7",
     "Numero 7",
     "Casi favorevoli all'uscita del numero 7",
     "Vi sono sei casi  favorevoli all'uscita del numero 7",
     "Quindi la probabilità che esca il numero sette è 6/36 cioè 1/6",
     coppie::kSette,
     {11625, 6975, {2520, 480}, {1320, 5160}, {1200, 6480}, {8880, 7080}}},
    {8,
     host::ScreenId::Form12,
     "C8",
     "Numero 8",
     "Casi favorevoli all'uscita del numero 8",
     "Vi sono cinque casi  favorevoli all'uscita del numero 8",
     "Quindi la probabilità che esca il numero otto è 5/36",
     coppie::kOtto,
     {11355, 7845, {2280, 480}, {1080, 5160}, {960, 6480}, {8640, 7080}}},
    {9,
     host::ScreenId::Form13,
     "C9",
     "Numero 9",
     "Casi favorevoli all'uscita del numero 9",
     "Vi sono quattro casi  favorevoli all'uscita del numero 9",
     "Quindi la probabilità che esca il numero nove  è  4/36  cioè  1/9",
     coppie::kNove,
     {11610, 7545, {2280, 480}, {1080, 4320}, {960, 5640}, {7320, 7080}}},
    {10,
     host::ScreenId::Form14,
     "C10",
     "Numero 10",
     "Casi favorevoli all'uscita del numero 10",
     "Vi sono tre casi  favorevoli all'uscita del numero 10",
     "Quindi la probabilità che esca il numero dieci  è  3/36  cioè  1/12",
     coppie::kDieci,
     {11610, 7785, {2520, 480}, {1560, 4320}, {1440, 5640}, {7800, 7080}}},
    {11,
     host::ScreenId::Form15,
     "C11",
     "Numero 11",
     "Casi favorevoli all'uscita del numero 11",
     "Vi sono due casi  favorevoli all'uscita del numero 11",
     "Quindi la probabilità che esca il numero undicii  è  2/36  cioè  1/18",
     coppie::kUndici,
     {11595, 7650, {2400, 480}, {1440, 4320}, {1320, 5640}, {7680, 7080}}},
    {12,
     host::ScreenId::Form16,
     "C12",
     "Numero 12",
     "Casi favorevoli all'uscita del numero 12",
     "Vi è un solo caso  favorevole all'uscita del numero 12",
     "Quindi la probabilità che esca il numero dodici  è  1/36 ",
     coppie::kDodici,
     {10305, 7905, {1800, 480}, {1440, 4080}, {1320, 5400}, {6840, 7080}}},
}};

// The entry of the sum s, 2 to 12.
constexpr const VoceCasiFavorevoli& voceDellaSomma(int somma) {
    // Relies on the table having no gaps: 2 gives index 0 and 12 gives index 10. Outside that
    // range `at` throws; a sum of 1 becomes a huge unsigned index and is caught as well. In a
    // constant expression the same mistake stops the compilation.
    return CasiFavorevoli.at(std::size_t(somma - 2));
}

}  // namespace catalogue
