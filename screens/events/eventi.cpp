// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/eventi.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "engine/letturalanci.h"
#include "engine/semi.h"
#include "engine/sorgentexoshiro.h"
#include "engine/testiparlati.h"
#include "screens/common/run/avanzamento.h"
#include "screens/common/salvaestampa.h"
#include "screens/dice/immaginedado.h"
#include "screens/dice/mostracoppia.h"
#include "screens/dice/tavoladeicasi.h"
#include "screens/events/eventidesign.h"
#include "screens/events/frasieventi.h"
#include "screens/events/graficoevento.h"
#include "screens/events/testieventi.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/screenbuilder.h"
#include "toolkit/widgets/choicebackdrop.h"
#include "toolkit/widgets/colouredbutton.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/message.h"
#include "toolkit/widgets/pictureelement.h"
#include "toolkit/widgets/picturegroup.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/tabstop.h"
#include "toolkit/widgets/textbox.h"

namespace events {
namespace {

using design::kNome;
using dice::DicePair;
using dice::DieSize;
using toolkit::control;

// Lets the user choose two events, A and B, among the 36 ordered pairs of two dice, and compares
// their probabilities with throws and simulated runs. Each choice goes through sostituisci, which
// stores it, clears the throws' tallies and rewrites the texts; a run's counts are kept per pair
// and read again for the new events. Throws go through unLancio, singly or on the dieci_ timer. A
// run lives in esecuzione_, is looked at by the sguardo_ timer and ends in concludiSimulazione.
// Throws are refused while a run exists, and starting a run ends a series.
constexpr std::array kClicks{
    toolkit::Click<Eventi>{kNome("eventoA"), &Eventi::scegliA},
    toolkit::Click<Eventi>{kNome("eventoB"), &Eventi::scegliB},
    toolkit::Click<Eventi>{kNome("contrario"), &Eventi::contrario},
    toolkit::Click<Eventi>{kNome("cancella"), &Eventi::cancella},
    toolkit::Click<Eventi>{kNome("lancia"), &Eventi::lancia},
    toolkit::Click<Eventi>{kNome("lancia10"), &Eventi::lanciaDieci},
    toolkit::Click<Eventi>{kNome("simula"), &Eventi::simula},
    toolkit::Click<Eventi>{kNome("ferma"), &Eventi::fermaSimulazione},
    toolkit::Click<Eventi>{kNome("grafico"), &Eventi::grafico},
    toolkit::Click<Eventi>{kNome("salva"), &Eventi::salva},
    toolkit::Click<Eventi>{kNome("stampa"), &Eventi::stampa},
    toolkit::Click<Eventi>{kNome("Ctorna"), &Eventi::torna},
};

// A small pair is 59 + 48 pixels wide and 59 + 8 high; its backdrop reaches a little beyond, and
// stops short of its neighbours even where a cell stands off the lattice.
constexpr int kLatoPiccolo = 885;
// In twips, a backdrop is 885 + 720 + 120 = 1725 wide and 885 + 120 + 60 = 1065 high. Against
// steps of 1920 and 1200 that leaves gaps of 195 and 135, or 75 and 15 beside a cell shifted by
// 120. Larger margins must keep the last two above zero.
constexpr int kMargineX = 60;
constexpr int kMargineY = 30;

toolkit::TwipsRect postoCella(int riga, int colonna) {
    const dice::AngoloCella angolo = dice::angoloCella(riga, colonna);
    return {angolo.left, angolo.top, 0, 0};
}

// The throw, in the large pictures of the sum screens.
constexpr int kSinistraLancio = 2520;

const QString kRicomincia = QStringLiteral("Il conteggio dei lanci ricomincia da zero.");
const QString kUltimoLancio = QStringLiteral("ultimo lancio");

}  // namespace

Eventi::Eventi(host::ScreenHost& host, std::unique_ptr<engine::SorgenteCasuale> sorgente,
               int passoDieciMs)
    : host::Screen(host),
      sorgente_(std::move(sorgente)),
      passoDieciMs_(passoDieciMs),
      corsa_(
          [this](quint64 lanci, engine::Esecuzione::AlTermine alTermine) {
              const engine::OpzioniEsecuzione opzioni{};
              return seminatore_
                         ? std::make_unique<engine::Esecuzione>(lanci, seminatore_->prossimoSeme(),
                                                                opzioni, std::move(alTermine))
                         : std::make_unique<engine::Esecuzione>(lanci, *sorgente_, opzioni,
                                                                std::move(alTermine));
          },
          {.iniziata = [this](quint64 lanci) { simulazioneIniziata(lanci); },
           .avanza =
               [this](const run::Progresso& p) {
                   // Shown with the counts, four times a second; said as soon as it is to be.
                   progresso_ = p;
                   if (!p.daDire.isEmpty()) {
                       annuncia(p.daDire);
                   }
               },
           .risultati = [this](const engine::RisultatiLanci& r) { mostraSimulazione(r); },
           .conclusa = [this](const engine::Esecuzione& e) { simulazioneConclusa(e); },
           .buttata = {}}) {
    if (!sorgente_) {
        seminatore_ = std::make_unique<engine::SeminatoreDiSistema>(
            std::make_unique<engine::OrologioDiSistema>());
        auto xoshiro = std::make_unique<engine::SorgenteXoshiro>();
        xoshiro->seminaPezzo(seminatore_->prossimoSeme(), 0);
        sorgente_ = std::move(xoshiro);
    }
    dieci_.setInterval(passoDieciMs_);
    QObject::connect(&dieci_, &QTimer::timeout, &ricevitore_, [this] { unLancio(); });
}

Eventi::~Eventi() = default;

toolkit::ScreenWindow* Eventi::build() {
    ricomincia();
    toolkit::ScreenWindow* finestra = toolkit::buildScreen(design::kSchermo);
    finestra_ = finestra;

    auto* casi = new toolkit::PictureGrid(finestra);
    casi->setObjectName(QStringLiteral("casi"));
    casi->setAccessibleName(QStringLiteral("Casi possibili"));
    QStringList gialli;
    QStringList azzurri;
    for (int faccia = 1; faccia <= kFacce; ++faccia) {
        gialli << QStringLiteral("dado giallo %1").arg(faccia);
        azzurri << QStringLiteral("dado azzurro %1").arg(faccia);
    }
    casi->setHeaders(gialli, azzurri);
    const dice::Scarto scarto = dice::scartoStandard(DieSize::Small);
    for (int riga = 1; riga <= kFacce; ++riga) {
        for (int colonna = 1; colonna <= kFacce; ++colonna) {
            const toolkit::TwipsRect posto = postoCella(riga, colonna);
            const QString cella = QStringLiteral("(%1,%2)").arg(riga).arg(colonna);
            toolkit::PictureGroup* coppia = dice::mostraCoppia(
                finestra, {riga, colonna}, DieSize::Small, posto.left, posto.top, scarto,
                {QStringLiteral("giallo") + cella, QStringLiteral("azzurro") + cella});
            coppia->setObjectName(QStringLiteral("coppia") + cella);
            casi->add(coppia, riga - 1, colonna - 1);
            auto* sfondo =
                new toolkit::ChoiceBackdrop(finestra, coppia,
                                            {posto.left - kMargineX, posto.top - kMargineY,
                                             kLatoPiccolo + scarto.dx + 2 * kMargineX,
                                             kLatoPiccolo + scarto.dy + 2 * kMargineY});
            sfondo->setObjectName(QStringLiteral("sfondo") + cella);
            QObject::connect(sfondo, &toolkit::ChoiceBackdrop::pressed, &ricevitore_,
                             [this, riga, colonna] { cambia(riga, colonna); });
            const auto k = std::size_t(indiceCaso(riga, colonna));
            coppie_[k] = coppia;
            sfondi_[k] = sfondo;
        }
    }

    lanciati_ =
        dice::mostraCoppia(finestra, {1, 1}, DieSize::Large, kSinistraLancio, design::kLanci,
                           {QStringLiteral("dadoGiallo"), QStringLiteral("dadoAzzurro")});
    lanciati_->setObjectName(QStringLiteral("lanciati"));
    for (const auto& dado : lanciati_->members()) {
        dado->hide();
    }

    // The table is one stop of Tab after the buttons that choose an event, before the throws
    // that stand beneath it.
    toolkit::placeGridInTabOrder(casi,
                                 control<toolkit::ColouredButton>(finestra, kNome("cancella")),
                                 control<toolkit::ColouredButton>(finestra, kNome("lancia")));

    for (const Quale q : {Quale::A, Quale::B}) {
        auto* scelta = control<toolkit::ColouredButton>(
            finestra, q == Quale::A ? kNome("eventoA") : kNome("eventoB"));
        // Pressed in while its event is the one being chosen; each is a stop of Tab of its own.
        scelta->setCheckable(true);
        // A screen reader's "toggle" changes the state without a click: it chooses the event all
        // the same, and the switch never stands with both pressed in, or neither.
        QObject::connect(scelta, &toolkit::ColouredButton::toggled, &ricevitore_,
                         [this, q](bool premuto) {
                             if (premuto && scelta_.attivo() != q) {
                                 q == Quale::A ? scegliA() : scegliB();
                             } else if (!premuto && scelta_.attivo() == q) {
                                 mostraScelta();
                             }
                         });
    }
    toolkit::connectClicks<Eventi>(finestra, kClicks, *this);
    for (std::size_t i = 0; i < kEventiPronti.size(); ++i) {
        toolkit::onClick(finestra, design::kPulsantiPronti[i],
                         [this, i] { pronto(kEventiPronti[i]); });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), finestra);
    QObject::connect(esc, &QShortcut::activated, &ricevitore_, [this] { ferma(); });
    QObject::connect(finestra, &toolkit::ScreenWindow::closed, &ricevitore_,
                     [this] { fermaDieci(); });
    // Enter in n does what "SIMULA" does; closing the window throws a run away.
    corsa_.collega(finestra, control<toolkit::TextBox>(finestra, kNome("n")),
                   QStringLiteral("Eventi"));

