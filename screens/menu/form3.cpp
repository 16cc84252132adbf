// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/form3.h"

#include <array>

#include "screens/menu/form17.h"

namespace menu {
namespace {

using namespace toolkit;
using host::ScreenId;

// Describes the start menu as constant data; no function is defined here. kControls gives the look
// and place of the controls, and kName lets the later tables refer to them by name. kClicks joins
// each button to its effect: opening the lesson's menu, showing the note and printing its text, or
// ending the program. kForm3 gathers the tables into the one object the rest of the program sees.
constexpr Rgb kPink{255, 192, 255};
constexpr Rgb kButtonPink{255, 128, 255};

constexpr std::array kControls{
    ControlDesign{.name = "Label1",
                  .kind = Kind::Label,
                  .caption = "       Simulazione di esperimenti probabilistici",
                  .place = {1560, 840, 8775, 2295},
                  .background = kPink,
                  .font = {Family::TimesNewRoman, 18},
                  .align = Align::Centre},
    ControlDesign{.name = "ravemo",
                  .kind = Kind::Button,
                  .caption = "Lancio di due dadi",
                  .place = {2880, 3240, 1695, 975},
                  .background = kButtonPink,
                  .font = {Family::TimesNewRoman, 14.25}},
    ControlDesign{.name = "Image1", .kind = Kind::Picture, .place = {5160, 2760, 1920, 1665}},
    ControlDesign{.name = "nota",
                  .kind = Kind::Button,
                  .caption = "NOTA",
                  .place = {5520, 6840, 1335, 495},
                  .background = kButtonPink,
                  .font = {Family::TimesNewRoman, 12}},
    ControlDesign{.name = "esci",
                  .kind = Kind::Button,
                  .caption = "ESCI",
                  .place = {8760, 6600, 1695, 855},
                  .background = kButtonPink,
                  .font = {Family::TimesNewRoman, 14.25}},
};

// Built from kControls, so it has to follow it; a control renamed there must be renamed in each
// kName(...) below as well.
constexpr ControlNames kName{kControls};

// Not the order of kControls: the exit comes before the note. The label and the picture are left
// out, as they are not buttons.
constexpr std::array kFocusOrder{kName("ravemo"), kName("esci"), kName("nota")};
constexpr std::array kDescription{kName("Label1")};

// Each entry has either a screen to open or a navigation to carry out. The note also names
// stampaNota, to run once Form17 is shown, because the text is printed on that window and is not
// one of its controls.
constexpr std::array kClicks{
    common::StaticClick{.button = kName("ravemo"), .target = ScreenId::Form4},
    common::StaticClick{
        .button = kName("nota"), .target = ScreenId::Form17, .thenOnShown = stampaNota},
    common::StaticClick{.button = kName("esci"), .navigation = common::Navigation::EndProgram},
};

}  // namespace

// The background is the same pink as Label1's, so the title has no visible box around it. clipArt
// points at Image1, whose entry in kControls gives only a place.
constexpr common::StaticScreenDesign kForm3{
    .id = ScreenId::Form3,
    .screen = {{.caption = "Menu",
                .background = kPink,
                .clientWidth = 10290,
                .clientHeight = 7560,
                .describedBy = kDescription},
               kControls,
               kFocusOrder},
    .clicks = kClicks,
    .clipArt = kName("Image1"),
};

}  // namespace menu
