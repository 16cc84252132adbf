// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/form1.h"

#include <QLocale>
#include <cmath>

#include "engine/statistiche.h"

#include "screens/simulation/annunci.h"
#include "screens/simulation/avanzamento.h"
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
// Far beyond any paste a pupil makes: the box keeps all of it.
constexpr int kLunghezzaN = 1 << 24;
// The bar and the throws done move ten times a second, the result boxes and the chart four times.
constexpr int kSguardoMs = 100;
constexpr qint64 kRisultatiMs = 250;
constexpr qint64 kDettoOgniMs = 60'000;
// No digit of a count smaller, unless its design is.
constexpr double kCifreMinimePx = 12;

std::unique_ptr<StatoSimulazione> nuovoStato(std::unique_ptr<SorgenteCasuale> sorgente,
                                             std::unique_ptr<Orologio> orologio) {
    if (!sorgente) {
        return std::make_unique<StatoSimulazione>();
    }
    if (!orologio) {
        orologio = std::make_unique<OrologioDiSistema>();
    }
    return std::make_unique<StatoSimulazione>(std::move(sorgente), std::move(orologio));
}

ConteggiSomme perGrafico(const ConteggiCoppie& conteggi) {
    const IstogrammaSomme somme = conteggi.somme();
    ConteggiSomme c{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i] = somme[i + std::size_t(design::kPrimaSomma)];
    }
    return c;
}

DatiGrafico datiDi(const RisultatiLanci& risultati) {
    DatiGrafico dati{
        perGrafico(risultati.conteggi), risultati.lanciFatti, risultati.lanciTotali, {}};
    dati.punti.reserve(risultati.punti.size());
    for (const PuntoDiControllo& p : risultati.punti) {
        dati.punti.push_back({p.lanci, perGrafico(p.conteggi)});
    }
    return dati;
}

}  // namespace

Form1::Form1(host::ScreenHost& host, std::unique_ptr<SorgenteCasuale> sorgente,
             std::unique_ptr<Orologio> orologio)
    : Form1(host, nuovoStato(std::move(sorgente), std::move(orologio))) {}

Form1::Form1(host::ScreenHost& host, std::unique_ptr<StatoSimulazione> stato)
    : host::Screen(host), stato_(std::move(stato)) {
    sguardo_.setInterval(kSguardoMs);
    QObject::connect(&sguardo_, &QTimer::timeout, &ricevitore_, [this] { osserva(); });
}

// The run goes first, joined before anything it posts to.
Form1::~Form1() {
    esecuzione_.reset();
}

toolkit::ScreenWindow* Form1::build() {
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermo);
    toolkit::connectClicks<Form1>(finestra, kClicks, *this);
    preparaTabellaRisultati(finestra);
    controlli_.n = control<TextBox>(finestra, kNome("n"));
    controlli_.picture1 = control<toolkit::DrawingSurface>(finestra, kNome("Picture1"));
    for (std::size_t i = 0; i < design::kRighe; ++i) {
        controlli_.text1[i] = control<TextBox>(finestra, design::kConteggi[i]);
        controlli_.text2[i] = control<TextBox>(finestra, design::kFrequenze[i]);
    }
    controlli_.text3 = control<TextBox>(finestra, kNome("Text3"));
    controlli_.text4 = control<TextBox>(finestra, kNome("Text4"));
    // A paste is never cut to the box's length, which would read another number: the whole text
    // reaches the reading, which refuses one too long.
    controlli_.n->setMaxLength(kLunghezzaN);
    // Enter in n does what "VISUALIZZA I RISULTATI" does.
    QObject::connect(controlli_.n, &TextBox::returnPressed, &ricevitore_,
                     [this] { visualizzaRisultati(); });
    pannello_ =
        std::make_unique<toolkit::ProgressPanel>(finestra, kAvanzamento, [this] { ferma(); });
    // A window opened over this one during a run leaves its progress, "FERMA" and, if it can, the
    // result boxes in sight.
    finestra->setKeptInSight([this] {
        toolkit::ScreenWindow::InSight inVista{pannello_->parts(), {}};
        for (const auto& caselle : {controlli_.text1, controlli_.text2}) {
            inVista.ifRoom.insert(inVista.ifRoom.end(), caselle.begin(), caselle.end());
        }
        inVista.ifRoom.insert(inVista.ifRoom.end(), {controlli_.text3, controlli_.text4});
        return inVista;
    });
    // A run has nowhere to show its results once the window has gone.
    QObject::connect(finestra, &toolkit::ScreenWindow::closed, &ricevitore_,
                     [this] { fermaCorsa(); });
    finestra_ = finestra;
    return finestra;
}

