// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/form1.h"

#include <QLocale>
#include <cmath>

#include "engine/statistiche.h"
#include "engine/testiparlati.h"
#include "screens/common/run/avanzamento.h"
#include "screens/simulation/annunci.h"
#include "screens/simulation/form1design.h"
#include "screens/simulation/frasirisultati.h"
#include "screens/simulation/grafico.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/message.h"
#include "toolkit/widgets/progresspanel.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/textbox.h"

namespace simulation {
namespace {

using design::kNome;
using toolkit::control;
using toolkit::TextBox;

constexpr std::array kClicks{
    toolkit::Click<Form1>{kNome("Command1"), &Form1::visualizzaRisultati},
    toolkit::Click<Form1>{kNome("Command2"), &Form1::scegliAncora},
    toolkit::Click<Form1>{kNome("Command3"), &Form1::torna},
    toolkit::Click<Form1>{kNome("Command4"), &Form1::grafico},
};

// In the throws box, which the design leaves empty for a run of 85 throws or more.
constexpr toolkit::ProgressPanelDesign kAvanzamento{.objectName = "avanzamento",
                                                    .title = {240, 4620, 4455, 630},
                                                    .bar = {480, 5280, 3975, 375},
                                                    .detail = {240, 5760, 4455, 375},
                                                    .timeLeft = {240, 6180, 4455, 375},
                                                    .stop = {1440, 6780, 2055, 495},
                                                    .font = design::kNormale,
                                                    .titleFont = design::kGrande,
                                                    .stopColour = design::kRosa,
                                                    .titleText = "Simulazione in corso…",
                                                    .stopText = "FERMA"};
// No digit of a count smaller, unless its design is.
constexpr double kCifreMinimePx = 12;

std::unique_ptr<engine::StatoSimulazione> nuovoStato(
    std::unique_ptr<engine::SorgenteCasuale> sorgente, std::unique_ptr<engine::Orologio> orologio) {
    if (!sorgente) {
        return std::make_unique<engine::StatoSimulazione>();
    }
    if (!orologio) {
        orologio = std::make_unique<engine::OrologioDiSistema>();
    }
    return std::make_unique<engine::StatoSimulazione>(std::move(sorgente), std::move(orologio));
}

}  // namespace

Form1::Form1(host::ScreenHost& host, std::unique_ptr<engine::SorgenteCasuale> sorgente,
             std::unique_ptr<engine::Orologio> orologio)
    : Form1(host, nuovoStato(std::move(sorgente), std::move(orologio))) {}

Form1::Form1(host::ScreenHost& host, std::unique_ptr<engine::StatoSimulazione> stato)
    : host::Screen(host),
      stato_(std::move(stato)),
      corsa_(
          [this](quint64 lanci, engine::Esecuzione::AlTermine alTermine) {
              return stato_->avviaEsecuzione(lanci, std::move(alTermine));
          },
          {.iniziata = [this](quint64 lanci) { iniziata(lanci); },
           .avanza = [this](const run::Progresso& p) { avanza(p); },
           .risultati = [this](const engine::RisultatiLanci& r) { mostraRisultati(r); },
           .conclusa = [this](const engine::Esecuzione& e) { conclusa(e); },
           .buttata =
               [this] {
                   stato_->azzeraRisultati();
                   aggiornaGrafico();
               }}) {}

Form1::~Form1() = default;

toolkit::ScreenWindow* Form1::build() {
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermo);
    toolkit::connectClicks<Form1>(finestra, kClicks, *this);
    descriviRisultati_ = preparaTabellaRisultati(finestra, [this] { return conteggiMostrati_; });
    controlli_.n = control<TextBox>(finestra, kNome("n"));
    controlli_.picture1 = control<toolkit::DrawingSurface>(finestra, kNome("Picture1"));
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        controlli_.text1[i] = control<TextBox>(finestra, design::kConteggi[i]);
        controlli_.text2[i] = control<TextBox>(finestra, design::kFrequenze[i]);
    }
    controlli_.text3 = control<TextBox>(finestra, kNome("Text3"));
    controlli_.text4 = control<TextBox>(finestra, kNome("Text4"));
    // "139 mln" beside "111.112.966" would read as the smaller of the two.
    TextBox::readAsColumn(controlli_.text1);
    pannello_ = std::make_unique<toolkit::ProgressPanel>(finestra, kAvanzamento,
                                                         [this] { corsa_.ferma(); });
    // Enter in n does what "VISUALIZZA I RISULTATI" does.
    corsa_.collega(finestra, controlli_.n, QStringLiteral("Simulazione"));
    // A window opened over this one during a run leaves its progress, "FERMA" and, if it can, the
    // result boxes in sight; with no run it is drawn as large as the zoom asks.
    finestra->setKeptInSight([this] {
        toolkit::ScreenWindow::InSight inVista;
        if (!inCorso()) {
            return inVista;
        }
        inVista.always = pannello_->parts();
        for (const auto& caselle : {controlli_.text1, controlli_.text2}) {
            inVista.ifRoom.insert(inVista.ifRoom.end(), caselle.begin(), caselle.end());
        }
        inVista.ifRoom.insert(inVista.ifRoom.end(), {controlli_.text3, controlli_.text4});
        return inVista;
    });
    finestra_ = finestra;
    return finestra;
}

