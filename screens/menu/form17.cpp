// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/form17.h"

#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"

namespace menu {
namespace {

using namespace toolkit;

// Describes the small "Nota" window as constant tables, with a single button that unloads the
// window, and prints the note's lines on its surface. The printing is a separate step, to be run
// on a window that already exists.
constexpr std::array kControls{
    ControlDesign{.name = "Command1",
                  .kind = Kind::SystemButton,
                  .caption = "CHIUDI NOTA",
                  .place = {1440, 2520, 1815, 375}},
};

constexpr ControlNames kName{kControls};

constexpr std::array kFocusOrder{kName("Command1")};

constexpr std::array kClicks{
    common::StaticClick{.button = kName("Command1"), .navigation = common::Navigation::UnloadOwn},
};

}  // namespace

// ownSurface goes with stampaNota, which prints straight to window->surface() and so needs the
// window to have one.
constexpr common::StaticScreenDesign kForm17{
    .id = host::ScreenId::Form17,
    .screen = {{.caption = "Nota",
                .background = {224, 224, 224},
                .maximised = false,
                .clientWidth = 4680,
                .clientHeight = 3195,
                .ownSurface = true},
               kControls,
               kFocusOrder},
    .clicks = kClicks,
};

void stampaNota(ScreenWindow* window) {
    DrawingSurface* surface = window->surface();
    surface->print();
    for (const char* riga : righeNota) {
        // The lines are UTF-8 bytes with accented letters, as in "probabilità", so they are
        // decoded explicitly.
        surface->print(QString::fromUtf8(riga));
    }
}

}  // namespace menu
