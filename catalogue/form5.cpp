// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/form5.h"

#include <array>

#include "catalogue/casifavorevoli.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;
using host::ScreenHost;
using host::ScreenId;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr FontSpec kLabelFont{Family::Algerian, 14.25};
constexpr FontSpec kButtonFont{Family::SnapItc, 11.25};

// Three columns by four rows in reading order, the sums first and Ctorna in the last cell; the
// spacing is not even, so the lines are listed rather than stepped.
constexpr std::array kColumnLefts{1080, 4320, 7440};
constexpr std::array kRowTops{2280, 3600, 4920, 6120};
constexpr int kButtonWidth = 2655;
constexpr int kButtonHeight = 975;
// One cell for each sum and one for Ctorna: eleven sums make 12, which fills the three by four
// grid exactly.
constexpr std::size_t kCells = CasiFavorevoli.size() + 1;

// The remainder by the three columns picks the left edge and the quotient picks the row. Index 4,
// the sum 6, gives column 1 and row 1, so left 4320 and top 3600.
constexpr TwipsRect cell(std::size_t index) {
    return {kColumnLefts[index % kColumnLefts.size()], kRowTops[index / kColumnLefts.size()],
            kButtonWidth, kButtonHeight};
}

// clang-format off
constexpr std::array kLabelControls{
    ControlDesign{"Label1(0)", Kind::Label, "Nel lancio di due dadi", {3960, 480, 3255, 375},
                  kWhite, kLabelFont},
    ControlDesign{"Label1(1)", Kind::Label,
                  "I possibili risultati sono   2  3  4  5  6  7  8  9  10  11  12",
                  {1680, 1080, 7815, 375}, kWhite, kLabelFont},
};
// clang-format on

// A sum's button shows the heading of its screen, so the two cannot drift apart.
constexpr std::array<ControlDesign, kLabelControls.size() + kCells> controls() {
    std::array<ControlDesign, kLabelControls.size() + kCells> all{};
    std::size_t n = 0;
    for (const ControlDesign& label : kLabelControls) {
        all[n++] = label;
    }
    for (std::size_t i = 0; i < CasiFavorevoli.size(); ++i) {
        const VoceCasiFavorevoli& voce = CasiFavorevoli[i];
        all[n++] = {voce.pulsante, Kind::Button, voce.intestazione, cell(i), kCyan, kButtonFont};
    }
    // After the two loops n is the last free slot: two labels and eleven sums make it 13 of 14.
    // The cell is index 11, at left 7440 and top 6120.
    all[n] = ControlDesign{"Ctorna", Kind::Button, "Torna", cell(kCells - 1), kCyan, kButtonFont};
    return all;
}

// Evaluated at compile time, so an index outside the grid or the array stops the build instead of
// reaching a running screen.
constexpr std::array kControls = controls();

// Listed by hand, because this order does not follow the cells: C7 comes after C4.
constexpr std::array kFocusOrder{"C2", "C4",  "C7",  "C12", "C9", "C6",
                                 "C3", "C10", "C11", "C8",  "C5", "Ctorna"};

constexpr std::array kDescription{"Label1(0)", "Label1(1)"};
constexpr ScreenDesign kDesign{
    {"Casi favorevoli", {192, 255, 255}, true, 11175, 7245, false, kDescription},
    kControls,
    kFocusOrder};

// The sum is a template argument, so each instance is a plain function that a constexpr table can
// hold with no captured state.
template <int somma>
void mostraSomma() {
    ScreenHost::show(voceDellaSomma(somma).schermo);
}

void torna() {
    ScreenHost::unload(ScreenId::Form5);
}

// The names must match those controls() takes from pulsante; renaming a button there means
// changing it here and in kFocusOrder too.
constexpr std::array<ClickHandler, kCells> kClicks{{
    {"C2", mostraSomma<2>},
    {"C3", mostraSomma<3>},
    {"C4", mostraSomma<4>},
    {"C5", mostraSomma<5>},
    {"C6", mostraSomma<6>},
    {"C7", mostraSomma<7>},
    {"C8", mostraSomma<8>},
    {"C9", mostraSomma<9>},
    {"C10", mostraSomma<10>},
    {"C11", mostraSomma<11>},
    {"C12", mostraSomma<12>},
    {"Ctorna", torna},
}};

}  // namespace

ScreenWindow* Form5::build() {
    // The window comes first, since connectClicks needs its buttons to exist.
    ScreenWindow* window = buildScreen(kDesign);
    connectClicks(window, kClicks);
    return window;
}

}  // namespace catalogue
