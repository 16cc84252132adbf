// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form17.h"

#include "shell/host/screenhost.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

namespace shell {
namespace {

using namespace toolkit;

// clang-format off
constexpr std::array kControls{
    ControlDesign{"Command1", Kind::SystemButton, "CHIUDI NOTA", {1440, 2520, 1815, 375}},
};
// clang-format on

constexpr std::array kFocusOrder{"Command1"};

// The focus order refers to controls by name, so "Command1" must be spelled the same here, in
// kControls and in kClicks.
constexpr ScreenDesign kDesign{
    {"Nota", {224, 224, 224}, false, 4680, 3195, true}, kControls, kFocusOrder};

// Closing from the button's own handler works because a window that deletes itself on close is
// deleted later, from the event loop.
constexpr std::array<ClickHandler, 1> kClicks{{
    {"Command1", [] { host::ScreenHost::unload(host::ScreenId::Form17); }},
}};

}  // namespace

ScreenWindow* Form17::build() {
    ScreenWindow* window = buildScreen(kDesign);
    connectClicks(window, kClicks);
    return window;
}

// The text is not part of the design, so a newly built window needs this call. The window is used
// unchecked and must be open.
void Form17::stampaNota(ScreenWindow* window) {
    DrawingSurface* surface = window->surface();
    surface->print();
    for (const char* riga : righeNota) {
        surface->print(QString::fromUtf8(riga));
    }
}

}  // namespace shell
