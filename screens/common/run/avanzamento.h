// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <deque>
#include <optional>
#include <utility>

// What the throws box tells the pupil during a long run, in Italian with Italian digit grouping
// whatever the system's locale.
namespace run {

// "12.345.678.901 lanci su 1.000.000.000.000"
QString testoLanciFatti(quint64 fatti, quint64 totale);

// What a screen says as a long run starts, as a voice says it: "Simulazione in corso: 0 lanci su
// 4.000 miliardi".
QString annuncioInizio(quint64 lanci);

// "circa 20 secondi", "circa 3 minuti": rounded as a person would say it.
QString testoTempoRimanente(double secondi);

// "Simulazione fermata dopo 630.123.456.789 lanci su 1.000.000.000.000"
QString testoFermata(quint64 fatti, quint64 totale);

// The time left that a class can trust: from the pace of the last kFinestra seconds, not from the
// start (which counts the workers' start and the screen's first paint); none before
// kPrimaDellaStima seconds; once shown, it counts down with the clock and is set again only when
// the estimate leaves it by more than a fifth, so that it never goes back and forth.
class StimaTempo {
  public:
    static constexpr double kPrimaDellaStima = 3.0;
    static constexpr double kFinestra = 10.0;

    // The throws done after `secondi` seconds of the run, in growing time.
    void aggiungi(double secondi, quint64 fatti, quint64 totale);
    // The seconds to say at the last call of aggiungi.
    std::optional<double> secondiRimanenti() const { return mostrati_; }
    // "circa 3 minuti", or empty while there is none.
    QString testo() const;

  private:
    std::deque<std::pair<double, quint64>> campioni_;
    std::optional<double> base_;  // the estimate set at tempoBase_
    double tempoBase_ = 0.0;
    std::optional<double> mostrati_;
};

}  // namespace run
