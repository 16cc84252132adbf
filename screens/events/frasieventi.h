// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <span>

#include "screens/dice/dieface.h"
#include "screens/events/sceltaeventi.h"

// What "Eventi" says to a screen reader as soon as a key changes it: the whole change in one
// announcement, since nothing else on the screen takes the focus then. Counts are said "18 su 36",
// shares in per cent with one decimal at most.
namespace events {

// "Evento A: 18 casi su 36, probabilità 1 su 2, 50 per cento"; a ready-made event's name after
// the letter ("Evento A, somma pari: ..."); no case is the impossible event, all the certain one.
QString fraseEvento(Quale q, const QString& nome, int casi);

// Once both events have cases: "A e B: ...", "A o B: ...", whether they are incompatible and the
// addition rule with their counts; empty otherwise.
QString fraseInsieme(const Evento& a, const Evento& b);

// The addition rule as a voice says it.
inline const QString kRegolaParlata =
    QStringLiteral("P di A o B uguale P di A più P di B meno P di A e B");

// After a ready-made event, CANCELLA or a pair: the event being chosen, then A e B and A o B.
QString fraseCambiamento(const SceltaEventi& scelta);
// After a pair pressed: its new state first, "scelto per A" or "non scelto", then the change.
QString fraseCoppia(const SceltaEventi& scelta, int primo, int secondo);
// After EVENTO CONTRARIO: the formula with the counts before and after, then the change.
QString fraseContrario(const SceltaEventi& scelta);
// After the switch: "Stai scegliendo l'evento B", and what B is so far.
QString fraseSceltaAttiva(const SceltaEventi& scelta);

// The throws of "LANCIA 10 VOLTE" as one list, the yellow die first: "3 e 4, 2 e 6, ..."; with
// their count before it: "10 lanci: 3 e 4, 2 e 6, ...".
QString elencoLanci(std::span<const dice::DicePair> lanci);
QString fraseLanci(std::span<const dice::DicePair> lanci);

}  // namespace events
