// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/screens.h"

#include "catalogue/casifavorevoli.h"
#include "catalogue/form2.h"
#include "catalogue/form5.h"
#include "catalogue/sumscreen.h"
#include "shell/form17.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "simulation/form1.h"
#include "simulation/grafico.h"

namespace shell {

// Builds the table that pairs screen ids with functions that make the screen for a given host.
// Some entries are lambdas that pass the host on, others come from staticScreen around a design
// constant, and the sum screens are appended from the CasiFavorevoli table. The lambdas build no
// screen until they are called.
host::ScreenMakers everyScreen() {
    using host::ScreenHost;
    using host::ScreenId;
    host::ScreenMakers makers{
        {ScreenId::Form1,
         [](ScreenHost& host) { return std::make_unique<simulation::Form1>(host); }},
        {ScreenId::Form2,
         [](ScreenHost& host) { return std::make_unique<catalogue::Form2>(host); }},
        {ScreenId::Form3, staticScreen(kForm3)},
        {ScreenId::Form4, staticScreen(kForm4)},
        {ScreenId::Form5, staticScreen(catalogue::kForm5)},
        {ScreenId::Form17, staticScreen(kForm17)},
        {ScreenId::Grafico,
         [](ScreenHost& host) { return std::make_unique<simulation::Grafico>(host); }},
    };
    for (const catalogue::VoceCasiFavorevoli& voce : catalogue::CasiFavorevoli) {
        // The sum is captured by value, so the maker does not depend on the loop variable after
        // this function returns.
        makers.emplace_back(voce.schermo, [somma = voce.somma](ScreenHost& host) {
            return std::make_unique<catalogue::SumScreen>(host, somma);
        });
    }
    return makers;
}

}  // namespace shell