// Each press is one experiment of exactly n throws, drawn on a clean box; a refused n leaves the
// screen as it was. A press while a run goes on waits for nothing and does nothing.
void Form1::visualizzaRisultati() {
    if (!finestra_ || esecuzione_) {
        return;
    }
    const quint64 corsa = ++corsa_;
    StatoSimulazione::Avvio avvio = stato_->avviaEsecuzione(controlli_.n->text(), [this, corsa] {
        QMetaObject::invokeMethod(
            &ricevitore_, [this, corsa] { concludi(corsa); }, Qt::QueuedConnection);
    });
    if (avvio.rifiuto) {
        rifiuta(*avvio.rifiuto);
        return;
    }
    esecuzione_ = std::move(avvio.esecuzione);
    controlli_.n->setEnabled(false);
    controlli_.picture1->clear();
    svuotaRisultati();
    datiGrafico_ = {{}, 0, esecuzione_->lanci(), {}};
    aggiornaGrafico();

    // A traced run is a few dozen throws: over before a window could notice.
    if (esecuzione_->lanci() <= StatoSimulazione::kLanciTracciati) {
        esecuzione_->attendiFine();
        concludi(corsa);
        return;
    }
    durata_.start();
    ultimoRisultato_.start();
    stima_ = {};
    detto_ = -1;
    pannello_->show();
    finestra_->makeRoom();
    pannello_->setDetail(testoLanciFatti(0, esecuzione_->lanci()), {});
    toolkit::announce(
        finestra_,
        QStringLiteral("Simulazione in corso: %1").arg(testoLanciFatti(0, esecuzione_->lanci())));
    sguardo_.start();
}

void Form1::concludi(quint64 corsa) {
    if (!esecuzione_ || corsa != corsa_) {
        return;
    }
    if (!finestra_) {
        fermaCorsa();
        return;
    }
    sguardo_.stop();
    pannello_->hide();
    const EsitoSimulazione esito = stato_->concludiEsecuzione(
        *esecuzione_, [this](int k, int primo, int secondo) { tracciaLancio(k, primo, secondo); },
        [this](PostoTesto posto, const QString& testo) { scriviTesto(posto, testo); });
    if (esito.tipo == EsitoSimulazione::Tipo::Completata ||
        esito.tipo == EsitoSimulazione::Tipo::Fermata) {
        const RisultatiLanci risultati = esecuzione_->risultati();
        datiGrafico_ = datiDi(risultati);
        controlli_.text3->setFullValue(stato_->testoMediaCompleto());
        controlli_.text4->setFullValue(stato_->testoSqmCompleto());
        if (esito.tipo == EsitoSimulazione::Tipo::Fermata) {
            // The throws box says what the boxes beside it hold, until the next choice of n.
            const QString fermata = testoFermata(risultati.lanciFatti, risultati.lanciTotali);
            pannello_->finish(fermata);
            toolkit::announce(finestra_, fermata);
        } else {
            toolkit::announce(finestra_,
                              annuncioFine(risultati.lanciFatti, controlli_.text3->text()));
        }
    } else {
        datiGrafico_ = {};
    }
    const Guasto guasto = esecuzione_->guasto();
    esecuzione_.reset();
    aggiornaGrafico();
    if (esito.tipo == EsitoSimulazione::Tipo::Interrotta) {
        svuotaRisultati();
        if (guasto != Guasto::Nessuno) {
            toolkit::showWarning(
                finestra_,
                {QStringLiteral("guasto"), QStringLiteral("Simulazione"), messaggioGuasto(guasto)},
                [this] { restituisciN(); });
            return;
        }
        restituisciN();
        toolkit::announce(finestra_, kAnnuncioAnnullata);
    }
}

