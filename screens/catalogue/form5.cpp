// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/catalogue/form5.h"

#include <array>

#include "screens/catalogue/casifavorevoli.h"

namespace catalogue {
namespace {

using namespace toolkit;
using host::ScreenId;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr FontSpec kLabelFont{Family::Algerian, 14.25};
constexpr FontSpec kButtonFont{Family::SnapItc, 11.25};

// Three columns by four rows in reading order, the sums first and Ctorna in the last cell; the
// spacing is not even, so the lines are listed rather than stepped.
constexpr std::array kColumnLefts{1080, 4320, 7440};
// The first two steps are 1320 twips and the last is 1200.
constexpr std::array kRowTops{2280, 3600, 4920, 6120};
// The closest columns are 3120 twips apart and the closest rows 1200, so buttons of this size
// leave gaps of at least 465 across and 225 down.
constexpr int kButtonWidth = 2655;
constexpr int kButtonHeight = 975;
// Eleven sums and the way back fill the 3 by 4 grid exactly. One more entry in the table would
// need another row top.
constexpr std::size_t kCells = CasiFavorevoli.size() + 1;

// Fills a row before moving down. Index 7, the sum 9, has 7 % 3 = 1 and 7 / 3 = 2, so it stands at
// left 4320 and top 4920.
constexpr TwipsRect cell(std::size_t index) {
    return {kColumnLefts[index % kColumnLefts.size()], kRowTops[index / kColumnLefts.size()],
            kButtonWidth, kButtonHeight};
}

constexpr std::array kLabelControls{
    ControlDesign{.name = "Label1(0)",
                  .kind = Kind::Label,
                  .caption = "Nel lancio di due dadi",
                  .place = {3960, 480, 3255, 375},
                  .background = kWhite,
                  .font = kLabelFont},
    ControlDesign{.name = "Label1(1)",
                  .kind = Kind::Label,
                  .caption = "I possibili risultati sono   2  3  4  5  6  7  8  9  10  11  12",
                  .place = {1680, 1080, 7815, 375},
                  .background = kWhite,
                  .font = kLabelFont},
};

// A sum's button heard with its number first: the caption says it last, after words that are the
// same on every button.
constexpr std::array<const char*, CasiFavorevoli.size()> kNomiParlati{
    "2, casi favorevoli",  "3, casi favorevoli",  "4, casi favorevoli",  "5, casi favorevoli",
    "6, casi favorevoli",  "7, casi favorevoli",  "8, casi favorevoli",  "9, casi favorevoli",
    "10, casi favorevoli", "11, casi favorevoli", "12, casi favorevoli",
};

// A sum's button shows the heading of its screen, so the two cannot drift apart.
constexpr std::array<ControlDesign, kLabelControls.size() + kCells> controls() {
    std::array<ControlDesign, kLabelControls.size() + kCells> all{};
    std::size_t n = 0;
    for (const ControlDesign& label : kLabelControls) {
        all[n++] = label;
    }
    for (std::size_t i = 0; i < CasiFavorevoli.size(); ++i) {
        const VoceCasiFavorevoli& voce = CasiFavorevoli[i];
        all[n++] = {.name = voce.pulsante,
                    .kind = Kind::Button,
                    .caption = voce.intestazione,
                    .place = cell(i),
                    .background = kCyan,
                    .font = kButtonFont,
                    .accessibleName = kNomiParlati[i]};
    }
    all[n] = ControlDesign{.name = "Ctorna",
                           .kind = Kind::Button,
                           .caption = "Torna",
                           .place = cell(kCells - 1),
                           .background = kCyan,
                           .font = kButtonFont};
    return all;
}

// Computed during compilation, so a slot or a cell out of range stops the build.
constexpr std::array kControls = controls();

constexpr ControlNames kName{kControls};

constexpr std::array kFocusOrder = kName(
    std::array{"C2", "C4", "C7", "C12", "C9", "C6", "C3", "C10", "C11", "C8", "C5", "Ctorna"});
// Beside the designed Tab order, the arrows and the digits go through the sums as they count,
// and on to Ctorna in the last cell.
template <std::size_t... I>
consteval auto perNumero(std::index_sequence<I...> /*sums*/) {
    return std::array{
        NumberedControl{.control = kName(CasiFavorevoli[I].pulsante),
                        .number = CasiFavorevoli[I].somma}...,
        NumberedControl{.control = kName("Ctorna")},
    };
}
constexpr auto kPerNumero = perNumero(std::make_index_sequence<CasiFavorevoli.size()>{});

constexpr std::array kDescription = kName(std::array{"Label1(0)", "Label1(1)"});

// A sum's button shows its screen; the last cell goes back.
template <std::size_t... I>
consteval auto clicks(std::index_sequence<I...> /*sums*/) {
    return std::array{
        common::StaticClick{.button = kName(CasiFavorevoli[I].pulsante),
                            .target = CasiFavorevoli[I].schermo}...,
        common::StaticClick{.button = kName("Ctorna"), .navigation = common::Navigation::UnloadOwn},
    };
}

constexpr auto kClicks = clicks(std::make_index_sequence<CasiFavorevoli.size()>{});

}  // namespace

constexpr common::StaticScreenDesign kForm5{
    .id = ScreenId::Form5,
    .screen = {{.caption = "Casi favorevoli",
                .background = {192, 255, 255},
                .clientWidth = 11175,
                .clientHeight = 7245,
                .describedBy = kDescription},
               kControls,
               kFocusOrder,
               kPerNumero},
    .clicks = kClicks,
};

}  // namespace catalogue
