// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/graficoevento.h"

#include <array>

#include "engine/testiparlati.h"
#include "host/screenhost.h"
#include "screens/events/graficoeventodesign.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/chartarithmetic.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

namespace events {
namespace {

// In the order of the chart's outcomes.
std::array<Evento, 4> quattro(const Evento& a, const Evento& b) {
    return {a, b, a.e(b), a.o(b)};
}

QString nomeEvento(std::size_t i) {
    return QStringLiteral("evento ") + QString::fromUtf8(design::kEventiDelGrafico[i]);
}

// A bar as a row of the table: "evento A e B: 13,9 per cento, in teoria 13,9 per cento".
QString fraseBarra(std::size_t i, int casi, quint64 volte, quint64 lanci) {
    const QString teoria = engine::percentoParlato(quint64(casi), kCasi);
    if (lanci == 0) {
        return QStringLiteral("%1: nessun lancio, in teoria %2").arg(nomeEvento(i), teoria);
    }
    return QStringLiteral("%1: %2, in teoria %3")
        .arg(nomeEvento(i), engine::percentoParlato(volte, lanci), teoria);
}

// A checkpoint and its gap beside the band: "evento A dopo 100 lanci: 31 per cento, scarto più
// 3,2 per cento, fascia più o meno 9,1 per cento".
QString fraseTappa(std::size_t i, int casi, quint64 lanci, quint64 volte) {
    return QStringLiteral("%1 dopo %2 lanci: %3, %4")
        .arg(nomeEvento(i), engine::numeroParlato(lanci), engine::percentoParlato(volte, lanci),
             toolkit::gapAndBandSpoken(double(casi) / kCasi, lanci, volte, QLocale()));
}

}  // namespace

run::Esiti esitiDelGrafico(const Evento& a, const Evento& b) {
    std::vector<run::Celle> insiemi;
    for (const Evento& e : quattro(a, b)) {
        insiemi.push_back(e.celle());
    }
    return run::Esiti(std::move(insiemi));
}

toolkit::ScreenWindow* GraficoEvento::build() {
    // Above the screen whose run it follows, and gone with it; the chart's own copy says nothing.
    toolkit::ScreenWindow* finestra = finestra_.costruisci(
        {design::kSchermoGraficoEventi, design::kGraficoEventi,
         design::kGraficoEventi.controlName(), design::kOrdineFuocoGraficoEventi,
         design::kNomeGraficoEventi("scarto")},
        host().window(host::ScreenId::Eventi), {[this] { diciScelta(); }, {}});
    toolkit::onClick(finestra, design::kNomeGraficoEventi("cancella"), [this] { cancellaProve(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("chiudi"), [this] { chiudi(); });
    disegna();
    return finestra;
}

void GraficoEvento::aggiorna(const engine::RisultatiLanci& risultati, const Evento& a,
                             const Evento& b, bool inCorso) {
    inCorso_ = inCorso;
    prove_.segui(risultati);
    a_ = a;
    b_ = b;
    disegna();
}

void GraficoEvento::cancellaProve() {
    const QString detto = prove_.cancella();
    disegna();
    if (finestra_.aperta()) {
        toolkit::announce(finestra_.finestra(), detto);
    }
}

void GraficoEvento::copia() {
    if (finestra_.copia()) {
        toolkit::announce(finestra_.finestra(), QStringLiteral("Copiato negli appunti il grafico"));
    }
}

void GraficoEvento::chiudi() {
    finestra_.chiudi();
}

void GraficoEvento::disegna() {
    if (!finestra_.aperta()) {
        return;
    }
    const run::Esiti esiti = esitiDelGrafico(a_, b_);
    // An event not chosen has no probability: its pairs are none of the 36.
    finestra_.grafico()->setProbabilities(esiti.probabilita());
    toolkit::ChartData dati = prove_.perGrafico(esiti);
    dati.running = inCorso_;
    finestra_.grafico()->setData(dati);
    aggiornaTabella();
}

// The bars, then the told checkpoints of the chosen event, as the chart shows them now. When the
// number of checkpoints changes, the focus in the table goes on at the same row of the next one.
void GraficoEvento::aggiornaTabella() {
    if (!finestra_.aperta()) {
        return;
    }
    const std::array<Evento, 4> eventi = quattro(a_, b_);
    const run::Esiti esiti = esitiDelGrafico(a_, b_);
    const engine::RisultatiLanci& r = risultati();
    const std::vector<quint64> volte = esiti.conteggi(r.conteggi);
    const auto scelto = std::size_t(finestra_.grafico()->chosen() - design::kGraficoA);
    std::vector<QString> barre;
    for (std::size_t e = 0; e < eventi.size(); ++e) {
        barre.push_back(fraseBarra(e, eventi[e].casi(), volte[e], r.lanciFatti));
    }
    std::vector<QString> tappe;
    for (const auto& [lanci, quante] : run::tappeStoria(esiti.storia(r, scelto))) {
        tappe.push_back(fraseTappa(scelto, eventi[scelto].casi(), lanci, quante));
    }
    finestra_.mostraRighe(barre, tappe);
}

// The event newly chosen, its count so far and its probability, once a key or a click chose it.
void GraficoEvento::diciScelta() {
    const int scelto = finestra_.grafico()->chosen();
    aggiornaTabella();
    const auto i = std::size_t(scelto - design::kGraficoA);
    const Evento e = quattro(a_, b_)[i];
    const QString nome = QStringLiteral("Evento ") + design::kEventiDelGrafico[i];
    const quint64 lanci = risultati().lanciFatti;
    if (lanci == 0) {
        toolkit::announce(finestra_.finestra(), nome + QStringLiteral(": in teoria ") +
                                                    engine::probabilitaParlata(e.casi(), kCasi));
        return;
    }
    const quint64 volte = run::contaIn(e.celle(), risultati().conteggi);
    toolkit::announce(finestra_.finestra(),
                      nome + QStringLiteral(": ") + engine::volteSuLanci(volte, lanci) +
                          QStringLiteral(" lanci, ") +
                          engine::frequenzaParlata(volte, lanci, e.casi(), kCasi));
}

}  // namespace events
