// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screens.h"

#include "screens/catalogue/casifavorevoli.h"
#include "screens/catalogue/form2.h"
#include "screens/catalogue/form5.h"
#include "screens/catalogue/sumscreen.h"
#include "screens/events/eventi.h"
#include "screens/events/graficoevento.h"
#include "screens/menu/form17.h"
#include "screens/menu/form3.h"
#include "screens/menu/form4.h"
#include "screens/simulation/form1.h"
#include "screens/simulation/grafico.h"

namespace app {

// Builds no screen: it returns a list of identifiers, each paired with a function that makes the
// screen when called with the host. The makers written here hand over a unique_ptr, so the caller
// owns the instance.
host::ScreenMakers everyScreen() {
    using host::ScreenHost;
    using host::ScreenId;
    host::ScreenMakers makers{
        {ScreenId::Form1,
         [](ScreenHost& host) { return std::make_unique<simulation::Form1>(host); }},
        {ScreenId::Form2,
         [](ScreenHost& host) { return std::make_unique<catalogue::Form2>(host); }},
        {ScreenId::Form3, common::staticScreen(menu::kForm3)},
        {ScreenId::Form4, common::staticScreen(menu::kForm4)},
        {ScreenId::Form5, common::staticScreen(catalogue::kForm5)},
        {ScreenId::Form17, common::staticScreen(menu::kForm17)},
        {ScreenId::Grafico,
         [](ScreenHost& host) { return std::make_unique<simulation::Grafico>(host); }},
        {ScreenId::Eventi, [](ScreenHost& host) { return std::make_unique<events::Eventi>(host); }},
        {ScreenId::GraficoEvento,
         [](ScreenHost& host) { return std::make_unique<events::GraficoEvento>(host); }},
    };
    // The screens of the single sums share one class and differ only in the sum passed to it, so
    // their makers come from the table: a row added there gets its maker without a change here.
    for (const catalogue::VoceCasiFavorevoli& voce : catalogue::CasiFavorevoli) {
        // The sum is copied into the maker, which is called after this loop and its voce are gone.
        makers.emplace_back(voce.schermo, [somma = voce.somma](ScreenHost& host) {
            return std::make_unique<catalogue::SumScreen>(host, somma);
        });
    }
    return makers;
}

}  // namespace app
