// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/sumscreen.h"

#include <QAbstractButton>
#include <array>

#include "catalogue/casifavorevoli.h"
#include "catalogue/dice/mostracoppia.h"
#include "shell/host/screenhost.h"
#include "shell/toolkit/picturegroup.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;

constexpr Rgb kLightGreen{192, 255, 192};
constexpr Rgb kGreen{0, 255, 0};
constexpr FontSpec kLabelFont{Family::SnapItc, 15.75};
constexpr FontSpec kTornaFont{Family::SnapItc, 14.25};
constexpr int kLabelWidth = 7215;

// clang-format off
constexpr std::array<ControlDesign, 4> controlli(const VoceCasiFavorevoli& voce)
{
    // Texts and positions come from the entry; sizes, colours and fonts are the same for every
    // sum.
    const Impaginazione& p = voce.posti;
    return {{
        {"Label1(0)", Kind::Label, voce.intestazione,
         {p.intestazione.left, p.intestazione.top, kLabelWidth, 975}, kLightGreen, kLabelFont},
        {"Label1(1)", Kind::Label, voce.fraseCasi,
         {p.fraseCasi.left, p.fraseCasi.top, kLabelWidth, 1095}, kLightGreen, kLabelFont},
        {"Label1(2)", Kind::Label, voce.fraseProbabilita,
         {p.fraseProbabilita.left, p.fraseProbabilita.top, kLabelWidth, 975}, kLightGreen,
         kLabelFont},
        {"Ctorna", Kind::Button, "Torna", {p.torna.left, p.torna.top, 2415, 855}, kGreen,
         kTornaFont},
    }};
}
// clang-format on

constexpr std::array kControlli = [] {
    // Row i belongs to entry i of CasiFavorevoli, and kProgetti pairs the two by that same index.
    std::array<std::array<ControlDesign, 4>, CasiFavorevoli.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = controlli(CasiFavorevoli[i]);
    }
    return all;
}();

constexpr std::array kFocusOrder{"Ctorna"};
// The heading and the two sentences that count the cases and give the probability.
constexpr std::array kDescrizione{"Label1(0)", "Label1(1)", "Label1(2)"};

// One name per colour and face, the same on every sum screen; a screen never shows a colour's
// face twice, so the names stay unique.
constexpr std::array kNomiGialli{"Image1", "Image4", "Image6", "Image8", "Image10", "Image12"};
// Both name tables are indexed by the face minus one: a yellow 3 is Image6 and a blue 3 is Image5.
constexpr std::array kNomiAzzurri{"Image2", "Image3", "Image5", "Image7", "Image9", "Image11"};

constexpr std::array kProgetti = [] {
    std::array<ScreenDesign, CasiFavorevoli.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const VoceCasiFavorevoli& voce = CasiFavorevoli[i];
        all[i] = {{voce.titolo, kLightGreen, true, voce.posti.larghezza, voce.posti.altezza, false,
                   kDescrizione},
                  kControlli[i],
                  kFocusOrder};
    }
    return all;
}();

}  // namespace

ScreenWindow* SumScreen::build() {
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum_);
    // Entry 0 is the sum 2, so the sum 7 takes entry 5. A sum below 2 would wrap to a huge index,
    // which at() rejects with an exception.
    ScreenWindow* window = buildScreen(kProgetti.at(std::size_t(sum_ - 2)));
    // The pairs in reading order, row by row as they stand.
    auto* casi = new PictureGrid(window);
    casi->setObjectName(QStringLiteral("casi"));
    // simplified() trims the ends and turns each run of whitespace into one space, so padding or
    // line breaks meant for the label stay out of the accessible name.
    casi->setAccessibleName(QString::fromUtf8(voce.fraseCasi).simplified());
    int riga = 0;
    // Starting at -1 lets the first pair of row 0 step to column 0 without a special case.
    int colonna = -1;
    for (const CoppiaMostrata& c : voce.coppie) {
        const NomiCoppia nomi{QString::fromUtf8(kNomiGialli.at(std::size_t(c.coppia.first - 1))),
                              QString::fromUtf8(kNomiAzzurri.at(std::size_t(c.coppia.second - 1)))};
        // The blue die's position is passed as an offset from the yellow one, not as a place in
        // the window.
        PictureGroup* coppia =
            mostraCoppia(window, c.coppia, DieSize::Large, c.giallo.left, c.giallo.top,
                         {c.azzurro.left - c.giallo.left, c.azzurro.top - c.giallo.top}, nomi);
        // c.riga counts from 1 and the grid from 0: rows 1, 1, 2 give cells (0,0), (0,1), (1,0).
        // The column is worked out first, while riga still holds the previous pair's row. Pairs of
        // one row must be adjacent in voce.coppie.
        colonna = c.riga - 1 == riga ? colonna + 1 : 0;
        riga = c.riga - 1;
        casi->add(coppia, riga, colonna);
    }
    // Captured by value, because the handler runs after build() has returned and its locals are
    // gone.
    const host::ScreenId schermo = voce.schermo;
    // With the window as context object, the connection ends when the window is destroyed.
    QObject::connect(control<QAbstractButton>(window, "Ctorna"), &QAbstractButton::clicked, window,
                     [schermo] { host::ScreenHost::unload(schermo); });
    return window;
}

}  // namespace catalogue
