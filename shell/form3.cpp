// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form3.h"

#include <array>

#include "shell/clipart.h"
#include "shell/form17.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

namespace shell {
namespace {

using namespace toolkit;
using host::ScreenHost;
using host::ScreenId;

// Shared by Label1 and the window's design, so a change here recolours both.
constexpr Rgb kPink{255, 192, 255};
constexpr Rgb kButtonPink{255, 128, 255};

// clang-format off
constexpr std::array kControls{
    ControlDesign{"Label1", Kind::Label, "       Simulazione di esperimenti probabilistici",
                  {1560, 840, 8775, 2295}, kPink, {Family::TimesNewRoman, 18}, Align::Centre},
    ControlDesign{"ravemo", Kind::Button, "Lancio di due dadi", {2880, 3240, 1695, 975},
                  kButtonPink, {Family::TimesNewRoman, 14.25}},
    ControlDesign{"Image1", Kind::Picture, "", {5160, 2760, 1920, 1665}},
    ControlDesign{"nota", Kind::Button, "NOTA", {5520, 6840, 1335, 495}, kButtonPink,
                  {Family::TimesNewRoman, 12}},
    ControlDesign{"esci", Kind::Button, "ESCI", {8760, 6600, 1695, 855}, kButtonPink,
                  {Family::TimesNewRoman, 14.25}},
};
// clang-format on

constexpr std::array kFocusOrder{"ravemo", "esci", "nota"};

constexpr std::array kDescription{"Label1"};
constexpr ScreenDesign kDesign{
    {"Menu", kPink, true, 10290, 7560, false, kDescription}, kControls, kFocusOrder};

// The order matters: window() returns null until show() has built the window. If the note is
// already open, show() only brings it to the front and the text is printed again.
void nota() {
    ScreenHost::show(ScreenId::Form17);
    Form17::stampaNota(ScreenHost::window(ScreenId::Form17));
}

// The array's size is written out, so a fourth button needs it raised to 4. "esci" hides the
// windows and leaves the event loop instead of closing them one by one.
constexpr std::array<ClickHandler, 3> kClicks{{
    {"ravemo", [] { ScreenHost::show(ScreenId::Form4); }},
    {"nota", nota},
    {"esci", [] { ScreenHost::endProgram(); }},
}};

}  // namespace

// ScreenHost::show calls this when the menu has no window, then shows the result itself.
ScreenWindow* Form3::build() {
    ScreenWindow* window = buildScreen(kDesign);
    // Needs buildScreen first, since Image1 exists only from then on.
    mostraClipArt(window, "Image1");
    connectClicks(window, kClicks);
    return window;
}

}  // namespace shell
