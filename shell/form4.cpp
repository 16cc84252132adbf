// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form4.h"

#include <array>

#include "shell/clipart.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

namespace shell {
namespace {

using namespace toolkit;
using host::ScreenHost;
using host::ScreenId;

constexpr Rgb kWhite{255, 255, 255};
// Used by all four buttons, while the labels and the window are white.
constexpr Rgb kPaleGreen{242, 254, 207};
constexpr FontSpec kButtonFont{Family::SnapItc, 14.25};

// clang-format off
constexpr std::array kControls{
    ControlDesign{"Image1", Kind::Picture, "", {2400, 360, 1920, 1665}},
    ControlDesign{"Label1(0)", Kind::Label, "Lancio di due dadi ", {4680, 600, 4335, 1575}, kWhite,
                  {Family::SnapItc, 18}},
    ControlDesign{"Label1(1)", Kind::Label,
                  "I possibili risultati sono   2  3  4  5  6  7  8  9  10  11  12",
                  {1800, 2640, 8175, 735}, kWhite, {Family::Algerian, 14.25}},
    ControlDesign{"Casiposs", Kind::Button, "Visualizza tutti i casi possibili",
                  {1560, 3960, 3735, 1335}, kPaleGreen, kButtonFont},
    ControlDesign{"Casifav", Kind::Button,
                  "Visualizza tutti i casi favorevoli ai diversi risultati ottenibili",
                  {1560, 5640, 3735, 1695}, kPaleGreen, kButtonFont},
    ControlDesign{"simulazione", Kind::Button,
                  "Simulazione di un esperimento in cui il lancio dei due dadi viene ripetuto n "
                  "volte, con n scelto dall'utente",
                  {6240, 3960, 3735, 2535}, kPaleGreen, kButtonFont},
    ControlDesign{"torna", Kind::Button, "Torna", {6240, 6840, 3735, 495}, kPaleGreen,
                  kButtonFont},
};
// clang-format on

constexpr std::array kFocusOrder{"Casiposs", "Casifav", "simulazione", "torna"};

// Both names must match labels in kControls, including the index in brackets.
constexpr std::array kDescription{"Label1(0)", "Label1(1)"};
constexpr ScreenDesign kDesign{
    {"due dadi", kWhite, true, 10890, 7395, false, kDescription}, kControls, kFocusOrder};

// The first three buttons leave this window open beneath the new one, and pressing one again while
// its screen is open brings that window forward instead of building a second. "torna" closes only
// Form4: opening it did not close the start menu, so nothing has to be reopened, and screens
// opened from here are not unloaded with it.
constexpr std::array<ClickHandler, 4> kClicks{{
    {"Casiposs", [] { ScreenHost::show(ScreenId::Form2); }},
    {"Casifav", [] { ScreenHost::show(ScreenId::Form5); }},
    {"simulazione", [] { ScreenHost::show(ScreenId::Form1); }},
    {"torna", [] { ScreenHost::unload(ScreenId::Form4); }},
}};

}  // namespace

// Runs at each opening, because closing destroys the window. Nothing is kept in Form4 between
// openings, so every control starts as designed.
ScreenWindow* Form4::build() {
    ScreenWindow* window = buildScreen(kDesign);
    // Image1 is designed without text or picture and gets its content here, so it must come after
    // buildScreen.
    mostraClipArt(window, "Image1");
    // Each name in kClicks has to be that of a button in kControls.
    connectClicks(window, kClicks);
    return window;
}

}  // namespace shell