    mostraScelta();
    mostraTabella();
    mostraBlocco(Quale::A);
    mostraBlocco(Quale::B);
    mostraInsieme();
    mostraLanci();
    mostraFrequenze();
    return finestra;
}

// Each opening starts from no event and no throw.
void Eventi::ricomincia() {
    corsa_.butta();
    esitoSimulazione_.clear();
    fermaDieci();
    scelta_.ricomincia();
}

void Eventi::scegliA() {
    scelta_.scegli(Quale::A);
    mostraScelta();
    annuncia(fraseSceltaAttiva(scelta_));
}

void Eventi::scegliB() {
    scelta_.scegli(Quale::B);
    mostraScelta();
    annuncia(fraseSceltaAttiva(scelta_));
}

void Eventi::pronto(const EventoPronto& p) {
    scelta_.pronto(p);
    annunciaCambiamento(fraseCambiamento(scelta_));
    cambiato();
}

void Eventi::contrario() {
    scelta_.contrario();
    annunciaCambiamento(fraseContrario(scelta_));
    cambiato();
}

void Eventi::cancella() {
    scelta_.cancella();
    annunciaCambiamento(fraseCambiamento(scelta_));
    cambiato();
}

void Eventi::cambia(int primo, int secondo) {
    scelta_.cambia(primo, secondo);
    annunciaCambiamento(fraseCoppia(scelta_, primo, secondo));
    cambiato();
}

