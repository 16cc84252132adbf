// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "screens/dice/dieface.h"

// A die in oblique view, in picture pixels from the top-left corner: the front face square with
// the pips, the top and right faces receding up and to the right. The two sizes are drawn each at
// its own size, so they do not share proportions.
namespace dice::geometria {

struct Punto {
    int x = 0;
    int y = 0;
};

// A black line one pixel wide. A sloping line has one pixel per row and steps one column a row
// until it reaches its end column, so a line with more rows than columns ends upright.
struct Spigolo {
    Punto da;
    Punto a;
};

// A pip is drawn row by row, each row centred in the pip's box.
struct FormaPip {
    int larghezza = 0;
    std::span<const int> righe;
};

struct Disegno {
    int lato = 0;  // the picture is square
    std::array<Spigolo, 9> spigoli;
    FormaPip pip;
    FormaPip pipDelloUno;                        // the lone pip of face 1
    std::array<std::span<const Punto>, 6> pips;  // top-left corners of the pips' boxes, by face
};

namespace grande {

inline constexpr std::array<int, 12> kRighePip{5, 9, 11, 11, 13, 13, 13, 13, 11, 11, 9, 5};
inline constexpr std::array<int, 11> kRighePipDelloUno{5, 9, 11, 11, 13, 13, 13, 11, 11, 9, 5};

inline constexpr std::array<Punto, 1> kUno{{{27, 47}}};
inline constexpr std::array<Punto, 2> kDue{{{36, 33}, {13, 59}}};
inline constexpr std::array<Punto, 3> kTre{{{40, 29}, {24, 46}, {7, 64}}};
inline constexpr std::array<Punto, 4> kQuattro{{{9, 32}, {36, 32}, {9, 60}, {36, 61}}};
inline constexpr std::array<Punto, 5> kCinque{{{7, 29}, {40, 29}, {24, 46}, {7, 64}, {40, 64}}};
inline constexpr std::array<Punto, 6> kSei{
    {{10, 29}, {36, 29}, {10, 47}, {36, 47}, {10, 65}, {36, 65}}};

// clang-format off
inline constexpr Disegno kDisegno{
    85,
    {{
        {{1, 22}, {62, 22}}, {{62, 22}, {62, 83}}, {{62, 83}, {1, 83}}, {{1, 83}, {1, 22}},  // front
        {{21, 1}, {83, 1}},    // back of the top face
        {{83, 1}, {83, 62}},   // back of the right face
        {{1, 22}, {21, 1}},    // 22 rows over 21 columns: upright in its top row
        {{62, 22}, {83, 1}},
        {{62, 83}, {83, 62}},
    }},
    {13, kRighePip},
    {13, kRighePipDelloUno},
    {kUno, kDue, kTre, kQuattro, kCinque, kSei},
};
// clang-format on

}  // namespace grande

namespace piccolo {

inline constexpr std::array<int, 11> kRighePip{5, 7, 9, 11, 11, 11, 11, 11, 9, 7, 5};

inline constexpr std::array<Punto, 1> kUno{{{16, 31}}};
inline constexpr std::array<Punto, 2> kDue{{{25, 23}, {7, 40}}};
inline constexpr std::array<Punto, 3> kTre{{{29, 19}, {16, 31}, {3, 45}}};
inline constexpr std::array<Punto, 4> kQuattro{{{7, 22}, {27, 22}, {7, 42}, {27, 42}}};
inline constexpr std::array<Punto, 5> kCinque{{{3, 19}, {29, 19}, {16, 31}, {3, 45}, {28, 45}}};
inline constexpr std::array<Punto, 6> kSei{
    {{7, 18}, {25, 18}, {7, 32}, {25, 32}, {7, 46}, {25, 46}}};

// clang-format off
inline constexpr Disegno kDisegno{
    59,
    {{
        {{0, 16}, {42, 16}}, {{42, 16}, {42, 58}}, {{42, 58}, {0, 58}}, {{0, 58}, {0, 16}},  // front
        {{16, 0}, {58, 0}},
        {{58, 0}, {58, 42}},
        {{0, 16}, {16, 0}},
        {{42, 16}, {58, 0}},
        {{42, 58}, {58, 42}},
    }},
    {11, kRighePip},
    {11, kRighePip},
    {kUno, kDue, kTre, kQuattro, kCinque, kSei},
};
// clang-format on

}  // namespace piccolo

constexpr const Disegno& disegno(DieSize size) {
    return size == DieSize::Large ? grande::kDisegno : piccolo::kDisegno;
}

}  // namespace dice::geometria
