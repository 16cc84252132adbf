// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/staticscreen.h"

#include "screens/common/clipart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

namespace common {

// Makes screens out of a design alone: staticScreen returns a maker, build creates the window and
// ties its buttons to click, and click asks the host to show another screen, unload this one or
// end the program.
StaticScreen::StaticScreen(host::ScreenHost& host, const StaticScreenDesign& design)
    : host::Screen(host), design_(design) {}

toolkit::ScreenWindow* StaticScreen::build() {
    toolkit::ScreenWindow* window = toolkit::buildScreen(design_.screen);
    if (design_.clipArt) {
        mostraClipArt(window, *design_.clipArt);
    }
    for (const StaticClick& c : design_.clicks) {
        // `c` is captured by reference, so the design's list of clicks must stay in place while
        // the window can be clicked.
        toolkit::onClick(window, c.button, [this, &c] { click(c); });
    }
    return window;
}

void StaticScreen::click(const StaticClick& c) {
    switch (c.navigation) {
        case Navigation::Show:
            host().show(c.target);
            // Runs after show(), so that it receives the target's window once that has been asked
            // for.
            if (c.thenOnShown) {
                c.thenOnShown(host().window(c.target));
            }
            break;
        case Navigation::UnloadOwn:
            host().unload(design_.id);
            break;
        case Navigation::EndProgram:
            host().endProgram();
            break;
    }
}

host::ScreenMaker staticScreen(const StaticScreenDesign& design) {
    return
        [&design](host::ScreenHost& host) { return std::make_unique<StaticScreen>(host, design); };
}

}  // namespace common
