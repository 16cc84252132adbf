// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The throw simulation, without any widget. The simulation screen owns one StatoSimulazione and,
// when "VISUALIZZA I RISULTATI" is pressed, calls
//
//     const EsitoSimulazione esito = stato.eseguiSimulazione(
//         n->text(),
//         [&](int k, int primo, int secondo) { /* draw throw k */ },
//         [&](PostoTesto posto, const QString& testo) { /* write the text into its box */ },
//         [&](quint64 fatti, quint64 totale) { /* progress bar */ return !annullato; });
//
// The texts arrive in the order of the result boxes: for each sum 2..12 its count then its
// relative frequency, then the mean, then the standard deviation. The trace is called for each
// throw only when n < 85; the progress callback only every kLanciPerAvanzamento throws of a longer
// run, and returning false stops it. A refused text (esito.motivo, messaggioRifiuto) or a stopped
// run produces no text; a stopped run leaves the counts at zero. "SCEGLI ANCORA" and "TORNA" call
// azzeraRisultati.

#include "simulation/engine/frequenze.h"
#include "simulation/engine/letturalanci.h"
#include "simulation/engine/sorgentecasuale.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace simulation {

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
    enum class Tipo { Completata, Rifiutata, Interrotta };

    Tipo tipo;
    MotivoRifiuto motivo = MotivoRifiuto::NonUnNumero;  // only when rifiutata

    friend bool operator==(const EsitoSimulazione&, const EsitoSimulazione&) = default;
};

class StatoSimulazione {
  public:
    static constexpr quint64 kLanciTracciati = 84;
    static constexpr quint64 kLanciPerAvanzamento = quint64(1) << 22;

    // With the production source and the time of day.
    StatoSimulazione();
    StatoSimulazione(std::unique_ptr<SorgenteCasuale> sorgente, std::unique_ptr<Orologio> orologio);
    ~StatoSimulazione();

    StatoSimulazione(const StatoSimulazione&) = delete;
    StatoSimulazione& operator=(const StatoSimulazione&) = delete;

    const Frequenze& frequenze() const { return frequenze_; }
    // That of the last row produced.
    double frequenzaRelativa() const { return frequenzaRelativa_; }

    int lanciaDado();

    // Every run starts its counts from zero and seeds the source again from the clock.
    EsitoSimulazione eseguiSimulazione(const QString& testoN, const TracciaLancio& tracciaLancio,
                                       const ScriviTesto& scriviTesto,
                                       const Avanzamento& avanzamento = {},
                                       const QLocale& locale = QLocale::system());
    void azzeraRisultati();

  private:
    bool lancia(quint64 n, const TracciaLancio& tracciaLancio, const Avanzamento& avanzamento);
    void scriviRisultati(quint64 n, const ScriviTesto& scriviTesto, const QLocale& locale);

    std::unique_ptr<SorgenteCasuale> sorgente_;
    std::unique_ptr<Orologio> orologio_;
    Frequenze frequenze_;
    double frequenzaRelativa_ = 0.0;
};

}  // namespace simulation
