// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/statosimulazione.h"

#include "engine/sorgentexoshiro.h"
#include "engine/statistiche.h"

#include <algorithm>

namespace simulation {

namespace {

// How often a synchronous run looks at its workers.
constexpr std::chrono::milliseconds kSguardo{10};

}  // namespace

StatoSimulazione::StatoSimulazione()
    : StatoSimulazione(
          std::make_unique<SeminatoreDiSistema>(std::make_unique<OrologioDiSistema>())) {}

StatoSimulazione::StatoSimulazione(std::unique_ptr<Seminatore> seminatore,
                                   OpzioniEsecuzione opzioni)
    : sorgente_(std::make_unique<SorgenteXoshiro>()),
      seminatore_(std::move(seminatore)),
      opzioni_(opzioni) {
    static_cast<SorgenteXoshiro&>(*sorgente_).seminaPezzo(seminatore_->prossimoSeme(), 0);
}

StatoSimulazione::StatoSimulazione(std::unique_ptr<SorgenteCasuale> sorgente,
                                   std::unique_ptr<Orologio> orologio)
    : sorgente_(std::move(sorgente)), orologio_(std::move(orologio)) {}

StatoSimulazione::~StatoSimulazione() = default;

int StatoSimulazione::lanciaDado() {
    return facciaDado(sorgente_->prossimoValore());
}

double StatoSimulazione::media() const {
    return valoreMedia(conteggi_);
}

double StatoSimulazione::sqm() const {
    return valoreSqm(conteggi_);
}

QString StatoSimulazione::testoMediaCompleto(const QLocale& locale) const {
    return testoMedia(conteggi_, kCifreComplete, locale);
}

QString StatoSimulazione::testoSqmCompleto(const QLocale& locale) const {
    return testoSqm(conteggi_, kCifreComplete, locale);
}

void StatoSimulazione::azzeraRisultati() {
    frequenze_.azzera();
    conteggi_ = {};
}

EsitoSimulazione StatoSimulazione::eseguiSimulazione(const QString& testoN,
                                                     const TracciaLancio& tracciaLancio,
                                                     const ScriviTesto& scriviTesto,
                                                     const Avanzamento& avanzamento,
                                                     const QLocale& locale) {
    if (seminatore_) {
        Avvio avvio = avviaEsecuzione(testoN, {}, locale);
        if (avvio.rifiuto) {
            return {EsitoSimulazione::Tipo::Rifiutata, *avvio.rifiuto};
        }
        if (!attendi(*avvio.esecuzione, avanzamento)) {
            return {EsitoSimulazione::Tipo::Interrotta};
        }
        return concludiEsecuzione(*avvio.esecuzione, tracciaLancio, scriviTesto, locale);
    }

    const LetturaLanci lettura = leggiNumeroLanci(testoN, locale);
    if (!lettura.accettata()) {
        return {EsitoSimulazione::Tipo::Rifiutata, *lettura.rifiuto};
    }
    azzeraRisultati();
    sorgente_->semina(static_cast<float>(orologio_->secondiDallaMezzanotte()));
    if (!lancia(lettura.lanci, tracciaLancio, avanzamento)) {
        frequenze_.azzera();
        return {EsitoSimulazione::Tipo::Interrotta};
    }
    IstogrammaSomme conteggi{};
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        conteggi[std::size_t(s)] = static_cast<quint64>(frequenze_[s]);
    }
    prendiConteggi(conteggi);
    scriviRisultati(scriviTesto, locale);
    return {EsitoSimulazione::Tipo::Completata};
}

StatoSimulazione::Avvio StatoSimulazione::avviaEsecuzione(const QString& testoN,
                                                          Esecuzione::AlTermine alTermine,
                                                          const QLocale& locale) {
    const LetturaLanci lettura = leggiNumeroLanci(testoN, locale);
    if (!lettura.accettata()) {
        return {lettura.rifiuto, nullptr};
    }
    azzeraRisultati();
    if (seminatore_) {
        return {std::nullopt,
                std::make_unique<Esecuzione>(lettura.lanci, seminatore_->prossimoSeme(), opzioni_,
                                             std::move(alTermine))};
    }
    sorgente_->semina(static_cast<float>(orologio_->secondiDallaMezzanotte()));
    return {std::nullopt, std::make_unique<Esecuzione>(lettura.lanci, *sorgente_, opzioni_,
                                                       std::move(alTermine))};
}