// The event being chosen has changed: the throws counted so far no longer count. Said before it
// is shown: a reader then reaches the words ahead of the pairs' new names.
void Eventi::cambiato() {
    fermaDieci();
    if (!finestra_) {
        return;
    }
    const Quale attivo = scelta_.attivo();
    mostraTabella();
    mostraBlocco(attivo);
    mostraInsieme();
    mostraLanci();
    mostraFrequenze();
}

// Said and shown only by the change that cleared a tally.
QString Eventi::avvisoAzzerati(const QString& prima) const {
    return scelta_.azzerati() > 0 ? prima + kRicomincia : QString();
}

// What a change of event says, then that the tally starts again if it does.
void Eventi::annunciaCambiamento(const QString& frase) {
    annuncia(frase +
             avvisoAzzerati(frase.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")));
}

// The pair of the last throw of the tally, lit in the table until the next throw or a change of
// event; a screen reader finds it said in the pair's description.
void Eventi::mostraLanciato() {
    const std::optional<DicePair> l = scelta_.lanci() > 0 ? scelta_.ultimo() : std::nullopt;
    for (int primo = 1; primo <= kFacce; ++primo) {
        for (int secondo = 1; secondo <= kFacce; ++secondo) {
            const auto k = std::size_t(indiceCaso(primo, secondo));
            const bool lanciato = l && l->first == primo && l->second == secondo;
            sfondi_[k]->setLit(lanciato);
            // Every new description is an event for a screen reader: only the two that change.
            const QString descrizione = lanciato ? kUltimoLancio : QString();
            if (coppie_[k]->accessibleDescription() != descrizione) {
                coppie_[k]->setAccessibleDescription(descrizione);
            }
        }
    }
}

void Eventi::lancia() {
    if (!finestra_ || rimasti_ > 0 || corsa_.inCorso()) {
        return;
    }
    unLancio();
    annuncia(testoLancio().parlato + QStringLiteral(". ") + scelta_.esitoUltimo());
}

void Eventi::lanciaDieci() {
    if (!finestra_ || rimasti_ > 0 || corsa_.inCorso()) {
        return;
    }
    rimasti_ = kLanciDieci;
    unLancio();
    if (rimasti_ > 0) {
        dieci_.start();
    }
}

// The last throws of the tally: "LANCIA 10 VOLTE" counts from a tally no change of event clears
// while its throws go on.
std::span<const DicePair> Eventi::ultimiLanci(int quanti) const {
    const std::vector<DicePair>& tutti = scelta_.lanciFatti();
    return std::span(tutti).last(std::min(std::size_t(quanti), tutti.size()));
}

void Eventi::ferma() {
    corsa_.ferma();
    if (rimasti_ == 0) {
        return;
    }
    dieci_.stop();
    const int fatti = kLanciDieci - rimasti_;
    rimasti_ = 0;
    annunciaConteggi(QStringLiteral("Lanci fermati dopo %1: ").arg(scelta_.lanci()) +
                     elencoLanci(ultimiLanci(fatti)));
}

// The tally of each event chosen, after what stopped the throws; without an event, only that.
void Eventi::annunciaConteggi(const QString& prima) {
    QStringList frasi;
    if (!prima.isEmpty()) {
        frasi << prima;
    }
    for (Quale q : {Quale::A, Quale::B}) {
        if (!scelta_.evento(q).vuoto()) {
            frasi << testoVolte(nomeEvento(q), scelta_.volte(q), scelta_.lanci()).parlato;
        }
    }
    if (frasi.isEmpty()) {
        frasi << QStringLiteral("%1 lanci fatti").arg(scelta_.lanci());
    }
    annuncia(frasi.join(QStringLiteral(". ")));
}

void Eventi::unLancio() {
    if (!finestra_) {
        dieci_.stop();
        rimasti_ = 0;
        return;
    }
    const int primo = engine::facciaDado(sorgente_->prossimoValore());
    const int secondo = engine::facciaDado(sorgente_->prossimoValore());
    scelta_.lancio(primo, secondo);
    mostraLanci();
    if (rimasti_ > 0 && --rimasti_ == 0) {
        dieci_.stop();
        annunciaConteggi(fraseLanci(ultimiLanci(kLanciDieci)));
    }
}

Testo Eventi::testoLancio() const {
    const std::optional<DicePair> l = scelta_.ultimo();
    if (!l || scelta_.lanci() == 0) {
        return {};
    }
    return {
        QStringLiteral("Lancio %1: somma %2").arg(scelta_.lanci()).arg(l->sum()),
        QStringLiteral("Lancio %1: %2").arg(scelta_.lanci()).arg(dice::nomeAccessibileCoppia(*l))};
}

void Eventi::torna() {
    fermaDieci();
    corsa_.butta();
    host().unload(host::ScreenId::Eventi);
}

void Eventi::fermaDieci() {
    dieci_.stop();
    rimasti_ = 0;
}

void Eventi::mostraScelta() {
    if (!finestra_) {
        return;
    }
    control<toolkit::ColouredButton>(finestra_, kNome("eventoA"))
        ->setChecked(scelta_.attivo() == Quale::A);
    control<toolkit::ColouredButton>(finestra_, kNome("eventoB"))
        ->setChecked(scelta_.attivo() == Quale::B);
    const QString scelta = QStringLiteral("Stai scegliendo l'evento %1. Eventi già pronti:")
                               .arg(nomeEvento(scelta_.attivo()));
    scrivi(kNome("Label2"), scelta, scelta);
}

void Eventi::mostraTabella() {
    const Evento& a = scelta_.evento(Quale::A);
    const Evento& b = scelta_.evento(Quale::B);
    for (int primo = 1; primo <= kFacce; ++primo) {
        for (int secondo = 1; secondo <= kFacce; ++secondo) {
            const auto k = std::size_t(indiceCaso(primo, secondo));
            const bool perA = a.contiene(primo, secondo);
            const bool perB = b.contiene(primo, secondo);
            sfondi_[k]->setMarks(perA ? std::optional(design::kCorniceA) : std::nullopt,
                                 perB ? std::optional(design::kSfondoB) : std::nullopt);
            // Only the pairs that changed: each new name is one more event in a reader's queue.
            const QString nome =
                dice::nomeAccessibileCoppia({primo, secondo}) + statoCoppia(perA, perB);
            if (coppie_[k]->accessibleName() != nome) {
                coppie_[k]->setAccessibleName(nome);
            }
        }
    }
}

void Eventi::mostraBlocco(Quale q) {
    const auto& nomi = q == Quale::A ? design::kNomiA : design::kNomiB;
    const Evento& e = scelta_.evento(q);
    const SceltaEventi::Scelta& s = scelta_.scelta(q);
    const QString titolo = QStringLiteral("Evento %1").arg(nomeEvento(q)) +
                           (s.nome.isEmpty() ? QString() : QStringLiteral(": ") + s.nome);
    scrivi(nomi[0], titolo, titolo);
    const Testo casi = testoCasi(e.casi());
    const Testo probabilita = testoProbabilita(e.casi());
    const Testo decimali = testoDecimali(e.casi());
    scrivi(nomi[1], casi.mostrato, casi.parlato);
    scrivi(nomi[2], probabilita.mostrato, probabilita.parlato);
    scrivi(nomi[3], decimali.mostrato, decimali.parlato);
    const Testo contrario = s.contrarioDi ? testoContrario(*s.contrarioDi) : Testo{};
    scrivi(nomi[5], contrario.mostrato, contrario.parlato);
}

void Eventi::mostraInsieme() {
    const Evento& a = scelta_.evento(Quale::A);
    const Evento& b = scelta_.evento(Quale::B);
    if (a.vuoto() || b.vuoto()) {
        const QString invito = QStringLiteral(
            "Scegli i casi di tutti e due gli eventi per "
            "confrontarli");
        scrivi(kNome("eAB"), invito, invito);
        for (const toolkit::ControlName nome :
             {kNome("oAB"), kNome("regola"), kNome("verifica"), kNome("incompatibili")}) {
            scrivi(nome, {}, {});
        }
        return;
    }
    const int e = a.e(b).casi();
    const int o = a.o(b).casi();
    const Testo eAB = testoInsieme(QStringLiteral("A e B"), e);
    const Testo oAB = testoInsieme(QStringLiteral("A o B"), o);
    const Testo verifica = testoVerifica(a.casi(), b.casi(), e, o);
    scrivi(kNome("eAB"), eAB.mostrato, eAB.parlato);
    scrivi(kNome("oAB"), oAB.mostrato, oAB.parlato);
    scrivi(kNome("regola"), QStringLiteral("P(A o B) = P(A) + P(B) \u2212 P(A e B)"),
           kRegolaParlata);
    scrivi(kNome("verifica"), verifica.mostrato, verifica.parlato);
    const QString incompatibili = e == 0 ? QStringLiteral("A e B sono incompatibili") : QString();
    scrivi(kNome("incompatibili"), incompatibili, incompatibili);
}

void Eventi::mostraLanci() {
    if (!finestra_) {
        return;
    }
    mostraLanciato();
    const std::vector<QPointer<toolkit::PictureElement>>& dadi = lanciati_->members();
    if (!scelta_.ultimo() || scelta_.lanci() == 0) {
        for (const auto& dado : dadi) {
            dado->hide();
        }
        // Drawing nothing, it would still be read out in flat review as a throw never made.
        lanciati_->hide();
        const QString azzerati = avvisoAzzerati({});
        scrivi(kNome("lancio"), azzerati, azzerati);
        scrivi(kNome("esito"), {}, {});
        scrivi(kNome("volteA"), {}, {});
        scrivi(kNome("volteB"), {}, {});
        return;
    }
    const DicePair l = *scelta_.ultimo();
    const std::array<dice::DieFace, 2> facce{{{dice::Die::First, l.first, DieSize::Large},
                                              {dice::Die::Second, l.second, DieSize::Large}}};
    for (std::size_t i = 0; i < facce.size(); ++i) {
        dadi[i]->setImage(dice::immagineDado(facce[i]));
        dadi[i]->setAccessibleName(dice::nomeAccessibile(facce[i]));
        dadi[i]->show();
    }
    const QString coppia = dice::nomeAccessibileCoppia(l);
    lanciati_->setAccessibleName(coppia);
    lanciati_->show();
    const Testo lancio = testoLancio();
    scrivi(kNome("lancio"), lancio.mostrato, lancio.parlato);

    const QString esito = scelta_.esitoUltimo();
    scrivi(kNome("esito"), esito, esito);
    for (Quale q : {Quale::A, Quale::B}) {
        const toolkit::ControlName nome = q == Quale::A ? kNome("volteA") : kNome("volteB");
        const Testo t = scelta_.evento(q).vuoto()
                            ? Testo{}
                            : testoVolte(nomeEvento(q), scelta_.volte(q), scelta_.lanci());
        scrivi(nome, t.mostrato, t.parlato);
    }
}

void Eventi::scrivi(toolkit::ControlName nome, const QString& mostrato, const QString& parlato) {
    if (!finestra_) {
        return;
    }
    auto* label = control<toolkit::Label>(finestra_, nome);
    label->setText(mostrato);
    // Every new name is an event for the screen reader's queue, even the same name again.
    if (label->accessibleName() != parlato) {
        label->setAccessibleName(parlato);
    }
}

void Eventi::annuncia(const QString& testo) {
    if (finestra_) {
        toolkit::announce(finestra_, testo);
    }
}

// A refused n leaves everything as it was, in the same words as on the simulation screen.
void Eventi::simula() {
    if (finestra_) {
        corsa_.avvia();
    }
}

void Eventi::fermaSimulazione() {
    corsa_.ferma();
}

void Eventi::simulazioneIniziata(quint64 lanci) {
    fermaDieci();
    progresso_ = {0, lanci, run::testoLanciFatti(0, lanci), {}, {}};
    mostraSimulazione(corsa_.risultati());
    if (lanci > engine::Esecuzione::kLanciTracciati) {
        annuncia(run::annuncioInizio(lanci));
    }
}

// The counts and the progress, four times a second.
void Eventi::mostraSimulazione(const engine::RisultatiLanci& /*risultati*/) {
    mostraFrequenze();
    scriviAvanzamento(
        QStringLiteral("Simulazione in corso: ") + progresso_.lanci +
        (progresso_.tempo.isEmpty() ? QString() : QStringLiteral(", ") + progresso_.tempo));
}

void Eventi::scriviAvanzamento(const QString& testo) {
    // Up to 2^53 throws, sixteen digits, which a voice reads a group at a time.
    scrivi(kNome("avanzamento"), testo, engine::testoParlato(testo));
}

// A run stopped on the way keeps the throws it made: their counts are exact too.
void Eventi::simulazioneConclusa(const engine::Esecuzione& esecuzione) {
    const engine::RisultatiLanci& risultati = corsa_.risultati();
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    if (esecuzione.completata()) {
        esitoSimulazione_ = QStringLiteral("Simulazione terminata: %1 lanci")
                                .arg(italiano.toString(risultati.lanciFatti));
    } else if (esecuzione.guasto() != engine::Guasto::Nessuno) {
        esitoSimulazione_ = engine::messaggioGuasto(esecuzione.guasto());
    } else {
        esitoSimulazione_ = run::testoFermata(risultati.lanciFatti, risultati.lanciTotali);
    }
    mostraFrequenze();
    scriviAvanzamento(esitoSimulazione_);
    // No button here chooses n again: the box is the pupil's at once.
    control<toolkit::TextBox>(finestra_, kNome("n"))->setEnabled(true);
    QStringList frasi{engine::testoParlato(esitoSimulazione_)};
    for (Quale q : {Quale::A, Quale::B}) {
        const Evento& e = scelta_.evento(q);
        if (!e.vuoto() && risultati.lanciFatti > 0) {
            // Beside its probability, as the pupil is to compare them.
            frasi << QStringLiteral("%1: %2").arg(
                nomeEvento(q), engine::frequenzaParlata(run::contaIn(e.celle(), risultati.conteggi),
                                                        risultati.lanciFatti, e.casi(), kCasi));
        }
    }
    annuncia(frasi.join(QStringLiteral(". ")));
}

// Read from the 36 counts, whichever the events: a new choice needs no new run.
void Eventi::mostraFrequenze() {
    if (!finestra_) {
        return;
    }
    const Evento& a = scelta_.evento(Quale::A);
    const Evento& b = scelta_.evento(Quale::B);
    const engine::RisultatiLanci& r = corsa_.risultati();
    const auto riga = [&r, this](toolkit::ControlName nome, const QString& prima, const Evento& e,
                                 bool mostra) {
        const Testo t =
            mostra && r.lanciFatti > 0
                ? testoFrequenza(prima, run::contaIn(e.celle(), r.conteggi), r.lanciFatti, e.casi())
                : Testo{};
        scrivi(nome, t.mostrato, t.parlato);
    };
    const bool entrambi = !a.vuoto() && !b.vuoto();
    riga(design::kNomiA[4], QStringLiteral("In"), a, !a.vuoto());
    riga(design::kNomiB[4], QStringLiteral("In"), b, !b.vuoto());
    riga(kNome("frequenzaE"), QStringLiteral("A e B in"), a.e(b), entrambi);
    riga(kNome("frequenzaO"), QStringLiteral("A o B in"), a.o(b), entrambi);
    aggiornaGrafico();
}

// The run so far, or the last one, read for the events as they are chosen now.
void Eventi::grafico() {
    host().show(host::ScreenId::GraficoEvento);
    if (auto* schermo = host().instanceAs<GraficoEvento>(host::ScreenId::GraficoEvento)) {
        // Esc in front of the chart means what it means on this screen while throws go on.
        schermo->quandoEsc([this] {
            const bool inCorso = corsa_.inCorso() || rimasti_ > 0;
            ferma();
            return inCorso;
        });
    }
    aggiornaGrafico();
}

// Open or not, once made the chart follows every run, and keeps it for when it opens again.
void Eventi::aggiornaGrafico() {
    if (auto* schermo = host().instanceAs<GraficoEvento>(host::ScreenId::GraficoEvento)) {
        schermo->aggiorna(corsa_.risultati(), scelta_.evento(Quale::A), scelta_.evento(Quale::B),
                          corsa_.inCorso());
    }
}

ResocontoEventi Eventi::resoconto() const {
    ResocontoEventi r{.eventi = {scelta_.evento(Quale::A), scelta_.evento(Quale::B)},
                      .lanci = scelta_.lanci(),
                      .volte = {scelta_.volte(Quale::A), scelta_.volte(Quale::B)},
                      .lanciFatti = scelta_.lanciFatti(),
                      .conteggi = corsa_.risultati().conteggi,
                      .simulati = corsa_.risultati().lanciFatti,
                      .esitoSimulazione = esitoSimulazione_,
                      .quando = QDateTime::currentDateTime()};
    for (const Quale q : {Quale::A, Quale::B}) {
        r.nomi[indice(q)] = scelta_.scelta(q).nome;
        r.contrarioDi[indice(q)] = scelta_.scelta(q).contrarioDi;
    }
    return r;
}

// Each kind of file, and the page, made from the screen as it is when the user confirms.
void Eventi::salva() {
    if (finestra_) {
        common::salvaContenuti(finestra_, nomeProposto(resoconto()),
                               contenutiDegliEventi([this] { return resoconto(); }));
    }
}

void Eventi::stampa() {
    if (finestra_) {
        common::stampaContenuti(finestra_, nomeProposto(resoconto()),
                                contenutiDegliEventi([this] { return resoconto(); }));
    }
}

}  // namespace events
