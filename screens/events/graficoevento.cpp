// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/graficoevento.h"

#include <array>
#include <functional>

#include "engine/testiparlati.h"
#include "host/screenhost.h"
#include "screens/events/graficoeventodesign.h"
#include "screens/simulation/frasigrafico.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

namespace eventi {
namespace {

// In the order of the chart's outcomes.
std::array<Evento, 4> quattro(const Evento& a, const Evento& b) {
    return {a, b, a.e(b), a.o(b)};
}

std::vector<quint64> conteggi(const simulation::ConteggiCoppie& c, const Evento& a,
                              const Evento& b) {
    std::vector<quint64> volte;
    for (const Evento& e : quattro(a, b)) {
        volte.push_back(
            c.conta([&e](int primo, int secondo) { return e.contiene(primo, secondo); }));
    }
    return volte;
}

QString nomeEvento(std::size_t i) {
    return QStringLiteral("evento ") + QString::fromUtf8(design::kEventiDelGrafico[i]);
}

// A bar as a row of the table: "evento A e B: 13,9 per cento, in teoria 13,9 per cento".
QString fraseBarra(std::size_t i, int casi, quint64 volte, quint64 lanci) {
    const QString teoria = simulation::percentoParlato(double(casi) / double(kCasi));
    if (lanci == 0) {
        return QStringLiteral("%1: nessun lancio, in teoria %2").arg(nomeEvento(i), teoria);
    }
    return QStringLiteral("%1: %2, in teoria %3")
        .arg(nomeEvento(i), simulation::percentoParlato(double(volte) / double(lanci)), teoria);
}

// A checkpoint: "evento A dopo 100 lanci: 31 per cento".
QString fraseTappa(std::size_t i, quint64 lanci, quint64 volte) {
    return QStringLiteral("%1 dopo %2 lanci: %3")
        .arg(nomeEvento(i), simulation::numeroParlato(lanci),
             simulation::percentoParlato(double(volte) / double(lanci)));
}

}  // namespace

toolkit::ChartData datiDelGrafico(const simulation::RisultatiLanci& risultati, const Evento& a,
                                  const Evento& b) {
    toolkit::ChartData dati;
    dati.counts = conteggi(risultati.conteggi, a, b);
    dati.throwsDone = risultati.lanciFatti;
    dati.throwsTotal = risultati.lanciTotali;
    dati.checkpoints.reserve(risultati.punti.size());
    for (const simulation::PuntoDiControllo& p : risultati.punti) {
        dati.checkpoints.push_back({p.lanci, conteggi(p.conteggi, a, b)});
    }
    return dati;
}

std::vector<double> probabilitaDelGrafico(const Evento& a, const Evento& b) {
    std::vector<double> p;
    for (const Evento& e : quattro(a, b)) {
        p.push_back(double(e.casi()) / double(kCasi));
    }
    return p;
}

toolkit::ScreenWindow* GraficoEvento::build() {
    // Above the screen whose run it follows, and gone with it; the chart's own copy says nothing.
    toolkit::ScreenWindow* finestra = finestra_.costruisci(
        {design::kSchermoGraficoEventi, design::kGraficoEventi,
         design::kGraficoEventi.controlName(), design::kOrdineFuocoGraficoEventi},
        host().window(host::ScreenId::Eventi), {[this] { diciScelta(); }, {}});
    toolkit::onClick(finestra, design::kNomeGraficoEventi("cancella"), [this] { cancellaProve(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("chiudi"), [this] { chiudi(); });
    disegna();
    return finestra;
}

void GraficoEvento::aggiorna(const simulation::RisultatiLanci& risultati, const Evento& a,
                             const Evento& b) {
    const bool nuova = risultati.lanciFatti < risultati_.lanciFatti ||
                       risultati.lanciTotali != risultati_.lanciTotali;
    if (nuova && risultati_.lanciFatti > 0) {
        prove_.push_back({risultati_, colore_});
        if (prove_.size() >= std::size_t(toolkit::FrequencyChart::kRuns)) {
            prove_.pop_front();
        }
        colore_ = (colore_ + 1) % toolkit::FrequencyChart::kRuns;
    }
    risultati_ = risultati;
    a_ = a;
    b_ = b;
    disegna();
}

void GraficoEvento::cancellaProve() {
    prove_.clear();
    disegna();
}

void GraficoEvento::copia() {
    if (finestra_.copia()) {
        toolkit::announceSoon(finestra_.finestra(),
                              QStringLiteral("Copiato negli appunti il grafico"));
    }
}

void GraficoEvento::chiudi() {
    finestra_.chiudi();
}

void GraficoEvento::disegna() {
    if (!finestra_.aperta()) {
        return;
    }
    toolkit::ChartData dati = datiDelGrafico(risultati_, a_, b_);
    dati.colour = colore_;
    for (const Prova& p : prove_) {
        toolkit::ChartData d = datiDelGrafico(p.risultati, a_, b_);
        toolkit::ChartRun corsa{d.throwsDone, d.throwsTotal, std::move(d.checkpoints), p.colore};
        if (corsa.checkpoints.empty() || corsa.checkpoints.back().throws != d.throwsDone) {
            corsa.checkpoints.push_back({d.throwsDone, std::move(d.counts)});
        }
        dati.earlierRuns.push_back(std::move(corsa));
    }
    finestra_.grafico()->setProbabilities(probabilitaDelGrafico(a_, b_));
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
    const std::vector<quint64> volte = conteggi(risultati_.conteggi, a_, b_);
    const auto scelto = std::size_t(finestra_.grafico()->chosen() - design::kGraficoA);
    std::vector<std::pair<quint64, quint64>> punti;
    for (const simulation::PuntoDiControllo& p : risultati_.punti) {
        punti.emplace_back(p.lanci, conteggi(p.conteggi, a_, b_)[scelto]);
    }
    if (risultati_.lanciFatti > 0 &&
        (punti.empty() || punti.back().first != risultati_.lanciFatti)) {
        punti.emplace_back(risultati_.lanciFatti, volte[scelto]);
    }
    std::vector<QString> barre;
    for (std::size_t e = 0; e < eventi.size(); ++e) {
        barre.push_back(fraseBarra(e, eventi[e].casi(), volte[e], risultati_.lanciFatti));
    }
    std::vector<QString> tappe;
    for (const auto& [lanci, quante] : simulation::tappeStoria(punti)) {
        tappe.push_back(fraseTappa(scelto, lanci, quante));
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
    const quint64 lanci = risultati_.lanciFatti;
    if (lanci == 0) {
        toolkit::announceSoon(finestra_.finestra(),
                              nome + QStringLiteral(": in teoria ") +
                                  simulation::probabilitaParlata(e.casi(), kCasi));
        return;
    }
    const quint64 volte = conteggi(risultati_.conteggi, a_, b_)[i];
    toolkit::announceSoon(
        finestra_.finestra(),
        nome + QStringLiteral(": ") + simulation::volteSuLanci(volte, lanci) +
            QStringLiteral(" lanci, ") +
            simulation::frequenzaParlata(double(volte) / double(lanci), e.casi(), kCasi));
}

}  // namespace eventi
