// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// The texts a screen reader is handed, written so that an Italian voice says them rightly and a
// pupil can compare them by ear: the voice reads the digits after a comma as one whole number
// ("0,1666667" becomes "zero virgola seimila..."), a slash as "barra", a number of fifteen
// digits or more one digit group at a time, and one from 10^12 in "bilioni", a word a pupil does
// not know. The screens' own texts stay as designed.

// A count: "1 volta", "186 volte".
QString volteParlate(quint64 volte);
// A count out of the throws: "186 volte su 1000".
QString volteSuLanci(quint64 volte, quint64 lanci);
// A whole number as digits the voice reads as one number; from 10^12 on, in miliardi, milioni and
// the rest, as a pupil says it ("3.066 miliardi 712 milioni 345.678").
QString numeroParlato(quint64 numero);
// The share `parte` of `tutto` as per cent with at most one decimal, rounded half up from the
// exact fraction as the boxes round, no trailing ",0": "18,6 per cento", "30 per cento"; a share
// that rounds to nothing but is not zero is "meno di 0,1 per cento".
QString percentoParlato(quint64 parte, quint64 tutto);
// A theoretical probability as its reduced fraction and its per cent: favorevoli 6 of casi 36
// is "1 su 6, cioè 16,7 per cento"; a certain event is "1, cioè 100 per cento".
QString probabilitaParlata(int favorevoli, int casi);
// A frequency, `volte` of `lanci`, beside its theory: "18,6 per cento; in teoria 1 su 6, cioè
// 16,7 per cento".
QString frequenzaParlata(quint64 volte, quint64 lanci, int favorevoli, int casi);
// A decimal value with at most `decimali` digits after the comma, trailing zeros dropped: the
// voice says "7,017" as "sette virgola diciassette millesimi".
QString decimaleParlato(double valore, int decimali = 3);
// A statistic beside its theory: "media 7,017, in teoria 7"; `osservato` as statistiche's
// rounded texts write it.
QString confrontoParlato(const QString& nome, const QString& osservato, double teorico);
// Any other text made safe: "6/36" becomes "6 su 36", a decimal keeps one digit after its comma
// (rounded half up from the digits written: "0,35" is "0,4"), a number from 10^12 on (grouped
// with points or not) is said as numeroParlato says it. Words and shorter numbers stay as they
// are.
QString testoParlato(const QString& testo);

}  // namespace engine
