// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/engine/statosimulazione.h"

#include "simulation/engine/sorgentexoshiro.h"
#include "simulation/engine/testinumerici.h"

#include <algorithm>
#include <cmath>

namespace simulation {

// Runs one experiment of two-dice throws and turns its counts into result texts. eseguiSimulazione
// reads n, clears the counts, seeds the source from the clock, lets lancia fill frequenze_, and
// then has scriviRisultati derive the relative frequencies, mean and deviation from them. Short
// runs go throw by throw so that they can be traced, longer ones in large batches with progress
// between them. The counts outlive the run until the next accepted one or azzeraRisultati.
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
    // Read before anything is changed, so a refused text leaves the counts of the previous run in
    // place.
    const LetturaLanci lettura = leggiNumeroLanci(testoN, locale);
    if (!lettura.accettata()) {
        return {EsitoSimulazione::Tipo::Rifiutata, *lettura.rifiuto};
    }
    frequenze_.azzera();
    // Seeding comes before the first throw; the same clock value gives the same seed again.
    sorgente_->semina(static_cast<float>(orologio_->secondiDallaMezzanotte()));
    if (!lancia(lettura.lanci, tracciaLancio, avanzamento)) {
        frequenze_.azzera();
        return {EsitoSimulazione::Tipo::Interrotta};
    }
    scriviRisultati(lettura.lanci, scriviTesto, locale);
    return {EsitoSimulazione::Tipo::Completata};
}

bool StatoSimulazione::lancia(quint64 n, const TracciaLancio& tracciaLancio,
                              const Avanzamento& avanzamento) {
    // 84 throws are still traced one by one; 85 already take the batch way, which never calls
    // tracciaLancio.
    if (n <= kLanciTracciati) {
        for (quint64 k = 1; k <= n; ++k) {
            // Two separate statements fix the order in which the dice take their values from the
            // source.
            const int primo = lanciaDado();
            const int secondo = lanciaDado();
            if (tracciaLancio) {
                tracciaLancio(static_cast<int>(k), primo, secondo);
            }
            frequenze_[primo + secondo] += 1.0;
        }
        return true;
    }

    // Whole-number counts, kept apart from frequenze_ until the run is complete, so a stopped
    // batch run has written nothing there.
    IstogrammaSomme conteggi{};
    for (quint64 fatti = 0; fatti < n;) {
        // The last batch is cut to what remains: 5,000,000 throws go as 4,194,304 and then
        // 805,696, with one progress call between them.
        const quint64 giro = std::min(kLanciPerAvanzamento, n - fatti);
        sorgente_->lanciaCoppie(giro, conteggi);
        fatti += giro;
        if (fatti < n && avanzamento && !avanzamento(fatti, n)) {
            return false;
        }
    }
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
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
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        scrivi({PostoTesto::Tipo::Conteggio, s}, testoGenerale(frequenze_[s], locale));
        // Kept in the member as well, so after a run it holds the value for sum 12.
        frequenzaRelativa_ = frequenze_[s] / lanci;
        scrivi({PostoTesto::Tipo::FrequenzaRelativa, s},
               testoFrequenzaRelativa(frequenzaRelativa_, locale));
        media += frequenzaRelativa_ * s;
    }
    scrivi({PostoTesto::Tipo::Media}, testoGenerale(media, locale));

    // Population variance, around the mean above.
    double varianza = 0.0;
    // A second pass, because the mean must be complete first. With one 6 and one 8 in two throws
    // the mean is 7, the variance 1/2 + 1/2 = 1.
    for (int s = Frequenze::kPrimaSomma; s <= Frequenze::kUltimaSomma; ++s) {
        varianza += frequenze_[s] * (s - media) * (s - media) / lanci;
    }
    scrivi({PostoTesto::Tipo::Sqm}, testoGenerale(std::sqrt(varianza), locale));
}

}  // namespace simulation
