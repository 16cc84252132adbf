// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statosimulazione.h"

#include "sorgentexoshiro.h"
#include "testinumerici.h"

#include <algorithm>
#include <cmath>

StatoSimulazione::StatoSimulazione()
    : StatoSimulazione(std::make_unique<SorgenteXoshiro>(), std::make_unique<OrologioDiSistema>()) {
}

StatoSimulazione::StatoSimulazione(std::unique_ptr<SorgenteCasuale> sorgente,
                                   std::unique_ptr<Orologio> orologio)
    : sorgente_(std::move(sorgente)), orologio_(std::move(orologio)) {}

StatoSimulazione::~StatoSimulazione() = default;

int StatoSimulazione::lanciaDado() {
    return facciaDado(sorgente_->prossimoValore());
}

void StatoSimulazione::azzeraRisultati() {
    frequenze_.azzera();
}

EsitoSimulazione StatoSimulazione::eseguiSimulazione(const QString& testoN,
                                                     const TracciaLancio& tracciaLancio,
                                                     const ScriviTesto& scriviTesto,
                                                     const Avanzamento& avanzamento,
                                                     const QLocale& locale) {
    const LetturaLanci lettura = leggiNumeroLanci(testoN, locale);
    if (!lettura.accettata()) {
        return {EsitoSimulazione::Tipo::rifiutata, *lettura.rifiuto};
    }
    frequenze_.azzera();
    sorgente_->semina(static_cast<float>(orologio_->secondiDallaMezzanotte()));
    if (!lancia(lettura.lanci, tracciaLancio, avanzamento)) {
        frequenze_.azzera();
        return {EsitoSimulazione::Tipo::interrotta};
    }
    scriviRisultati(lettura.lanci, scriviTesto, locale);
    return {EsitoSimulazione::Tipo::completata};
}

bool StatoSimulazione::lancia(quint64 n, const TracciaLancio& tracciaLancio,
                              const Avanzamento& avanzamento) {
    if (n <= lanciTracciati) {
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
        const quint64 giro = std::min(lanciPerAvanzamento, n - fatti);
        sorgente_->lanciaCoppie(giro, conteggi);
        fatti += giro;
        if (fatti < n && avanzamento && !avanzamento(fatti, n)) {
            return false;
        }
    }
    for (int s = Frequenze::primaSomma; s <= Frequenze::ultimaSomma; ++s) {
        frequenze_[s] = static_cast<double>(conteggi[s]);
    }
    return true;
}

void StatoSimulazione::scriviRisultati(quint64 n, const ScriviTesto& scriviTesto,
                                       const QLocale& locale) {
    const auto scrivi = [&](PostoTesto posto, const QString& testo) {
        if (scriviTesto) {
            scriviTesto(posto, testo);
        }
    };
    const double lanci = static_cast<double>(n);

    double media = 0.0;
    for (int s = Frequenze::primaSomma; s <= Frequenze::ultimaSomma; ++s) {
        scrivi({PostoTesto::Tipo::conteggio, s}, testoGenerale(frequenze_[s], locale));
        frequenzaRelativa_ = frequenze_[s] / lanci;
        scrivi({PostoTesto::Tipo::frequenzaRelativa, s},
               testoFrequenzaRelativa(frequenzaRelativa_, locale));
        media += frequenzaRelativa_ * s;
    }
    scrivi({PostoTesto::Tipo::media}, testoGenerale(media, locale));

    // Population variance, around the mean above.
    double varianza = 0.0;
    for (int s = Frequenze::primaSomma; s <= Frequenze::ultimaSomma; ++s) {
        varianza += frequenze_[s] * (s - media) * (s - media) / lanci;
    }
    scrivi({PostoTesto::Tipo::sqm}, testoGenerale(std::sqrt(varianza), locale));
}
