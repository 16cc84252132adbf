// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

#include "host/screenhost.h"
#include "toolkit/layout/design.h"

namespace common {

// What a button of a static screen does: one call to its host.
enum class Navigation { Show, UnloadOwn, EndProgram };

struct StaticClick {
    toolkit::ControlName button;
    Navigation navigation = Navigation::Show;
    host::ScreenId target = host::ScreenId::Form3;  // the screen a Show opens
    // Runs on the window a Show has just opened or brought forward.
    void (*thenOnShown)(toolkit::ScreenWindow* shown) = nullptr;
};

// A screen whose content never changes and whose buttons only open and close screens.
struct StaticScreenDesign {
    host::ScreenId id;
    toolkit::ScreenDesign screen;
    std::span<const StaticClick> clicks;
    // The picture element that shows the clip-art of two dice, if the screen has one.
    std::optional<toolkit::ControlName> clipArt;
};

class StaticScreen : public host::Screen {
  public:
    StaticScreen(host::ScreenHost& host, const StaticScreenDesign& design);

    toolkit::ScreenWindow* build() override;

  private:
    void click(const StaticClick& click);

    const StaticScreenDesign& design_;
};

// The maker of a static screen, for the host's table of screens.
host::ScreenMaker staticScreen(const StaticScreenDesign& design);

}  // namespace common
