// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/graficoevento.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "engine/testiparlati.h"
#include "host/screenhost.h"
#include "screens/events/graficoeventodesign.h"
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

// After the keys and the clicks on the chart have chosen, once the chart has handled them.
class AscoltaScelta : public QObject {
  public:
    AscoltaScelta(QObject* grafico, std::function<void()> scelta)
        : QObject(grafico), scelta_(std::move(scelta)) {}

    bool eventFilter(QObject* /*grafico*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, scelta_);
        }
        return false;
    }

  private:
    std::function<void()> scelta_;
};

class ChiudiConEsc : public QObject {
  public:
    ChiudiConEsc(QObject* finestra, std::function<void()> chiudi)
        : QObject(finestra), chiudi_(std::move(chiudi)) {}

    bool eventFilter(QObject* /*finestra*/, QEvent* event) override {
        const bool esc =
            (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (!esc) {
            return false;
        }
        // Taken before any shortcut: the Esc of "Eventi" would answer in this window of its own.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            QTimer::singleShot(0, this, chiudi_);
        }
        return true;
    }

  private:
    std::function<void()> chiudi_;
};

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
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermoGraficoEventi);
    // Above the screen whose run it follows, and gone with it.
    if (toolkit::ScreenWindow* eventi = host().window(host::ScreenId::Eventi)) {
        finestra->setOwner(eventi);
    }
    grafico_ = toolkit::addFrequencyChart(finestra, design::kGraficoEventi);
    finestra->setStretching(design::kGraficoEventi.controlName());
    toolkit::applyFocusOrder(finestra, design::kOrdineFuocoGraficoEventi);
    toolkit::onClick(finestra, design::kNomeGraficoEventi("cancella"), [this] { cancellaProve(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGraficoEventi("chiudi"), [this] { chiudi(); });
    // Esc closes it, as it closes the simulation screen's chart, whichever of its controls has
    // the focus: none of them takes the key.
    finestra->installEventFilter(new ChiudiConEsc(finestra, [this] { chiudi(); }));
    if (auto* vista = dynamic_cast<QObject*>(grafico_)) {
        auto detta = std::make_shared<int>(grafico_->chosen());
        vista->installEventFilter(
            new AscoltaScelta(vista, [this, detta] { diciScelta(detta.get()); }));
    }
    finestra_ = finestra;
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
    if (finestra_ && grafico_) {
        grafico_->copyToClipboard();
        toolkit::announceSoon(finestra_, QStringLiteral("Copiato negli appunti il grafico"));
    }
}

void GraficoEvento::chiudi() {
    if (finestra_) {
        finestra_->close();
    }
}

void GraficoEvento::disegna() {
    if (!finestra_ || !grafico_) {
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
    grafico_->setProbabilities(probabilitaDelGrafico(a_, b_));
    grafico_->setData(dati);
}

// The event newly chosen, its count so far and its probability, once a key or a click chose it.
void GraficoEvento::diciScelta(int* detta) {
    if (!finestra_ || !grafico_ || grafico_->chosen() == *detta) {
        return;
    }
    *detta = grafico_->chosen();
    const auto i = std::size_t(*detta - design::kGraficoA);
    const Evento e = quattro(a_, b_)[i];
    const QString nome = QStringLiteral("Evento ") + design::kEventiDelGrafico[i];
    const quint64 lanci = risultati_.lanciFatti;
    if (lanci == 0) {
        toolkit::announceSoon(finestra_, nome + QStringLiteral(": in teoria ") +
                                             simulation::probabilitaParlata(e.casi(), kCasi));
        return;
    }
    const quint64 volte = conteggi(risultati_.conteggi, a_, b_)[i];
    toolkit::announceSoon(
        finestra_,
        nome + QStringLiteral(": ") + simulation::volteSuLanci(volte, lanci) +
            QStringLiteral(" lanci, ") +
            simulation::frequenzaParlata(double(volte) / double(lanci), e.casi(), kCasi));
}

}  // namespace eventi
