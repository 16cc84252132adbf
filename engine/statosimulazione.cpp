// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/statosimulazione.h"

#include "engine/sorgentexoshiro.h"
#include "engine/statistiche.h"

#include <algorithm>

namespace engine {

// Starts simulation runs, waits for them and turns their counts into the texts of the result
// boxes. A run is started by avviaEsecuzione, which zeroes conteggi_, and the counts come back
// only in concludiEsecuzione, once the run has stopped. In between, the mean, the deviation and
// their texts describe an empty result. eseguiSimulazione chains start, wait and conclusion on the
// calling thread. Which of seminatore_ and orologio_ is set decides how a run gets its randomness,
// and it follows from the constructor used.
StatoSimulazione::StatoSimulazione()
    : StatoSimulazione(
          std::make_unique<SeminatoreDiSistema>(std::make_unique<OrologioDiSistema>())) {}

StatoSimulazione::StatoSimulazione(std::unique_ptr<Seminatore> seminatore,
                                   OpzioniEsecuzione opzioni)
    : sorgente_(std::make_unique<SorgenteXoshiro>()),
      seminatore_(std::move(seminatore)),
      opzioni_(opzioni) {
    // The cast holds because sorgente_ was created just above as a SorgenteXoshiro. The seed must
    // come from the member, since the parameter has been moved from. This source serves
    // lanciaDado; runs in this mode are handed a seed of their own.
    static_cast<SorgenteXoshiro&>(*sorgente_).seminaPezzo(seminatore_->prossimoSeme(), 0);
}

// seminatore_ stays null here, and that is what makes avviaEsecuzione take the branch that reads
// orologio_ and sorgente_, so both must be non-null.
StatoSimulazione::StatoSimulazione(std::unique_ptr<SorgenteCasuale> sorgente,
                                   std::unique_ptr<Orologio> orologio)
    : sorgente_(std::move(sorgente)), orologio_(std::move(orologio)) {}

StatoSimulazione::~StatoSimulazione() = default;

// Draws from sorgente_ without touching conteggi_. With an injected source this uses up one of its
// values, but the next run seeds it again.
int StatoSimulazione::lanciaDado() {
    return facciaDado(sorgente_->prossimoValore());
}

double StatoSimulazione::media() const {
    return valoreMedia(conteggi_.somme());
}

double StatoSimulazione::sqm() const {
    return valoreSqm(conteggi_.somme());
}

QString StatoSimulazione::testoMediaCompleto(const QLocale& locale) const {
    return testoMedia(conteggi_.somme(), kCifreComplete, locale);
}

QString StatoSimulazione::testoSqmCompleto(const QLocale& locale) const {
    return testoSqm(conteggi_.somme(), kCifreComplete, locale);
}

// Clears only the stored counts: a run already started keeps its own, and concluding it later can
// fill conteggi_ again.
void StatoSimulazione::azzeraRisultati() {
    conteggi_ = {};
}

EsitoSimulazione StatoSimulazione::eseguiSimulazione(const QString& testoN,
                                                     const TracciaLancio& tracciaLancio,
                                                     const ScriviTesto& scriviTesto,
                                                     const Avanzamento& avanzamento,
                                                     const QLocale& locale) {
    Avvio avvio = avviaEsecuzione(testoN, {}, locale);
    if (avvio.rifiuto) {
        return {EsitoSimulazione::Tipo::Rifiutata, *avvio.rifiuto};
    }
    if (!attendi(*avvio.esecuzione, avanzamento)) {
        return {EsitoSimulazione::Tipo::Interrotta};
    }
    return concludiEsecuzione(*avvio.esecuzione, tracciaLancio, scriviTesto, locale);
}

StatoSimulazione::Avvio StatoSimulazione::avviaEsecuzione(const QString& testoN,
                                                          Esecuzione::AlTermine alTermine,
                                                          const QLocale& locale) {
    // Read before anything is reset, so a refused text leaves the previous results in place.
    const LetturaLanci lettura = leggiNumeroLanci(testoN, locale);
    if (!lettura.accettata()) {
        return {lettura.rifiuto, nullptr};
    }
    return {std::nullopt, avviaEsecuzione(lettura.lanci, std::move(alTermine))};
}

std::unique_ptr<Esecuzione> StatoSimulazione::avviaEsecuzione(quint64 lanci,
                                                              Esecuzione::AlTermine alTermine) {
    azzeraRisultati();
    if (seminatore_) {
        return std::make_unique<Esecuzione>(lanci, seminatore_->prossimoSeme(), opzioni_,
                                            std::move(alTermine));
    }
    sorgente_->semina(static_cast<float>(orologio_->secondiDallaMezzanotte()));
    return std::make_unique<Esecuzione>(lanci, *sorgente_, opzioni_, std::move(alTermine));
}

EsitoSimulazione StatoSimulazione::concludiEsecuzione(const Esecuzione& esecuzione,
                                                      const TracciaLancio& tracciaLancio,
                                                      const ScriviTesto& scriviTesto,
                                                      const QLocale& locale) {
    if (esecuzione.completata()) {
        // Both ends count: a run of 84 throws is traced with k from 1 to 84, one of 85 not at all.
        if (tracciaLancio && esecuzione.lanci() <= kLanciTracciati) {
            int k = 0;
            for (const auto& [primo, secondo] : esecuzione.lanciTracciati()) {
                tracciaLancio(++k, primo, secondo);
            }
        }
        // Must precede scriviRisultati, which reads conteggi_.
        conteggi_ = esecuzione.conteggi();
        scriviRisultati(scriviTesto, locale);
        return {EsitoSimulazione::Tipo::Completata};
    }
    // Every worker has stopped: what they published is every throw made, all counted.
    const PuntoDiControllo fatti = esecuzione.istantanea();
    if (esecuzione.guasto() != Guasto::Nessuno || fatti.lanci == 0) {
        azzeraRisultati();
        return {EsitoSimulazione::Tipo::Interrotta};
    }
    conteggi_ = fatti.conteggi;
    scriviRisultati(scriviTesto, locale);
    return {EsitoSimulazione::Tipo::Fermata};
}

// On the calling thread until the workers stop, telling progress as they go.
bool StatoSimulazione::attendi(Esecuzione& esecuzione, const Avanzamento& avanzamento) {
    if (!avanzamento) {
        esecuzione.attendiFine();
        return true;
    }
    quint64 detti = 0;
    // The next target starts from the count actually seen, not from the previous target: if the
    // first wait, for 4194304, wakes at 5000000, the next is for 9194304. Callbacks are thus not
    // bunched together when the workers run ahead.
    while (!esecuzione.attendiFatti(detti + kLanciPerAvanzamento)) {
        const quint64 fatti = esecuzione.fatti();
        // With every throw counted there is no progress left to tell, but the run must still be
        // waited for before it is concluded. The callback therefore only sees counts below the
        // total.
        if (fatti >= esecuzione.lanci()) {
            esecuzione.attendiFine();
            break;
        }
        detti = fatti;
        if (!avanzamento(fatti, esecuzione.lanci())) {
            esecuzione.annulla();
            esecuzione.attendiFine();
            azzeraRisultati();
            return false;
        }
    }
    return true;
}

void StatoSimulazione::scriviRisultati(const ScriviTesto& scriviTesto, const QLocale& locale) {
    scriviTesti(conteggi_, scriviTesto, locale);
}

// Static, so a snapshot of a run still going can be written without altering conteggi_. The
// frequencies divide by the total of the counts given, not by the number of throws requested, so
// they also suit a run stopped early.
void StatoSimulazione::scriviTesti(const ConteggiCoppie& conteggi, const ScriviTesto& scriviTesto,
                                   const QLocale& locale) {
    const auto scrivi = [&](PostoTesto posto, const QString& testo) {
        if (scriviTesto) {
            scriviTesto(posto, testo);
        }
    };
    const IstogrammaSomme somme = conteggi.somme();
    const quint64 n = conteggi.totale();
    // somme is indexed by the sum itself, so s serves as both index and row. With c = 1 and n = 6
    // the frequency text is 0,16667 in an Italian locale.
    for (int s = 2; s <= 12; ++s) {
        const quint64 c = somme[std::size_t(s)];
        scrivi({PostoTesto::Tipo::Conteggio, s}, testoConteggioLeggibile(c, locale));
        scrivi({PostoTesto::Tipo::FrequenzaRelativa, s},
               testoFrequenzaRelativaEsatta(c, n, locale));
    }
    scrivi({PostoTesto::Tipo::Media}, testoMedia(somme, kCifreMediaESqm, locale));
    scrivi({PostoTesto::Tipo::Sqm}, testoSqm(somme, kCifreMediaESqm, locale));
}

}  // namespace engine