// The workers look at the cancel flag every fraction of a millisecond; what they threw is kept.
void Form1::ferma() {
    if (!esecuzione_) {
        return;
    }
    esecuzione_->annulla();
    esecuzione_->attendiFine();
    concludi(corsa_);
}

void Form1::fermaCorsa() {
    sguardo_.stop();
    if (pannello_) {
        pannello_->hide();
    }
    if (esecuzione_) {
        esecuzione_.reset();
        stato_->azzeraRisultati();
        datiGrafico_ = {};
        aggiornaGrafico();
    }
}

// The bar and the count of throws, the time left, and a few times a second the result boxes and
// the chart, all from one look at the run.
void Form1::osserva() {
    if (!esecuzione_ || !pannello_ || !finestra_) {
        return;
    }
    const quint64 fatti = esecuzione_->fatti();
    const quint64 totale = esecuzione_->lanci();
    stima_.aggiungi(double(durata_.elapsed()) / 1000.0, fatti, totale);
    pannello_->setProgress(fatti, totale);
    const QString tempo = stima_.testo();
    const QString lanci = testoLanciFatti(fatti, totale);
    pannello_->setDetail(lanci,
                         tempo.isEmpty() ? QString() : QStringLiteral("Tempo rimasto: ") + tempo);
    // Said once the time left is known, then once a minute: a reader keeps up, a class is not
    // talked over.
    const qint64 adesso = durata_.elapsed();
    if (!tempo.isEmpty() && (detto_ < 0 || adesso - detto_ >= kDettoOgniMs)) {
        detto_ = adesso;
        const QString detto = lanci + QStringLiteral(", tempo rimasto ") + tempo;
        pannello_->setSpokenDetail(detto);
        toolkit::announce(finestra_, detto);
    }
    if (ultimoRisultato_.elapsed() < kRisultatiMs) {
        return;
    }
    ultimoRisultato_.start();
    const RisultatiLanci risultati = esecuzione_->risultati();
    if (risultati.lanciFatti > 0) {
        // All at once, and without their spoken sentences until the run ends: a screen reader
        // that heard every box change four times a second would fall behind and drop the
        // progress it is told.
        std::vector<TextBox*> caselle{controlli_.text3, controlli_.text4};
        caselle.insert(caselle.end(), controlli_.text1.begin(), controlli_.text1.end());
        caselle.insert(caselle.end(), controlli_.text2.begin(), controlli_.text2.end());
        TextBox::changeTogether(caselle, [&] {
            StatoSimulazione::scriviTesti(
                risultati.conteggi,
                [this](PostoTesto posto, const QString& testo) { mostra(posto, testo); });
        });
    }
    if (host().isOpen(host::ScreenId::Grafico)) {
        datiGrafico_ = datiDi(risultati);
        aggiornaGrafico();
    }
}

void Form1::aggiornaGrafico() {
    if (auto* schermo = host().instanceAs<Grafico>(host::ScreenId::Grafico)) {
        // While the run goes on, what the chart saves or prints says so.
        schermo->aggiorna(datiGrafico_, inCorso());
    }
}