// Each press is one experiment of exactly n throws, drawn on a clean box; a refused n leaves the
// screen as it was. A press while a run goes on waits for nothing and does nothing.
void Form1::visualizzaRisultati() {
    if (finestra_) {
        corsa_.avvia();
    }
}

void Form1::iniziata(quint64 lanci) {
    controlli_.picture1->clear();
    svuotaRisultati();
    aggiornaGrafico();
    if (lanci <= engine::StatoSimulazione::kLanciTracciati) {
        return;
    }
    pannello_->show();
    finestra_->makeRoom();
    pannello_->setDetail(run::testoLanciFatti(0, lanci), {});
    toolkit::announce(finestra_, run::annuncioInizio(lanci));
}

void Form1::avanza(const run::Progresso& p) {
    pannello_->setProgress(p.fatti, p.totale);
    pannello_->setDetail(
        p.lanci, p.tempo.isEmpty() ? QString() : QStringLiteral("Tempo rimasto: ") + p.tempo);
    if (!p.daDire.isEmpty()) {
        pannello_->setSpokenDetail(p.daDire);
        toolkit::announce(finestra_, p.daDire);
    }
}

void Form1::mostraRisultati(const engine::RisultatiLanci& risultati) {
    if (risultati.lanciFatti > 0) {
        // All at once, and without their spoken sentences until the run ends: a screen reader
        // that heard every box change four times a second would fall behind and drop the
        // progress it is told.
        TextBox::changeTogether(caselleRisultati(), [&] {
            engine::StatoSimulazione::scriviTesti(
                risultati.conteggi,
                [this](engine::PostoTesto posto, const QString& testo) { mostra(posto, testo); });
            mostraConteggi(risultati.conteggi.somme());
        });
    }
    if (host().isOpen(host::ScreenId::Grafico)) {
        aggiornaGrafico();
    }
}

void Form1::conclusa(const engine::Esecuzione& esecuzione) {
    pannello_->hide();
    // Filled at once, the boxes send a reader a few events, not a hundred: with a hundred waiting,
    // Orca drops the announcement that follows them.
    engine::EsitoSimulazione esito{engine::EsitoSimulazione::Tipo::Interrotta};
    TextBox::changeTogether(caselleRisultati(), [&] {
        esito = stato_->concludiEsecuzione(
            esecuzione, [this](int k, int primo, int secondo) { tracciaLancio(k, primo, secondo); },
            [this](engine::PostoTesto posto, const QString& testo) { mostra(posto, testo); });
        if (esito.tipo == engine::EsitoSimulazione::Tipo::Completata ||
            esito.tipo == engine::EsitoSimulazione::Tipo::Fermata) {
            mostraConteggi(stato_->conteggi().somme());
            controlli_.text3->setFullValue(stato_->testoMediaCompleto());
            controlli_.text4->setFullValue(stato_->testoSqmCompleto());
        }
    });
    const engine::RisultatiLanci& risultati = corsa_.risultati();
    if (esito.tipo == engine::EsitoSimulazione::Tipo::Completata ||
        esito.tipo == engine::EsitoSimulazione::Tipo::Fermata) {
        if (esito.tipo == engine::EsitoSimulazione::Tipo::Fermata) {
            // The throws box says what the boxes beside it hold, until the next choice of n.
            const QString fermata = run::testoFermata(risultati.lanciFatti, risultati.lanciTotali);
            const QString detta = engine::testoParlato(fermata);
            pannello_->finish(fermata, detta);
            toolkit::announce(finestra_, detta);
        } else {
            toolkit::announce(finestra_,
                              annuncioFine(risultati.lanciFatti, risultati.conteggi.somme()));
        }
        aggiornaGrafico();
        return;
    }
    corsa_.dimentica();
    aggiornaGrafico();
    svuotaRisultati();
    if (esecuzione.guasto() != engine::Guasto::Nessuno) {
        toolkit::showWarning(finestra_,
                             {QStringLiteral("guasto"), QStringLiteral("Simulazione"),
                              engine::messaggioGuasto(esecuzione.guasto())},
                             [this] { corsa_.restituisciN(); });
        return;
    }
    corsa_.restituisciN();
    toolkit::announce(finestra_, kAnnuncioAnnullata);
}

void Form1::aggiornaGrafico() {
    if (auto* schermo = host().instanceAs<Grafico>(host::ScreenId::Grafico)) {
        // While the run goes on, what the chart saves or prints says so.
        schermo->aggiorna(corsa_.risultati(), inCorso());
    }
}

