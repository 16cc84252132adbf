// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/events/sceltaeventi.h"

namespace events {

// Holds the pupil's two events together with the tally of single throws, and keeps the two in
// step. The choices that edit an event (ready-made, contrary, cleared, one pair toggled) work out
// its new value and hand it to sostituisci, which stores it for the active event and restarts the
// tally of both. lancio then adds throws to that tally, while esitoUltimo tests the last throw
// against the events as they stand now.
QString nomeEvento(Quale q) {
    return q == Quale::A ? QStringLiteral("A") : QStringLiteral("B");
}

QString nomeContrario(const QString& nome) {
    if (nome.isEmpty()) {
        return {};
    }
    static const QString kContrario = QStringLiteral("contrario di «");
    static const QString kFine = QStringLiteral("»");
    // Both ends must match before they are cut off, so a second call gives back "somma pari"
    // rather than nesting the quotes.
    if (nome.startsWith(kContrario) && nome.endsWith(kFine)) {
        return nome.mid(kContrario.size(), nome.size() - kContrario.size() - kFine.size());
    }
    return kContrario + nome + kFine;
}

void SceltaEventi::pronto(const EventoPronto& p) {
    sostituisci(p.evento, {QString::fromUtf8(p.nome), std::nullopt});
}

void SceltaEventi::contrario() {
    const std::size_t i = indice(attivo_);
    // The name and the count are read while eventi_[i] still holds the old event; sostituisci
    // overwrites it only afterwards.
    sostituisci(eventi_[i].contrario(), {nomeContrario(scelte_[i].nome), eventi_[i].casi()});
}

void SceltaEventi::cancella() {
    sostituisci({}, {});
}

void SceltaEventi::cambia(int primo, int secondo) {
    Evento nuovo = eventi_[indice(attivo_)];
    nuovo.cambia(primo, secondo);
    // An empty Scelta, because a set altered by hand no longer answers to the ready-made name or
    // to the contrary's count.
    sostituisci(nuovo, {});
}

void SceltaEventi::sostituisci(const Evento& nuovo, Scelta scelta) {
    const std::size_t i = indice(attivo_);
    eventi_[i] = nuovo;
    scelte_[i] = std::move(scelta);
    // Must come before the clear below, since lanci() is the size of lanciFatti_. A second change
    // with no throw in between therefore sets this to 0.
    azzerati_ = lanci();
    volte_ = {};
    lanciFatti_.clear();
}

void SceltaEventi::lancio(int primo, int secondo) {
    ultimo_ = dice::DicePair{primo, secondo};
    lanciFatti_.push_back(*ultimo_);
    azzerati_ = 0;
    for (const Quale q : {Quale::A, Quale::B}) {
        if (eventi_[indice(q)].contiene(primo, secondo)) {
            ++volte_[indice(q)];
        }
    }
}

QString SceltaEventi::esitoUltimo() const {
    if (!ultimo_) {
        return {};
    }
    const bool sceltoA = !eventi_[0].vuoto();
    const bool sceltoB = !eventi_[1].vuoto();
    // Asked of the events again rather than taken from volte_: ultimo_ outlives a change of event,
    // so the sentence follows the new choice even when the tally is empty.
    const bool a = eventi_[0].contiene(ultimo_->first, ultimo_->second);
    const bool b = eventi_[1].contiene(ultimo_->first, ultimo_->second);
    if (sceltoA && sceltoB) {
        if (a && b) {
            return QStringLiteral("A e B si sono verificati tutti e due");
        }
        if (a || b) {
            return a ? QStringLiteral("A si è verificato, B no")
                     : QStringLiteral("B si è verificato, A no");
        }
        return QStringLiteral("né A né B si sono verificati");
    }
    if (sceltoA || sceltoB) {
        const QString quale = sceltoA ? QStringLiteral("A") : QStringLiteral("B");
        return (sceltoA ? a : b) ? quale + QStringLiteral(" si è verificato")
                                 : quale + QStringLiteral(" non si è verificato");
    }
    return QStringLiteral("scegli un evento per sapere se si verifica");
}

}  // namespace events
