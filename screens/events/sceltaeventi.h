// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "screens/dice/dieface.h"
#include "screens/events/evento.h"

namespace events {

// The two events the pupil chooses at once.
enum class Quale { A, B };

constexpr std::size_t indice(Quale q) {
    return q == Quale::A ? 0 : 1;
}

// "A" or "B".
QString nomeEvento(Quale q);

// The contrary's name of a named event, "contrario di «somma pari»"; the contrary of a contrary is
// the event itself. An event without a name gives none.
QString nomeContrario(const QString& nome);

// What the pupil has chosen on "Eventi", without any widget: two events, the one being chosen,
// how each was made (a ready-made event's name, the count of cases before "EVENTO CONTRARIO"),
// and the throws made one at a time since the events last changed, each with its dice, and how
// often each event happened in them.
class SceltaEventi {
  public:
    struct Scelta {
        QString nome;                    // a ready-made event's, or its contrary's
        std::optional<int> contrarioDi;  // the count before "EVENTO CONTRARIO"
    };

    const Evento& evento(Quale q) const { return eventi_[indice(q)]; }
    const Scelta& scelta(Quale q) const { return scelte_[indice(q)]; }
    Quale attivo() const { return attivo_; }

    // The choices below change the event being chosen, and forget the throws made so far.
    void scegli(Quale q) { attivo_ = q; }
    void pronto(const EventoPronto& pronto);
    void contrario();
    void cancella();
    // A pair pressed: chosen, or no longer.
    void cambia(int primo, int secondo);

    // One throw of the dice, one at a time.
    void lancio(int primo, int secondo);
    quint64 lanci() const { return lanciFatti_.size(); }
    quint64 volte(Quale q) const { return volte_[indice(q)]; }
    // The throws of the tally, in the order they were made.
    const std::vector<dice::DicePair>& lanciFatti() const { return lanciFatti_; }
    std::optional<dice::DicePair> ultimo() const { return ultimo_; }
    // The throws the last change of an event took out of the tally; none once a throw is made.
    quint64 azzerati() const { return azzerati_; }
    // What the last throw made of the events chosen: "A si è verificato, B no".
    QString esitoUltimo() const;

    void ricomincia() { *this = {}; }

  private:
    void sostituisci(const Evento& nuovo, Scelta scelta);

    std::array<Evento, 2> eventi_{};
    std::array<Scelta, 2> scelte_{};
    Quale attivo_ = Quale::A;
    std::array<quint64, 2> volte_{};
    std::vector<dice::DicePair> lanciFatti_;
    std::optional<dice::DicePair> ultimo_;
    quint64 azzerati_ = 0;
};

}  // namespace events
