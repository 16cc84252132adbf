// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/grafico.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QShortcut>
#include <algorithm>
#include <cstdlib>

#include "host/screenhost.h"
#include "screens/simulation/frasigrafico.h"
#include "screens/simulation/graficodesign.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/chart/frequencychart.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/screenwindow.h"

namespace simulation {
namespace {

constexpr int kBarre = design::kRighe;

std::vector<quint64> conteggi(const ConteggiSomme& c) {
    return {c.begin(), c.end()};
}

std::vector<toolkit::ChartCheckpoint> puntiDi(const DatiGrafico& d) {
    std::vector<toolkit::ChartCheckpoint> punti;
    punti.reserve(d.punti.size() + 1);
    for (const PuntoGrafico& p : d.punti) {
        punti.push_back({p.lanci, conteggi(p.conteggi)});
    }
    return punti;
}

// The chart is fed the counts of the sums: each stands in one cell of its sum, which is all that a
// saved or printed run reads of them.
RisultatiLanci risultatiDi(const DatiGrafico& d) {
    const auto celle = [](const ConteggiSomme& somme) {
        ConteggiCoppie c;
        for (int s = 2; s <= 12; ++s) {
            const int primo = std::max(1, s - ConteggiCoppie::kFacce);
            c.aggiungi(primo, s - primo, somme[std::size_t(s - 2)]);
        }
        return c;
    };
    RisultatiLanci r{celle(d.conteggi), d.lanciFatti, d.lanciTotali, {}};
    r.punti.reserve(d.punti.size());
    for (const PuntoGrafico& p : d.punti) {
        r.punti.push_back({p.lanci, celle(p.conteggi)});
    }
    return r;
}

// The chart's data as a spreadsheet pastes it: a row a sum, its cells split by tabs, Italian
// numbers.
QString testoDati(const DatiGrafico& d) {
    QLocale italiano(QLocale::Italian, QLocale::Italy);
    italiano.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList righe{QStringLiteral("somma\tvolte\tfrequenza relativa\tprobabilità teorica")};
    for (int s = 2; s <= 12; ++s) {
        const quint64 volte = d.conteggi[std::size_t(s - 2)];
        const double frequenza = d.lanciFatti ? double(volte) / double(d.lanciFatti) : 0.0;
        righe << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(s)
                     .arg(volte)
                     .arg(italiano.toString(frequenza, 'f', 7),
                          italiano.toString((6 - std::abs(7 - s)) / 36.0, 'f', 7));
    }
    return righe.join(u'\n') + u'\n';
}

// A run's first counts have no more throws than its last ones, and the same n.
bool nuovaCorsa(const DatiGrafico& prima, const DatiGrafico& dopo) {
    return dopo.lanciFatti < prima.lanciFatti || dopo.lanciTotali != prima.lanciTotali;
}

}  // namespace

toolkit::ScreenWindow* Grafico::build() {
    // Above the simulation screen it follows, and gone with it.
    toolkit::ScreenWindow* finestra = finestra_.costruisci(
        {design::kSchermoGrafico, design::kGrafico, design::kGrafico.controlName(),
         design::kOrdineFuocoGrafico},
        host().window(host::ScreenId::Form1), {[this] { diciScelta(); }, [this] { copiaTesto(); }});
    toolkit::onClick(finestra, design::kNomeGrafico("cancella"), [this] { cancellaProve(); });
    toolkit::onClick(finestra, design::kNomeGrafico("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGrafico("chiudi"), [this] { chiudi(); });
    toolkit::onClick(finestra, design::kNomeGrafico("salva"), [this] { salva(); });
    toolkit::onClick(finestra, design::kNomeGrafico("stampa"), [this] { stampa(); });
    // Esc closes the chart, as it closes every window that is not a designed screen.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    QObject::connect(esc, &QShortcut::activated, finestra, [this] { chiudi(); });
    disegna();
    return finestra;
}

void Grafico::aggiorna(const DatiGrafico& dati, bool inCorso) {
    aggiorna(dati);
    inCorso_ = inCorso;
}

void Grafico::aggiorna(const DatiGrafico& dati) {
    inCorso_ = false;
    if (dati.lanciFatti > 0) {
        quando_ = QDateTime::currentDateTime();
    }
    if (nuovaCorsa(dati_, dati) && dati_.lanciFatti > 0) {
        prove_.push_back({dati_, colore_});
        if (prove_.size() > std::size_t(design::kProve)) {
            prove_.pop_front();
        }
        colore_ = (colore_ + 1) % design::kProve;
    }
    dati_ = dati;
    disegna();
}

void Grafico::svuota() {
    aggiorna({});
}

// Says how many lines it took away: those the chart drew, no more.
void Grafico::cancellaProve() {
    const bool corrente = dati_.lanciFatti > 0;
    const int disegnate = std::min(int(prove_.size()), design::kProve - (corrente ? 1 : 0));
    prove_.clear();
    disegna();
    if (finestra_.aperta()) {
        toolkit::announceSoon(finestra_.finestra(), fraseProveCancellate(disegnate, corrente));
    }
}

void Grafico::copia() {
    if (finestra_.copia()) {
        copiaTesto();
    }
}

// Beside the picture the chart has just copied, its data as text; and the copy said.
void Grafico::copiaTesto() {
    QClipboard* appunti = QGuiApplication::clipboard();
    auto* copiati = new QMimeData;
    if (const QImage immagine = appunti->image(); !immagine.isNull()) {
        copiati->setImageData(immagine);
    }
    copiati->setText(testoDati(dati_));
    appunti->setMimeData(copiati);
    toolkit::announceSoon(finestra_.finestra(),
                          QStringLiteral("Copiati negli appunti il grafico e i suoi dati"));
}

// The chosen bar and the story of its running frequency, once a key or a click has chosen it.
void Grafico::diciScelta() {
    const int somma = finestra_.grafico()->chosen();
    aggiornaTabella();
    const std::size_t i = std::size_t(somma - design::kPrimaSomma);
    const QString storia = storiaSomma(somma, puntiSomma(somma));
    const QString barra = fraseBarra(somma, dati_.conteggi[i], dati_.lanciFatti);
    toolkit::announceSoon(finestra_.finestra(),
                          storia.isEmpty() ? barra : barra + QStringLiteral(". ") + storia);
}

std::vector<std::pair<quint64, quint64>> Grafico::puntiSomma(int somma) const {
    const std::size_t i = std::size_t(somma - design::kPrimaSomma);
    std::vector<std::pair<quint64, quint64>> punti;
    for (const PuntoGrafico& p : dati_.punti) {
        punti.emplace_back(p.lanci, p.conteggi[i]);
    }
    if (punti.empty() || punti.back().first != dati_.lanciFatti) {
        punti.emplace_back(dati_.lanciFatti, dati_.conteggi[i]);
    }
    return punti;
}

// The bars, then the checkpoints of the chosen sum, as the chart shows them now. When the number
// of checkpoints changes, the focus in the table goes on at the same row of the next one.
void Grafico::aggiornaTabella() {
    if (!finestra_.aperta()) {
        return;
    }
    const int somma = finestra_.grafico()->chosen();
    std::vector<QString> barre;
    for (int i = 0; i < kBarre; ++i) {
        barre.push_back(
            fraseBarra(i + design::kPrimaSomma, dati_.conteggi[std::size_t(i)], dati_.lanciFatti));
    }
    std::vector<QString> tappe;
    for (const auto& [lanci, volte] : tappeStoria(puntiSomma(somma))) {
        tappe.push_back(fraseTappa(somma, lanci, volte));
    }
    finestra_.mostraRighe(barre, tappe);
}

Resoconto Grafico::resoconto() const {
    const toolkit::FrequencyChart* grafico = finestra_.grafico();
    Resoconto r{risultatiDi(dati_), grafico ? grafico->chosen() : design::kGrafico.chosenOutcome,
                quando_.isValid() ? quando_ : QDateTime::currentDateTime(), FineCorsa::Completa};
    if (dati_.lanciFatti < dati_.lanciTotali) {
        r.fine = inCorso_ ? FineCorsa::InCorso : FineCorsa::Fermata;
    }
    return r;
}

// The run as it stands when the user confirms, and the chart as the window shows it then.
DaConservare Grafico::daConservare() {
    DaConservare cosa{[this] { return resoconto(); }, {}};
    if (finestra_.grafico()) {
        cosa.immagine = [this] {
            return finestra_.aperta() ? finestra_.grafico()->printable(
                                            2.0 * finestra_.finestra()->devicePixelRatioF())
                                      : QImage();
        };
    }
    return cosa;
}

void Grafico::salva() {
    if (toolkit::ScreenWindow* finestra = finestra_.finestra()) {
        simulation::salva(finestra, daConservare());
    }
}

void Grafico::stampa() {
    if (toolkit::ScreenWindow* finestra = finestra_.finestra()) {
        simulation::stampa(finestra, daConservare());
    }
}

void Grafico::chiudi() {
    finestra_.chiudi();
}

// The current run and as many trials before it as the chart draws lines.
void Grafico::disegna() {
    if (!finestra_.aperta()) {
        return;
    }
    toolkit::ChartData dati{conteggi(dati_.conteggi), dati_.lanciFatti, dati_.lanciTotali,
                            puntiDi(dati_),           colore_,          {}};
    const std::size_t posto = std::size_t(design::kProve - (dati_.lanciFatti > 0 ? 1 : 0));
    const std::size_t prima = prove_.size() > posto ? prove_.size() - posto : 0;
    for (std::size_t i = prima; i < prove_.size(); ++i) {
        const DatiGrafico& d = prove_[i].dati;
        toolkit::ChartRun corsa{d.lanciFatti, d.lanciTotali, puntiDi(d), prove_[i].colore};
        if (corsa.checkpoints.empty() || corsa.checkpoints.back().throws != d.lanciFatti) {
            corsa.checkpoints.push_back({d.lanciFatti, conteggi(d.conteggi)});
        }
        dati.earlierRuns.push_back(std::move(corsa));
    }
    finestra_.grafico()->setData(dati);
    aggiornaTabella();
}

}  // namespace simulation
