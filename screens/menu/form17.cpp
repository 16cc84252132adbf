// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/form17.h"

#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"

namespace shell {
namespace {

using namespace toolkit;

// Lays out a small note window with one button that closes it, and prints the credits on its
// surface. The tables build on one another from top to bottom and end in kForm17. The credits are
// not among the controls, so they appear only once stampaNota runs on the window.
constexpr std::array kControls{
    ControlDesign{.name = "Command1",
                  .kind = Kind::SystemButton,
                  .caption = "CHIUDI NOTA",
                  .place = {1440, 2520, 1815, 375}},
};

constexpr ControlNames kName{kControls};

constexpr std::array kFocusOrder{kName("Command1")};

constexpr std::array kClicks{
    StaticClick{.button = kName("Command1"), .navigation = Navigation::UnloadOwn},
};

}  // namespace

constexpr StaticScreenDesign kForm17{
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
        // The lines hold accented letters, so their bytes are decoded as UTF-8.
        surface->print(QString::fromUtf8(riga));
    }
}

}  // namespace shell
