// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/eventi.h"

#include <QKeySequence>
#include <QShortcut>

#include "engine/letturalanci.h"
#include "engine/semi.h"
#include "engine/sorgentexoshiro.h"
#include "engine/testiparlati.h"
#include "screens/dice/immaginedado.h"
#include "screens/dice/mostracoppia.h"
#include "screens/dice/tavoladeicasi.h"
#include "screens/events/eventidesign.h"
#include "screens/events/graficoevento.h"
#include "screens/events/testieventi.h"
#include "screens/simulation/avanzamento.h"
#include "screens/simulation/salvaestampa.h"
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

namespace eventi {
namespace {

using catalogue::DicePair;
using catalogue::DieSize;
using design::kNome;
using toolkit::control;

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
constexpr int kMargineX = 60;
constexpr int kMargineY = 30;

toolkit::TwipsRect postoCella(int riga, int colonna) {
    const catalogue::AngoloCella angolo = catalogue::angoloCella(riga, colonna);
    return {angolo.left, angolo.top, 0, 0};
}

// The throw, in the large pictures of the sum screens.
constexpr int kSinistraLancio = 2520;

// A run's progress and its counts, four times a second.
constexpr int kSguardoMs = 250;

quint64 contaIn(const Evento& e, const simulation::ConteggiCoppie& conteggi) {
    return conteggi.conta([&e](int primo, int secondo) { return e.contiene(primo, secondo); });
}

QString nomeEvento(Quale q) {
    return q == Quale::A ? QStringLiteral("A") : QStringLiteral("B");
}

}  // namespace

Eventi::Eventi(host::ScreenHost& host, std::unique_ptr<simulation::SorgenteCasuale> sorgente,
               int passoDieciMs)
    : host::Screen(host), sorgente_(std::move(sorgente)), passoDieciMs_(passoDieciMs) {
    if (!sorgente_) {
        seminatore_ = std::make_unique<simulation::SeminatoreDiSistema>(
            std::make_unique<simulation::OrologioDiSistema>());
        auto xoshiro = std::make_unique<simulation::SorgenteXoshiro>();
        xoshiro->seminaPezzo(seminatore_->prossimoSeme(), 0);
        sorgente_ = std::move(xoshiro);
    }
    dieci_.setInterval(passoDieciMs_);
    QObject::connect(&dieci_, &QTimer::timeout, &ricevitore_, [this] { unLancio(); });
    sguardo_.setInterval(kSguardoMs);
    QObject::connect(&sguardo_, &QTimer::timeout, &ricevitore_, [this] { osservaSimulazione(); });
}

// The run goes first, joined before anything it posts to.
Eventi::~Eventi() {
    esecuzione_.reset();
}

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
    const catalogue::Scarto scarto = catalogue::scartoStandard(DieSize::Small);
    for (int riga = 1; riga <= kFacce; ++riga) {
        for (int colonna = 1; colonna <= kFacce; ++colonna) {
            const toolkit::TwipsRect posto = postoCella(riga, colonna);
            const QString cella = QStringLiteral("(%1,%2)").arg(riga).arg(colonna);
            toolkit::PictureGroup* coppia = catalogue::mostraCoppia(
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
        catalogue::mostraCoppia(finestra, {1, 1}, DieSize::Large, kSinistraLancio, design::kLanci,
                                {QStringLiteral("dadoGiallo"), QStringLiteral("dadoAzzurro")});
    lanciati_->setObjectName(QStringLiteral("lanciati"));
    for (const auto& dado : lanciati_->members()) {
        dado->hide();
    }

    // The table is one stop of Tab, between the switch and the ready-made events.
    toolkit::placeGridInTabOrder(casi, control<toolkit::ColouredButton>(finestra, kNome("eventoB")),
                                 control<toolkit::ColouredButton>(finestra, kNome("sommaPari")));

    for (const Quale q : {Quale::A, Quale::B}) {
        auto* scelta = control<toolkit::ColouredButton>(
            finestra, q == Quale::A ? kNome("eventoA") : kNome("eventoB"));
        // Pressed in while its event is the one being chosen; each is a stop of Tab of its own.
        scelta->setCheckable(true);
        // A screen reader's "toggle" changes the state without a click: it chooses the event all
        // the same, and the switch never stands with both pressed in, or neither.
        QObject::connect(scelta, &toolkit::ColouredButton::toggled, &ricevitore_,
                         [this, q](bool premuto) {
                             if (premuto && attivo_ != q) {
                                 q == Quale::A ? scegliA() : scegliB();
                             } else if (!premuto && attivo_ == q) {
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
    QObject::connect(finestra, &toolkit::ScreenWindow::closed, &ricevitore_, [this] {
        dieci_.stop();
        rimasti_ = 0;
        chiudiSimulazione();
    });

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
    chiudiSimulazione();
    conteggi_ = {};
    simulati_ = 0;
    punti_.clear();
    totali_ = 0;
    dieci_.stop();
    rimasti_ = 0;
    eventi_ = {};
    scelte_ = {};
    attivo_ = Quale::A;
    lanci_ = 0;
    volte_ = {};
    ultimo_.reset();
}

void Eventi::scegliA() {
    attivo_ = Quale::A;
    mostraScelta();
}

void Eventi::scegliB() {
    attivo_ = Quale::B;
    mostraScelta();
}

void Eventi::pronto(const EventoPronto& p) {
    sostituisci(p.evento, {QString::fromUtf8(p.nome), std::nullopt});
}

void Eventi::contrario() {
    const std::size_t i = indice(attivo_);
    const Scelta& prima = scelte_[i];
    QString nome;
    if (!prima.nome.isEmpty()) {
        // The contrary of the contrary is the event itself.
        static const QString kContrario = QStringLiteral("contrario di «");
        nome = prima.nome.startsWith(kContrario) && prima.nome.endsWith(QStringLiteral("»"))
                   ? prima.nome.mid(kContrario.size(), prima.nome.size() - kContrario.size() - 1)
                   : kContrario + prima.nome + QStringLiteral("»");
    }
    sostituisci(eventi_[i].contrario(), {nome, eventi_[i].casi()});
}

void Eventi::cancella() {
    sostituisci({}, {});
}

void Eventi::cambia(int primo, int secondo) {
    Evento nuovo = eventi_[indice(attivo_)];
    nuovo.cambia(primo, secondo);
    sostituisci(nuovo, {});
}

void Eventi::sostituisci(const Evento& nuovo, Scelta scelta) {
    const std::size_t i = indice(attivo_);
    eventi_[i] = nuovo;
    scelte_[i] = std::move(scelta);
    azzeraLanci();
    if (!finestra_) {
        return;
    }
    mostraTabella();
    mostraBlocco(attivo_);
    mostraInsieme();
    mostraLanci();
    mostraFrequenze();
    annuncia(
        QStringLiteral("Evento %1: %2").arg(nomeEvento(attivo_), testoCasi(nuovo.casi()).parlato));
}

void Eventi::azzeraLanci() {
    dieci_.stop();
    rimasti_ = 0;
    lanci_ = 0;
    volte_ = {};
}

void Eventi::lancia() {
    if (!finestra_ || rimasti_ > 0 || esecuzione_) {
        return;
    }
    unLancio();
    annuncia(control<toolkit::Label>(finestra_, kNome("lancio"))->accessibleName() +
             QStringLiteral(". ") + control<toolkit::Label>(finestra_, kNome("esito"))->text());
}

void Eventi::lanciaDieci() {
    if (!finestra_ || rimasti_ > 0 || esecuzione_) {
        return;
    }
    rimasti_ = kLanciDieci;
    unLancio();
    if (rimasti_ > 0) {
        dieci_.start();
    }
}

void Eventi::ferma() {
    if (rimasti_ == 0) {
        return;
    }
    dieci_.stop();
    rimasti_ = 0;
    annunciaConteggi(QStringLiteral("Lanci fermati dopo %1").arg(lanci_));
}

// The tally of each event chosen, after what stopped the throws; without an event, only that.
void Eventi::annunciaConteggi(const QString& prima) {
    QStringList frasi;
    if (!prima.isEmpty()) {
        frasi << prima;
    }
    for (Quale q : {Quale::A, Quale::B}) {
        if (!eventi_[indice(q)].vuoto()) {
            frasi << testoVolte(nomeEvento(q), volte_[indice(q)], lanci_).parlato;
        }
    }
    if (frasi.isEmpty()) {
        frasi << QStringLiteral("%1 lanci fatti").arg(lanci_);
    }
    annuncia(frasi.join(QStringLiteral(". ")));
}

void Eventi::unLancio() {
    if (!finestra_) {
        dieci_.stop();
        rimasti_ = 0;
        return;
    }
    const int primo = simulation::facciaDado(sorgente_->prossimoValore());
    const int secondo = simulation::facciaDado(sorgente_->prossimoValore());
    ultimo_ = DicePair{primo, secondo};
    ++lanci_;
    for (Quale q : {Quale::A, Quale::B}) {
        if (eventi_[indice(q)].contiene(primo, secondo)) {
            ++volte_[indice(q)];
        }
    }
    mostraLanci();
    if (rimasti_ > 0 && --rimasti_ == 0) {
        dieci_.stop();
        annunciaConteggi({});
    }
}

void Eventi::torna() {
    dieci_.stop();
    rimasti_ = 0;
    chiudiSimulazione();
    host().unload(host::ScreenId::Eventi);
}

void Eventi::mostraScelta() {
    if (!finestra_) {
        return;
    }
    control<toolkit::ColouredButton>(finestra_, kNome("eventoA"))->setChecked(attivo_ == Quale::A);
    control<toolkit::ColouredButton>(finestra_, kNome("eventoB"))->setChecked(attivo_ == Quale::B);
    const QString scelta =
        QStringLiteral("Stai scegliendo l'evento %1. Eventi già pronti:").arg(nomeEvento(attivo_));
    scrivi(kNome("Label2"), scelta, scelta);
}

void Eventi::mostraTabella() {
    const Evento& a = eventi_[0];
    const Evento& b = eventi_[1];
    for (int primo = 1; primo <= kFacce; ++primo) {
        for (int secondo = 1; secondo <= kFacce; ++secondo) {
            const auto k = std::size_t(indiceCaso(primo, secondo));
            const bool perA = a.contiene(primo, secondo);
            const bool perB = b.contiene(primo, secondo);
            sfondi_[k]->setMarks(perA ? std::optional(design::kCorniceA) : std::nullopt,
                                 perB ? std::optional(design::kSfondoB) : std::nullopt);
            coppie_[k]->setAccessibleName(catalogue::nomeAccessibileCoppia({primo, secondo}) +
                                          statoCoppia(perA, perB));
        }
    }
}

void Eventi::mostraBlocco(Quale q) {
    const auto& nomi = q == Quale::A ? design::kNomiA : design::kNomiB;
    const Evento& e = eventi_[indice(q)];
    const Scelta& s = scelte_[indice(q)];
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
    const Evento& a = eventi_[0];
    const Evento& b = eventi_[1];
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
           QStringLiteral("P di A o B uguale P di A più P di B meno P di A e B"));
    scrivi(kNome("verifica"), verifica.mostrato, verifica.parlato);
    const QString incompatibili = e == 0 ? QStringLiteral("A e B sono incompatibili") : QString();
    scrivi(kNome("incompatibili"), incompatibili, incompatibili);
}

void Eventi::mostraLanci() {
    if (!finestra_) {
        return;
    }
    const std::vector<QPointer<toolkit::PictureElement>>& dadi = lanciati_->members();
    if (!ultimo_ || lanci_ == 0) {
        for (const auto& dado : dadi) {
            dado->hide();
        }
        // Drawing nothing, it would still be read out in flat review as a throw never made.
        lanciati_->hide();
        scrivi(kNome("lancio"), {}, {});
        scrivi(kNome("esito"), {}, {});
        scrivi(kNome("volteA"), {}, {});
        scrivi(kNome("volteB"), {}, {});
        return;
    }
    const DicePair l = *ultimo_;
    const std::array<catalogue::DieFace, 2> facce{
        {{catalogue::Die::First, l.first, DieSize::Large},
         {catalogue::Die::Second, l.second, DieSize::Large}}};
    for (std::size_t i = 0; i < facce.size(); ++i) {
        dadi[i]->setImage(catalogue::immagineDado(facce[i]));
        dadi[i]->setAccessibleName(catalogue::nomeAccessibile(facce[i]));
        dadi[i]->show();
    }
    const QString coppia = catalogue::nomeAccessibileCoppia(l);
    lanciati_->setAccessibleName(coppia);
    lanciati_->show();
    scrivi(kNome("lancio"), QStringLiteral("Lancio %1: somma %2").arg(lanci_).arg(l.sum()),
           QStringLiteral("Lancio %1: %2").arg(lanci_).arg(coppia));

    const bool sceltoA = !eventi_[0].vuoto();
    const bool sceltoB = !eventi_[1].vuoto();
    const bool a = eventi_[0].contiene(l.first, l.second);
    const bool b = eventi_[1].contiene(l.first, l.second);
    QString esito;
    if (sceltoA && sceltoB) {
        if (a && b) {
            esito = QStringLiteral("A e B si sono verificati tutti e due");
        } else if (a || b) {
            esito = a ? QStringLiteral("A si è verificato, B no")
                      : QStringLiteral("B si è verificato, A no");
        } else {
            esito = QStringLiteral("né A né B si sono verificati");
        }
    } else if (sceltoA || sceltoB) {
        const QString quale = sceltoA ? QStringLiteral("A") : QStringLiteral("B");
        esito = (sceltoA ? a : b) ? quale + QStringLiteral(" si è verificato")
                                  : quale + QStringLiteral(" non si è verificato");
    } else {
        esito = QStringLiteral("scegli un evento per sapere se si verifica");
    }
    scrivi(kNome("esito"), esito, esito);
    for (Quale q : {Quale::A, Quale::B}) {
        const toolkit::ControlName nome = q == Quale::A ? kNome("volteA") : kNome("volteB");
        const Testo t = eventi_[indice(q)].vuoto()
                            ? Testo{}
                            : testoVolte(nomeEvento(q), volte_[indice(q)], lanci_);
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

// A refused n leaves everything as it was; the same limits and words as the simulation screen.
void Eventi::simula() {
    if (!finestra_ || esecuzione_) {
        return;
    }
    auto* n = control<toolkit::TextBox>(finestra_, kNome("n"));
    const simulation::LetturaLanci lettura = simulation::leggiNumeroLanci(n->text());
    if (!lettura.accettata()) {
        toolkit::showWarning(finestra_,
                             {QStringLiteral("rifiuto"), QStringLiteral("Eventi"),
                              simulation::messaggioRifiuto(*lettura.rifiuto)},
                             [this] { restituisciN(); });
        return;
    }
    dieci_.stop();
    rimasti_ = 0;
    const quint64 corsa = ++corsa_;
    const auto alTermine = [this, corsa] {
        QMetaObject::invokeMethod(
            &ricevitore_, [this, corsa] { concludiSimulazione(corsa); }, Qt::QueuedConnection);
    };
    const simulation::OpzioniEsecuzione opzioni{};
    esecuzione_ = seminatore_ ? std::make_unique<simulation::Esecuzione>(
                                    lettura.lanci, seminatore_->prossimoSeme(), opzioni, alTermine)
                              : std::make_unique<simulation::Esecuzione>(lettura.lanci, *sorgente_,
                                                                         opzioni, alTermine);
    n->setEnabled(false);
    conteggi_ = {};
    simulati_ = 0;
    punti_.clear();
    totali_ = lettura.lanci;
    // The chart sees a new run begin, however soon a short one ends.
    aggiornaGrafico();
    durata_.start();
    osservaSimulazione();
    sguardo_.start();
}

// The workers look at the cancel flag every fraction of a millisecond.
void Eventi::fermaSimulazione() {
    if (!esecuzione_) {
        return;
    }
    esecuzione_->annulla();
    esecuzione_->attendiFine();
    concludiSimulazione(corsa_);
}

void Eventi::osservaSimulazione() {
    if (!esecuzione_ || !finestra_) {
        return;
    }
    simulation::RisultatiLanci adesso = esecuzione_->risultati();
    conteggi_ = adesso.conteggi;
    simulati_ = adesso.lanciFatti;
    punti_ = std::move(adesso.punti);
    mostraFrequenze();
    const QString testo = QStringLiteral("Simulazione in corso: ") +
                          simulation::testoAvanzamento(adesso.lanciFatti, esecuzione_->lanci(),
                                                       double(durata_.elapsed()) / 1000.0);
    // Up to 2^53 throws, sixteen digits, which a voice reads a group at a time.
    scrivi(kNome("avanzamento"), testo, simulation::testoParlato(testo));
}

// A run stopped on the way keeps the throws it made: their counts are exact too.
void Eventi::concludiSimulazione(quint64 corsa) {
    if (!esecuzione_ || corsa != corsa_) {
        return;
    }
    sguardo_.stop();
    const simulation::RisultatiLanci risultati = esecuzione_->risultati();
    const bool completata = esecuzione_->completata();
    const simulation::Guasto guasto = esecuzione_->guasto();
    esecuzione_.reset();
    if (!finestra_) {
        return;
    }
    conteggi_ = risultati.conteggi;
    simulati_ = risultati.lanciFatti;
    punti_ = risultati.punti;
    totali_ = risultati.lanciTotali;
    mostraFrequenze();
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QString testo;
    if (completata) {
        testo = QStringLiteral("Simulazione terminata: %1 lanci").arg(italiano.toString(simulati_));
    } else if (guasto != simulation::Guasto::Nessuno) {
        testo = simulation::messaggioGuasto(guasto);
    } else {
        testo = QStringLiteral("Simulazione fermata dopo %1")
                    .arg(simulation::testoLanciFatti(simulati_, risultati.lanciTotali));
    }
    scrivi(kNome("avanzamento"), testo, simulation::testoParlato(testo));
    control<toolkit::TextBox>(finestra_, kNome("n"))->setEnabled(true);
    QStringList frasi{simulation::testoParlato(testo)};
    for (Quale q : {Quale::A, Quale::B}) {
        const Evento& e = eventi_[indice(q)];
        if (!e.vuoto() && simulati_ > 0) {
            // Beside its probability, as the pupil is to compare them.
            frasi << QStringLiteral("%1: %2").arg(
                nomeEvento(q),
                simulation::frequenzaParlata(double(contaIn(e, conteggi_)) / double(simulati_),
                                             e.casi(), kCasi));
        }
    }
    annuncia(frasi.join(QStringLiteral(". ")));
}

void Eventi::chiudiSimulazione() {
    sguardo_.stop();
    esecuzione_.reset();
}

void Eventi::restituisciN() {
    if (!finestra_) {
        return;
    }
    auto* n = control<toolkit::TextBox>(finestra_, kNome("n"));
    n->setEnabled(true);
    finestra_->activateWindow();
    n->setFocus(Qt::OtherFocusReason);
    n->selectAll();
}

// Read from the 36 counts, whichever the events: a new choice needs no new run.
void Eventi::mostraFrequenze() {
    if (!finestra_) {
        return;
    }
    const Evento& a = eventi_[0];
    const Evento& b = eventi_[1];
    const auto riga = [this](toolkit::ControlName nome, const QString& prima, const Evento& e,
                             bool mostra) {
        const Testo t = mostra && simulati_ > 0
                            ? testoFrequenza(prima, contaIn(e, conteggi_), simulati_, e.casi())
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
            const bool inCorso = esecuzione_ || rimasti_ > 0;
            fermaSimulazione();
            ferma();
            return inCorso;
        });
    }
    aggiornaGrafico();
}

void Eventi::aggiornaGrafico() {
    if (!host().isOpen(host::ScreenId::GraficoEvento)) {
        return;
    }
    if (auto* schermo = host().instanceAs<GraficoEvento>(host::ScreenId::GraficoEvento)) {
        schermo->aggiorna({conteggi_, simulati_, totali_, punti_}, eventi_[0], eventi_[1]);
    }
}

ResocontoEventi Eventi::resoconto() const {
    ResocontoEventi r{.eventi = eventi_,
                      .lanci = lanci_,
                      .volte = volte_,
                      .conteggi = conteggi_,
                      .simulati = simulati_,
                      .quando = QDateTime::currentDateTime()};
    for (std::size_t i = 0; i < scelte_.size(); ++i) {
        r.nomi[i] = scelte_[i].nome;
        r.contrarioDi[i] = scelte_[i].contrarioDi;
    }
    if (finestra_) {
        r.esitoSimulazione = control<toolkit::Label>(finestra_, kNome("avanzamento"))->text();
    }
    return r;
}

// Each kind of file, and the page, made from the screen as it is when the user confirms.
void Eventi::salva() {
    if (finestra_) {
        simulation::salvaContenuti(finestra_, nomeProposto(resoconto()),
                                   contenutiDegliEventi([this] { return resoconto(); }));
    }
}

void Eventi::stampa() {
    if (finestra_) {
        simulation::stampaContenuti(finestra_, nomeProposto(resoconto()),
                                    contenutiDegliEventi([this] { return resoconto(); }));
    }
}

}  // namespace eventi
