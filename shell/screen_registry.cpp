// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/form2.h"
#include "catalogue/form5.h"
#include "catalogue/sumscreen.h"
#include "shell/form17.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "shell/host/screenhost.h"
#include "simulation/form1.h"

namespace host {

// Makes a new screen for the given id and hands its ownership to the caller. Six ids have a class
// of their own; an id without a case becomes the shared sum screen.
std::unique_ptr<Screen> createScreen(ScreenId id) {
    switch (id) {
        case ScreenId::Form1:
            return std::make_unique<simulation::Form1>();
        case ScreenId::Form2:
            return std::make_unique<catalogue::Form2>();
        case ScreenId::Form3:
            return std::make_unique<shell::Form3>();
        case ScreenId::Form4:
            return std::make_unique<shell::Form4>();
        case ScreenId::Form5:
            return std::make_unique<catalogue::Form5>();
        case ScreenId::Form17:
            return std::make_unique<shell::Form17>();
        default:
            // The sum comes from the enumerator's numeric value, so an id of value 6 gives 2.
            // Renumbering ScreenId would change it.
            return std::make_unique<catalogue::SumScreen>(int(id) - 4);
    }
}

}  // namespace host