void Form1::scegliAncora() {
    if (!finestra_) {
        return;
    }
    fermaCorsa();
    pannello_->hide();
    // The focus on n goes to a screen reader first, and n's emptying not at all: a reader weighs
    // events in the order they come, and before the focus it would weigh first every box the
    // reset empties. Those tell it how they end after it has spoken.
    TextBox::changeTogether(std::array{controlli_.n}, [this] { controlli_.n->clear(); });
    restituisciN();
    controlli_.picture1->clear();
    stato_->azzeraRisultati();
    svuotaRisultati();
    datiGrafico_ = {};
    aggiornaGrafico();
    toolkit::announce(finestra_, kAnnuncioDiNuovoN);
}

void Form1::torna() {
    fermaCorsa();
    stato_->azzeraRisultati();
    if (finestra_) {
        svuotaRisultati();
    }
    datiGrafico_ = {};
    aggiornaGrafico();
    host().unload(host::ScreenId::Form1);
}

// The chart of the run so far, or of the last one; the next look brings a running one up to date.
void Form1::grafico() {
    host().show(host::ScreenId::Grafico);
    if (auto* schermo = host().instanceAs<Grafico>(host::ScreenId::Grafico)) {
        // Esc in front of the chart means "FERMA" while a run goes on.
        schermo->quandoEsc([this] {
            if (!esecuzione_) {
                return false;
            }
            ferma();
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

TextBox* Form1::casella(PostoTesto posto) const {
    const std::size_t riga = std::size_t(posto.somma - design::kPrimaSomma);
    switch (posto.tipo) {
        case PostoTesto::Tipo::Conteggio:
            return controlli_.text1.at(riga);
        case PostoTesto::Tipo::FrequenzaRelativa:
            return controlli_.text2.at(riga);
        case PostoTesto::Tipo::Media:
            return controlli_.text3;
        case PostoTesto::Tipo::Sqm:
            return controlli_.text4;
    }
    return nullptr;
}

void Form1::mostra(PostoTesto posto, const QString& testo) {
    bool numero = false;
    const quint64 volte = QLocale().toULongLong(testo, &numero);
    if (posto.tipo == PostoTesto::Tipo::Conteggio && numero) {
        mostraConteggio(casella(posto), volte);
    } else {
        casella(posto)->showText(testo);
    }
}

// A count too long for its box drawn at a size a class reads is shown in three digits and a word
// ("16,7 mld"), every digit in its tooltip, for the sentence a screen reader hears; the chart, the
// page and the file have them all.
void Form1::mostraConteggio(TextBox* box, quint64 volte) {
    box->showWholeOr(testoConteggioLeggibile(volte), testoConteggioBreve(volte), kCifreMinimePx);
}

// A text longer than its box shows its leading digits, the ones a pupil reads first.
void Form1::scriviTesto(PostoTesto posto, const QString& testo) {
    mostra(posto, testo);
    descriviRiga(finestra_, posto);
}

void Form1::svuotaRisultati() {
    std::vector<TextBox*> caselle{controlli_.text3, controlli_.text4};
    caselle.insert(caselle.end(), controlli_.text1.begin(), controlli_.text1.end());
    caselle.insert(caselle.end(), controlli_.text2.begin(), controlli_.text2.end());
    // Emptied at once, they tell a screen reader only how they end.
    TextBox::changeTogether(caselle, [this] {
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

// A small dialog over the screen; when it closes, n is back in the pupil's hands, ready to correct.
void Form1::rifiuta(MotivoRifiuto motivo) {
    toolkit::showWarning(
        finestra_,
        {QStringLiteral("rifiuto"), QStringLiteral("Simulazione"), messaggioRifiuto(motivo)},
        [this] {
            restituisciN();
            controlli_.n->selectAll();
        });
}

// After a dialog the screen may not be the active window again by itself.
void Form1::restituisciN() {
    controlli_.n->setEnabled(true);
    finestra_->activateWindow();
    controlli_.n->setFocus(Qt::OtherFocusReason);
}

}  // namespace simulation