EsitoSimulazione StatoSimulazione::concludiEsecuzione(const Esecuzione& esecuzione,
                                                      const TracciaLancio& tracciaLancio,
                                                      const ScriviTesto& scriviTesto,
                                                      const QLocale& locale) {
    if (!esecuzione.completata()) {
        azzeraRisultati();
        return {EsitoSimulazione::Tipo::Interrotta};
    }
    if (tracciaLancio && esecuzione.lanci() <= kLanciTracciati) {
        int k = 0;
        for (const auto& [primo, secondo] : esecuzione.lanciTracciati()) {
            tracciaLancio(++k, primo, secondo);
        }
    }
    prendiConteggi(esecuzione.conteggi());
    scriviRisultati(scriviTesto, locale);
    return {EsitoSimulazione::Tipo::Completata};
}

// On the calling thread until the workers stop, telling progress as the old loop did.
bool StatoSimulazione::attendi(Esecuzione& esecuzione, const Avanzamento& avanzamento) {
    quint64 detti = 0;
    while (!esecuzione.attendi(kSguardo)) {
        const quint64 fatti = esecuzione.fatti();
        if (avanzamento && fatti >= detti + kLanciPerAvanzamento && fatti < esecuzione.lanci()) {
            detti = fatti;
            if (!avanzamento(fatti, esecuzione.lanci())) {
                esecuzione.annulla();
                esecuzione.attendiFine();
                azzeraRisultati();
                return false;
            }
        }
    }
    return true;
}

bool StatoSimulazione::lancia(quint64 n, const TracciaLancio& tracciaLancio,
                              const Avanzamento& avanzamento) {
    if (n <= kLanciTracciati) {
        for (quint64 k = 1; k <= n; ++k) {
            const int primo = lanciaDado();
            const int secondo = lanciaDado();
            if (tracciaLancio) {
                tracciaLancio(static_cast<int>(k), primo, secondo);
            }
            frequenze_[primo + secondo] += 1.0;
        }
        return true;
    }

    IstogrammaSomme conteggi{};
    for (quint64 fatti = 0; fatti < n;) {
        const quint64 giro = std::min(kLanciPerAvanzamento, n - fatti);
        sorgente_->lanciaCoppie(giro, conteggi);
        fatti += giro;
        if (fatti < n && avanzamento && !avanzamento(fatti, n)) {
            return false;
        }
    }
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        frequenze_[s] = static_cast<double>(conteggi[std::size_t(s)]);
    }
    return true;
}

void StatoSimulazione::prendiConteggi(const IstogrammaSomme& conteggi) {
    conteggi_ = conteggi;
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        frequenze_[s] = static_cast<double>(conteggi[std::size_t(s)]);
    }
}

void StatoSimulazione::scriviRisultati(const ScriviTesto& scriviTesto, const QLocale& locale) {
    const auto scrivi = [&](PostoTesto posto, const QString& testo) {
        if (scriviTesto) {
            scriviTesto(posto, testo);
        }
    };
    quint64 n = 0;
    for (quint64 c : conteggi_) {
        n += c;
    }
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        const quint64 c = conteggi_[std::size_t(s)];
        scrivi({PostoTesto::Tipo::Conteggio, s}, testoConteggio(c, locale));
        frequenzaRelativa_ = static_cast<double>(c) / static_cast<double>(n);
        scrivi({PostoTesto::Tipo::FrequenzaRelativa, s},
               testoFrequenzaRelativaEsatta(c, n, locale));
    }
    scrivi({PostoTesto::Tipo::Media}, testoMedia(conteggi_, kCifreMediaESqm, locale));
    scrivi({PostoTesto::Tipo::Sqm}, testoSqm(conteggi_, kCifreMediaESqm, locale));
}

}  // namespace simulation