void Form1::scegliAncora() {
    if (!finestra_) {
        return;
    }
    corsa_.butta();
    pannello_->hide();
    // The focus on n goes to a screen reader first, and n's emptying not at all: a reader weighs
    // events in the order they come, and before the focus it would weigh first every box the
    // reset empties. Those tell it how they end after it has spoken.
    TextBox::changeTogether(std::array{controlli_.n}, [this] { controlli_.n->clear(); });
    corsa_.restituisciN();
    controlli_.picture1->clear();
    stato_->azzeraRisultati();
    svuotaRisultati();
    aggiornaGrafico();
    toolkit::announce(finestra_, kAnnuncioDiNuovoN);
}

void Form1::torna() {
    corsa_.butta();
    if (pannello_) {
        pannello_->hide();
    }
    stato_->azzeraRisultati();
    if (finestra_) {
        svuotaRisultati();
    }
    aggiornaGrafico();
    host().unload(host::ScreenId::Form1);
}

// The chart of the run so far, or of the last one; the next look brings a running one up to date.
void Form1::grafico() {
    host().show(host::ScreenId::Grafico);
    if (auto* schermo = host().instanceAs<Grafico>(host::ScreenId::Grafico)) {
        // Esc in front of the chart means "FERMA" while a run goes on.
        schermo->quandoEsc([this] {
            if (!corsa_.inCorso()) {
                return false;
            }
            corsa_.ferma();
            return true;
        });
    }
    aggiornaGrafico();
}

// Column j = floor(k / 12.1) holds the throws 12j + 1 to 12j + 12, one line of 250 twips each.
void Form1::tracciaLancio(int k, int primo, int secondo) {
    const double j = std::floor(k / 12.1);
    controlli_.picture1->setTextCursor({100 + 700 * j, 250 * (k - 12 * j) - 200});
    controlli_.picture1->print(QStringLiteral("%1 %2").arg(primo).arg(secondo),
                               QStringLiteral("lancio %1: %2 e %3").arg(k).arg(primo).arg(secondo));
}

TextBox* Form1::casella(engine::PostoTesto posto) const {
    const std::size_t riga = std::size_t(posto.somma - design::kPrimaSomma);
    switch (posto.tipo) {
        case engine::PostoTesto::Tipo::Conteggio:
            return controlli_.text1.at(riga);
        case engine::PostoTesto::Tipo::FrequenzaRelativa:
            return controlli_.text2.at(riga);
        case engine::PostoTesto::Tipo::Media:
            return controlli_.text3;
        case engine::PostoTesto::Tipo::Sqm:
            return controlli_.text4;
    }
    return nullptr;
}

// The counts are written together, from the results: see mostraConteggi.
void Form1::mostra(engine::PostoTesto posto, const QString& testo) {
    if (posto.tipo != engine::PostoTesto::Tipo::Conteggio) {
        casella(posto)->showText(testo);
    }
}

// A count too long for its box drawn at a size a class reads is shown in three digits and a word
// ("16,7 mld"), every digit in its tooltip, for the sentence a screen reader hears; the chart, the
// page and the file have them all.
void Form1::mostraConteggio(TextBox* box, quint64 volte) {
    box->showWholeOr(engine::testoConteggioLeggibile(volte), engine::testoConteggioBreve(volte),
                     kCifreMinimePx);
}

// All eleven before the column chooses its form, so that no box changes its form twice.
void Form1::mostraConteggi(const engine::IstogrammaSomme& somme) {
    std::array<TextBox::WholeOrShorter, design::kRighe> testi;
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        const quint64 volte = somme[i + design::kPrimaSomma];
        testi[i] = {engine::testoConteggioLeggibile(volte), engine::testoConteggioBreve(volte)};
    }
    conteggiMostrati_ = somme;
    TextBox::showEachWholeOr(controlli_.text1, testi, kCifreMinimePx);
    if (descriviRisultati_) {
        descriviRisultati_();
    }
}

std::vector<TextBox*> Form1::caselleRisultati() const {
    std::vector<TextBox*> caselle{controlli_.text3, controlli_.text4};
    caselle.insert(caselle.end(), controlli_.text1.begin(), controlli_.text1.end());
    caselle.insert(caselle.end(), controlli_.text2.begin(), controlli_.text2.end());
    return caselle;
}

void Form1::svuotaRisultati() {
    conteggiMostrati_.reset();
    // Emptied at once, they tell a screen reader only how they end.
    TextBox::changeTogether(caselleRisultati(), [this] {
        for (std::size_t i = 0; i < design::kRighe; ++i) {
            controlli_.text1[i]->clear();
            controlli_.text2[i]->clear();
        }
        for (TextBox* box : {controlli_.text3, controlli_.text4}) {
            box->clear();
            box->setFullValue({});
        }
    });
}

}  // namespace simulation
