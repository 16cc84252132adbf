// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/catalogue/form2.h"

#include <array>

#include "host/screenhost.h"
#include "screens/dice/mostracoppia.h"
#include "screens/dice/tavoladeicasi.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"

namespace catalogue {
namespace {

using namespace toolkit;

// The two runs of blanks are part of the heading and count when its lines are centred.
constexpr const char* kIntestazione =
    "                   Nel lancio di due dadi i casi possibili sono 36         Questi casi sono "
    "anche equiprobabili se i dadi non sono truccati.";

constexpr std::array kControls{
    ControlDesign{.name = "Label1",
                  .kind = Kind::Label,
                  .caption = kIntestazione,
                  .place = {1560, 0, 8175, 735},
                  .background = {255, 255, 255},
                  .font = {Family::MsSansSerif, 13.5},
                  .align = Align::Centre},
    ControlDesign{.name = "Command1",
                  .kind = Kind::Button,
                  .caption = "TORNA ",
                  .place = {4920, 7920, 1815, 375},
                  .background = {192, 255, 192},
                  .font = {Family::MsSansSerif, 12}},
};
constexpr ControlNames kName{kControls};

// The label cannot take the focus, so the button holds it from the start.
constexpr std::array kFocusOrder{kName("Label1"), kName("Command1")};
constexpr std::array kDescrizione{kName("Label1")};
constexpr ScreenDesign kDesign{{.caption = "Casi possibili",
                                .background = {253, 255, 255},
                                .clientWidth = 11880,
                                .clientHeight = 8520,
                                .describedBy = kDescrizione},
                               kControls,
                               kFocusOrder};

constexpr std::array kClicks{Click<Form2>{kName("Command1"), &Form2::torna}};

// The picture arrays: one per row for the first die (row 1 split over two), one per column for
// the second.
struct Schiera {
    const char* nome;
    int primoIndice;  // the cell whose picture has index 0
};
constexpr std::array<Schiera, 6> kSchierePrimoDado{{
    {"Image3", 2},
    {"Image9", 1},
    {"Image10", 1},
    {"Image11", 1},
    {"Image12", 1},
    {"Image13", 1},
}};
constexpr std::array<const char*, 6> kSchiereSecondoDado{"Image2", "Image4", "Image5",
                                                         "Image6", "Image7", "Image8"};

QString elemento(const char* schiera, int indice) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(schiera)).arg(indice);
}

dice::NomiCoppia nomiDellaCella(int riga, int colonna) {
    const Schiera primo =
        riga == 1 && colonna == 1 ? Schiera{"Image1", 1} : kSchierePrimoDado[riga - 1];
    return {elemento(primo.nome, colonna - primo.primoIndice),
            elemento(kSchiereSecondoDado[colonna - 1], riga - 1)};
}

PictureGroup* mostraCella(ScreenWindow* window, int riga, int colonna) {
    const dice::AngoloCella angolo = dice::angoloCella(riga, colonna);
    return dice::mostraCoppia(window, {riga, colonna}, dice::DieSize::Small, angolo.left,
                              angolo.top, nomiDellaCella(riga, colonna));
}

}  // namespace

ScreenWindow* Form2::build() {
    ScreenWindow* window = buildScreen(kDesign);
    // Read as a table: the yellow die's face heads each row, the cyan die's each column.
    auto* casi = new PictureGrid(window);
    casi->setObjectName(QStringLiteral("casi"));
    casi->setAccessibleName(QStringLiteral("Casi possibili"));
    QStringList gialli;
    QStringList azzurri;
    for (int faccia = 1; faccia <= 6; ++faccia) {
        gialli << QStringLiteral("dado giallo %1").arg(faccia);
        azzurri << QStringLiteral("dado azzurro %1").arg(faccia);
    }
    casi->setHeaders(gialli, azzurri);
    for (int riga = 1; riga <= 6; ++riga) {
        for (int colonna = 1; colonna <= 6; ++colonna) {
            casi->add(mostraCella(window, riga, colonna), riga - 1, colonna - 1);
        }
    }
    connectClicks<Form2>(window, kClicks, *this);
    return window;
}

void Form2::torna() {
    host().unload(host::ScreenId::Form2);
}

}  // namespace catalogue
