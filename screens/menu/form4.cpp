// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/form4.h"

#include <array>

namespace menu {
namespace {

using namespace toolkit;
using host::ScreenId;

// Describes the lesson's menu as constant data, in the same way as the start menu: controls first,
// then the focus order, the describing labels and the clicks, which all refer to the controls
// through kName. Four buttons open the screens of the lesson and the fifth unloads this one.
// kForm4 gathers the tables under the screen's id. A further button needs an entry in kControls,
// in kFocusOrder and in kClicks.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPaleGreen{242, 254, 207};
// Shared by the five buttons, so that a change of face or size reaches them together; the two
// labels set their own.
constexpr FontSpec kButtonFont{Family::SnapItc, 14.25};

// The buttons stand in two columns, at 1560 and at 6240, both 3735 wide. In the right one
// "simulazione" starts at 3960 and is 2535 high, so it ends at 6495, above "torna" at 6840: a
// taller button means moving the one beneath it.
constexpr std::array kControls{
    ControlDesign{.name = "Image1", .kind = Kind::Picture, .place = {2400, 360, 1920, 1665}},
    ControlDesign{.name = "Label1(0)",
                  .kind = Kind::Label,
                  .caption = "Lancio di due dadi ",
                  .place = {4680, 600, 4335, 1575},
                  .background = kWhite,
                  .font = {Family::SnapItc, 18}},
    ControlDesign{.name = "Label1(1)",
                  .kind = Kind::Label,
                  .caption = "I possibili risultati sono   2  3  4  5  6  7  8  9  10  11  12",
                  .place = {1800, 2640, 8175, 735},
                  .background = kWhite,
                  .font = {Family::Algerian, 14.25}},
    ControlDesign{.name = "Casiposs",
                  .kind = Kind::Button,
                  .caption = "Visualizza tutti i casi possibili",
                  .place = {1560, 3960, 3735, 1335},
                  .background = kPaleGreen,
                  .font = kButtonFont},
    ControlDesign{.name = "Casifav",
                  .kind = Kind::Button,
                  .caption = "Visualizza tutti i casi favorevoli ai diversi risultati ottenibili",
                  .place = {1560, 5640, 3735, 1695},
                  .background = kPaleGreen,
                  .font = kButtonFont},
    ControlDesign{.name = "simulazione",
                  .kind = Kind::Button,
                  .caption = "Simulazione di un esperimento in cui il lancio dei due dadi viene "
                             "ripetuto n volte, con n scelto dall'utente",
                  .place = {6240, 3960, 3735, 2535},
                  .background = kPaleGreen,
                  .font = kButtonFont},
    // Opens "Eventi"; in the free space below "Casifav", in the face and colours of its neighbours.
    ControlDesign{.name = "eventi",
                  .kind = Kind::Button,
                  .caption = "Scegli tu un evento e calcola la sua probabilità",
                  .place = {1560, 7680, 3735, 1305},
                  .background = kPaleGreen,
                  .font = kButtonFont},
    ControlDesign{.name = "torna",
                  .kind = Kind::Button,
                  .caption = "Torna",
                  .place = {6240, 6840, 3735, 495},
                  .background = kPaleGreen,
                  .font = kButtonFont},
};

// The names are matched as written in kControls, so the labels are asked for with their number in
// brackets, "Label1(0)" and "Label1(1)".
constexpr ControlNames kName{kControls};

// The left column's first two buttons, then the simulation, then "eventi", with the way back last.
// The order is set here by hand and does not follow from the places.
constexpr std::array kFocusOrder{kName("Casiposs"), kName("Casifav"), kName("simulazione"),
                                 kName("eventi"), kName("torna")};
// Both labels, title first and possible results second, since together they say what the screen is
// about.
constexpr std::array kDescription{kName("Label1(0)"), kName("Label1(1)")};

// The first four entries name a target screen. "torna" has none: it unloads its own screen, unlike
// the start menu's "esci", which ends the whole program.
constexpr std::array kClicks{
    common::StaticClick{.button = kName("Casiposs"), .target = ScreenId::Form2},
    common::StaticClick{.button = kName("Casifav"), .target = ScreenId::Form5},
    common::StaticClick{.button = kName("simulazione"), .target = ScreenId::Form1},
    common::StaticClick{.button = kName("eventi"), .target = ScreenId::Eventi},
    common::StaticClick{.button = kName("torna"), .navigation = common::Navigation::UnloadOwn},
};

}  // namespace

// White here as in both labels, which therefore show no box of their own; the buttons stand out in
// pale green.
constexpr common::StaticScreenDesign kForm4{
    .id = ScreenId::Form4,
    .screen = {{.caption = "due dadi",
                .background = kWhite,
                .clientWidth = 10890,
                .clientHeight = 7395,
                .describedBy = kDescription},
               kControls,
               kFocusOrder},
    .clicks = kClicks,
    .clipArt = kName("Image1"),
};

}  // namespace menu
