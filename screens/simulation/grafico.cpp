// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/grafico.h"

#include "screens/simulation/graficodesign.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

namespace simulation {
namespace {

std::vector<quint64> conteggi(const ConteggiSomme& c) {
    return {c.begin(), c.end()};
}

}  // namespace

toolkit::ScreenWindow* Grafico::build() {
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermoGrafico);
    grafico_ = toolkit::addFrequencyChart(finestra, design::kGrafico);
    toolkit::applyFocusOrder(finestra, design::kOrdineFuocoGrafico);
    toolkit::onClick(finestra, design::kNomeGrafico("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGrafico("chiudi"), [this] { chiudi(); });
    finestra_ = finestra;
    disegna();
    return finestra;
}

void Grafico::aggiorna(const DatiGrafico& dati) {
    dati_ = dati;
    disegna();
}

void Grafico::svuota() {
    aggiorna({});
}

void Grafico::copia() {
    if (finestra_ && grafico_) {
        grafico_->copyToClipboard();
    }
}

void Grafico::chiudi() {
    if (finestra_) {
        finestra_->close();
    }
}

void Grafico::disegna() {
    if (!finestra_ || !grafico_) {
        return;
    }
    toolkit::ChartData dati{conteggi(dati_.conteggi), dati_.lanciFatti, dati_.lanciTotali, {}};
    dati.checkpoints.reserve(dati_.punti.size());
    for (const PuntoGrafico& p : dati_.punti) {
        dati.checkpoints.push_back({p.lanci, conteggi(p.conteggi)});
    }
    grafico_->setData(dati);
}

}  // namespace simulation
