// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/catalogue/sumscreen.h"

#include <array>

#include "engine/testiparlati.h"
#include "host/screenhost.h"
#include "screens/catalogue/casifavorevoli.h"
#include "screens/dice/mostracoppia.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;

constexpr Rgb kLightGreen{192, 255, 192};
constexpr Rgb kGreen{0, 255, 0};
constexpr FontSpec kLabelFont{Family::SnapItc, 15.75};
constexpr FontSpec kTornaFont{Family::SnapItc, 14.25};
constexpr int kLabelWidth = 7215;

// The three sentences share their colour, face and width; only the place and height are their own.
constexpr ControlDesign frase(const char* nome, const char* testo, Posto posto, int altezza) {
    return {.name = nome,
            .kind = Kind::Label,
            .caption = testo,
            .place = {posto.left, posto.top, kLabelWidth, altezza},
            .background = kLightGreen,
            .font = kLabelFont};
}

constexpr std::array<ControlDesign, 4> controlli(const VoceCasiFavorevoli& voce) {
    const Impaginazione& p = voce.posti;
    return {
        frase("Label1(0)", voce.intestazione, p.intestazione, 975),
        frase("Label1(1)", voce.fraseCasi, p.fraseCasi, 1095),
        frase("Label1(2)", voce.fraseProbabilita, p.fraseProbabilita, 975),
        ControlDesign{.name = "Ctorna",
                      .kind = Kind::Button,
                      .caption = "Torna",
                      .place = {p.torna.left, p.torna.top, 2415, 855},
                      .background = kGreen,
                      .font = kTornaFont},
    };
}

constexpr std::array kControlli = [] {
    std::array<std::array<ControlDesign, 4>, CasiFavorevoli.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = controlli(CasiFavorevoli[i]);
    }
    return all;
}();

// Every sum screen has the same controls, in its own places.
constexpr ControlNames kName{kControlli[0]};

constexpr std::array kFocusOrder{kName("Ctorna")};
// The heading and the two sentences that count the cases and give the probability.
constexpr std::array kDescrizione = kName(std::array{"Label1(0)", "Label1(1)", "Label1(2)"});

constexpr std::array kClicks{Click<SumScreen>{kName("Ctorna"), &SumScreen::torna}};

// One name per colour and face, the same on every sum screen; a screen never shows a colour's
// face twice, so the names stay unique.
constexpr std::array kNomiGialli{"Image1", "Image4", "Image6", "Image8", "Image10", "Image12"};
constexpr std::array kNomiAzzurri{"Image2", "Image3", "Image5", "Image7", "Image9", "Image11"};

constexpr std::array kProgetti = [] {
    std::array<ScreenDesign, CasiFavorevoli.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const VoceCasiFavorevoli& voce = CasiFavorevoli[i];
        all[i] = {{.caption = voce.titolo,
                   .background = kLightGreen,
                   .clientWidth = voce.posti.larghezza,
                   .clientHeight = voce.posti.altezza,
                   .describedBy = kDescrizione},
                  kControlli[i],
                  kFocusOrder};
    }
    return all;
}();

}  // namespace

ScreenWindow* SumScreen::build() {
    const VoceCasiFavorevoli& voce = voceDellaSomma(sum_);
    ScreenWindow* window = buildScreen(kProgetti.at(std::size_t(sum_ - 2)));
    // The probability as a voice says it, beside the fraction the sentence shows: "6 su 36 cioè 1
    // su 6, cioè 16,7 per cento" where the label reads "6/36 cioè 1/6".
    const QString mostrata = QString::fromUtf8(voce.fraseProbabilita).simplified();
    const QString parlata = engine::testoParlato(mostrata) + QStringLiteral(", cioè ") +
                            engine::percentoParlato(quint64(voce.coppie.size()), 36);
    control<Label>(window, kName("Label1(2)"))->setAccessibleName(parlata);
    window->setAccessibleDescription(window->accessibleDescription().replace(mostrata, parlata));
    // The pairs in reading order, row by row as they stand.
    auto* casi = new PictureGrid(window);
    casi->setObjectName(QStringLiteral("casi"));
    casi->setAccessibleName(QString::fromUtf8(voce.fraseCasi).simplified());
    int riga = 0;
    int colonna = -1;
    for (const CoppiaMostrata& c : voce.coppie) {
        const dice::NomiCoppia nomi{
            QString::fromUtf8(kNomiGialli.at(std::size_t(c.coppia.first - 1))),
            QString::fromUtf8(kNomiAzzurri.at(std::size_t(c.coppia.second - 1)))};
        PictureGroup* coppia = dice::mostraCoppia(
            window, c.coppia, dice::DieSize::Large, c.giallo.left, c.giallo.top,
            {c.azzurro.left - c.giallo.left, c.azzurro.top - c.giallo.top}, nomi);
        colonna = c.riga - 1 == riga ? colonna + 1 : 0;
        riga = c.riga - 1;
        casi->add(coppia, riga, colonna);
    }
    connectClicks<SumScreen>(window, kClicks, *this);
    return window;
}

void SumScreen::torna() {
    host().unload(voceDellaSomma(sum_).schermo);
}

}  // namespace catalogue
