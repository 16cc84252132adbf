// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/grafico.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <cstdlib>

#include "engine/statistiche.h"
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

static_assert(run::Prove::kProve == design::kProve, "a colour for each run the chart keeps");

// The chart's data as a spreadsheet pastes it: a row a sum, its cells split by tabs, Italian
// numbers.
QString testoDati(const engine::RisultatiLanci& d) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // Seven places, rounded half up from the exact fractions.
    constexpr int kCifre = 7;
    QStringList righe{QStringLiteral("somma\tvolte\tfrequenza relativa\tprobabilità teorica")};
    for (int s = 2; s <= 12; ++s) {
        const quint64 volte = run::contaIn(run::celleDellaSomma(s), d.conteggi);
        const QString frequenza = d.lanciFatti
                                      ? engine::testoQuota(volte, d.lanciFatti, kCifre, italiano)
                                      : engine::testoQuota(0, 1, kCifre, italiano);
        righe << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(s)
                     .arg(volte)
                     .arg(frequenza,
                          engine::testoQuota(quint64(6 - std::abs(7 - s)), 36, kCifre, italiano));
    }
    return righe.join(u'\n') + u'\n';
}

}  // namespace

toolkit::ScreenWindow* Grafico::build() {
    // Above the simulation screen it follows, and gone with it.
    toolkit::ScreenWindow* finestra = finestra_.costruisci(
        {design::kSchermoGrafico, design::kGrafico, design::kGrafico.controlName(),
         design::kOrdineFuocoGrafico, design::kNomeGrafico("scarto")},
        host().window(host::ScreenId::Form1), {[this] { diciScelta(); }, [this] { copiaTesto(); }});
    toolkit::onClick(finestra, design::kNomeGrafico("cancella"), [this] { cancellaProve(); });
    toolkit::onClick(finestra, design::kNomeGrafico("copia"), [this] { copia(); });
    toolkit::onClick(finestra, design::kNomeGrafico("chiudi"), [this] { chiudi(); });
    toolkit::onClick(finestra, design::kNomeGrafico("salva"), [this] { salva(); });
    toolkit::onClick(finestra, design::kNomeGrafico("stampa"), [this] { stampa(); });
    disegna();
    return finestra;
}

void Grafico::aggiorna(const engine::RisultatiLanci& risultati, bool inCorso) {
    inCorso_ = inCorso;
    if (risultati.lanciFatti > 0) {
        quando_ = QDateTime::currentDateTime();
    }
    prove_.segui(risultati);
    disegna();
}

void Grafico::aggiorna(const engine::RisultatiLanci& risultati) {
    aggiorna(risultati, false);
}

void Grafico::svuota() {
    aggiorna({});
}

// Says how many lines it took away: those the chart drew, no more.
void Grafico::cancellaProve() {
    const QString detto = prove_.cancella();
    disegna();
    if (finestra_.aperta()) {
        toolkit::announce(finestra_.finestra(), detto);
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
    copiati->setText(testoDati(risultati()));
    appunti->setMimeData(copiati);
    toolkit::announce(finestra_.finestra(),
                      QStringLiteral("Copiati negli appunti il grafico e i suoi dati"));
}

// The chosen bar and the story of its running frequency, once a key or a click has chosen it.
void Grafico::diciScelta() {
    const int somma = finestra_.grafico()->chosen();
    aggiornaTabella();
    const engine::RisultatiLanci& r = risultati();
    const QString storia = storiaSomma(somma, puntiSomma(somma));
    const QString barra =
        fraseBarra(somma, run::contaIn(run::celleDellaSomma(somma), r.conteggi), r.lanciFatti);
    toolkit::announce(finestra_.finestra(),
                      storia.isEmpty() ? barra : barra + QStringLiteral(". ") + storia);
}

std::vector<std::pair<quint64, quint64>> Grafico::puntiSomma(int somma) const {
    return somme_.storia(risultati(), std::size_t(somma - design::kPrimaSomma));
}

// The bars, then the checkpoints of the chosen sum, as the chart shows them now. When the number
// of checkpoints changes, the focus in the table goes on at the same row of the next one.
void Grafico::aggiornaTabella() {
    if (!finestra_.aperta()) {
        return;
    }
    const int somma = finestra_.grafico()->chosen();
    const engine::RisultatiLanci& r = risultati();
    const std::vector<quint64> volte = somme_.conteggi(r.conteggi);
    std::vector<QString> barre;
    for (int i = 0; i < kBarre; ++i) {
        barre.push_back(fraseBarra(i + design::kPrimaSomma, volte[std::size_t(i)], r.lanciFatti));
    }
    std::vector<QString> tappe;
    for (const auto& [lanci, quante] : run::tappeStoria(puntiSomma(somma))) {
        tappe.push_back(fraseTappa(somma, lanci, quante));
    }
    finestra_.mostraRighe(barre, tappe);
}

Resoconto Grafico::resoconto() const {
    const toolkit::FrequencyChart* grafico = finestra_.grafico();
    Resoconto r{risultati(), grafico ? grafico->chosen() : design::kGrafico.chosenOutcome,
                quando_.isValid() ? quando_ : QDateTime::currentDateTime(), FineCorsa::Completa};
    if (r.risultati.lanciFatti < r.risultati.lanciTotali) {
        r.fine = inCorso_ ? FineCorsa::InCorso : FineCorsa::Fermata;
    }
    r.scarto = finestra_.scarto();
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

void Grafico::disegna() {
    if (!finestra_.aperta()) {
        return;
    }
    toolkit::ChartData dati = prove_.perGrafico(somme_);
    dati.running = inCorso_;
    finestra_.grafico()->setData(dati);
    aggiornaTabella();
}

}  // namespace simulation
