// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The throw simulation, without any widget. The simulation screen owns one StatoSimulazione and,
// when "VISUALIZZA I RISULTATI" is pressed, either calls the synchronous
//
//     const EsitoSimulazione esito = stato.eseguiSimulazione(
//         n->text(),
//         [&](int k, int primo, int secondo) { /* draw throw k */ },
//         [&](PostoTesto posto, const QString& testo) { /* write the text into its box */ },
//         [&](quint64 fatti, quint64 totale) { /* progress bar */ return !annullato; });
//
// or starts a run that does not block it, and concludes it when the run says it has stopped:
//
//     auto avvio = stato.avviaEsecuzione(n->text(), [this] { /* queue a signal */ });
//     ... on the signal: stato.concludiEsecuzione(*avvio.esecuzione, traccia, scrivi);
//
// The texts arrive in the order of the result boxes: for each sum 2..12 its count then its
// relative frequency, then the mean, then the standard deviation. The trace is called for each
// throw only when n < 85; the progress callback at most once every kLanciPerAvanzamento throws of
// a longer run, and returning false stops it. A refused text (esito.motivo, messaggioRifiuto)
// produces no text; a synchronous run stopped by its callback neither, and leaves the counts at
// zero. A run started and then stopped with annulla() is concluded as Fermata: the counts and
// texts are those of the throws it made. "SCEGLI ANCORA" and "TORNA" call azzeraRisultati.
//
// The synchronous run is the started one waited for on the calling thread: one loop for both.
// With an injected source the run takes its values in order on one worker; with the production
// source the throws are shared among the cores, and every run has a seed of its own.

#include "engine/esecuzione.h"
#include "engine/letturalanci.h"
#include "engine/semi.h"
#include "engine/sorgentecasuale.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace engine {

struct PostoTesto {
    enum class Tipo { Conteggio, FrequenzaRelativa, Media, Sqm };

    Tipo tipo;
    int somma = 0;  // 2..12 for the rows of the table, 0 for the mean and the deviation

    friend bool operator==(const PostoTesto&, const PostoTesto&) = default;
};

using TracciaLancio = std::function<void(int k, int primo, int secondo)>;
using ScriviTesto = std::function<void(PostoTesto posto, const QString& testo)>;
// Returns whether to go on.
using Avanzamento = std::function<bool(quint64 fatti, quint64 totale)>;

struct EsitoSimulazione {
    // Fermata: stopped on the way, its throws so far kept; Interrotta: stopped, nothing kept.
    enum class Tipo { Completata, Rifiutata, Interrotta, Fermata };

    Tipo tipo;
    MotivoRifiuto motivo = MotivoRifiuto::NonUnNumero;  // only when rifiutata

    friend bool operator==(const EsitoSimulazione&, const EsitoSimulazione&) = default;
};

class StatoSimulazione {
  public:
    static constexpr quint64 kLanciTracciati = 84;
    static constexpr quint64 kLanciPerAvanzamento = quint64(1) << 22;

    // With the production source, seeded from the time of day and the system's entropy.
    StatoSimulazione();
    // With the production source and seeds from elsewhere (a test's fixed one).
    explicit StatoSimulazione(std::unique_ptr<Seminatore> seminatore,
                              OpzioniEsecuzione opzioni = {});
    // With an injected source, seeded from the clock at every run.
    StatoSimulazione(std::unique_ptr<SorgenteCasuale> sorgente, std::unique_ptr<Orologio> orologio);
    ~StatoSimulazione();

    StatoSimulazione(const StatoSimulazione&) = delete;
    StatoSimulazione& operator=(const StatoSimulazione&) = delete;

    // The counts of the last run concluded with its texts (completed or stopped and kept), and
    // its exact mean and deviation; zero after azzeraRisultati.
    const ConteggiCoppie& conteggi() const { return conteggi_; }
    double media() const;
    double sqm() const;
    // Every digit the general form has room for, for a tooltip; empty when there is no run.
    QString testoMediaCompleto(const QLocale& locale = QLocale()) const;
    QString testoSqmCompleto(const QLocale& locale = QLocale()) const;

    int lanciaDado();

    // Every run starts its counts from zero and seeds the source again.
    EsitoSimulazione eseguiSimulazione(const QString& testoN, const TracciaLancio& tracciaLancio,
                                       const ScriviTesto& scriviTesto,
                                       const Avanzamento& avanzamento = {},
                                       const QLocale& locale = QLocale());

    // Reads n; a refusal changes nothing. Otherwise the counts are zeroed and the run is started,
    // its callback called on its last worker when it stops. The source is the run's until then.
    struct Avvio {
        std::optional<MotivoRifiuto> rifiuto;
        std::unique_ptr<Esecuzione> esecuzione;
    };
    Avvio avviaEsecuzione(const QString& testoN, Esecuzione::AlTermine alTermine = {},
                          const QLocale& locale = QLocale());
    // The same for an n already read.
    std::unique_ptr<Esecuzione> avviaEsecuzione(quint64 lanci, Esecuzione::AlTermine alTermine);
    // For a run that has stopped: a completed one hands its throws to tracciaLancio (when n < 85),
    // takes its counts and writes its texts; one stopped with annulla() after some throws takes
    // and writes those; one that failed, or made no throw, leaves the counts at zero.
    EsitoSimulazione concludiEsecuzione(const Esecuzione& esecuzione,
                                        const TracciaLancio& tracciaLancio,
                                        const ScriviTesto& scriviTesto,
                                        const QLocale& locale = QLocale());

    void azzeraRisultati();

    // The texts of the result boxes for any counts, in the order above: those of a run going on,
    // a few times a second.
    static void scriviTesti(const ConteggiCoppie& conteggi, const ScriviTesto& scriviTesto,
                            const QLocale& locale = QLocale());

  private:
    bool attendi(Esecuzione& esecuzione, const Avanzamento& avanzamento);
    void scriviRisultati(const ScriviTesto& scriviTesto, const QLocale& locale);

    std::unique_ptr<SorgenteCasuale> sorgente_;
    std::unique_ptr<Orologio> orologio_;      // only with an injected source
    std::unique_ptr<Seminatore> seminatore_;  // only with the production source
    OpzioniEsecuzione opzioni_;
    ConteggiCoppie conteggi_{};
};

}  // namespace engine
