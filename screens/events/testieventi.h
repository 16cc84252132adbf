// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// What "Eventi" writes, as the lesson writes it, and what a screen reader is told instead: counts
// as "11 su 36", never a slash, and a share as per cent with one decimal at most. Exact: every
// figure is worked out from the count of favourable cases in whole numbers.
namespace events {

struct Testo {
    QString mostrato;
    QString parlato;
};

// "11/36"; in lowest terms "1/2", "0" for no case and "1" for all of them.
QString frazione(int favorevoli);
QString frazioneRidotta(int favorevoli);
// favorevoli / 36 to seven decimal places, rounded half up: "0,3055556".
QString decimale(int favorevoli);
// As per cent to one decimal place, rounded half up: "30,6%"; spoken "30,6 per cento", and "50
// per cento" without the ",0".
QString percento(int favorevoli);
QString percentoParlato(int favorevoli);

// "Casi favorevoli: 11 su 36".
Testo testoCasi(int favorevoli);
// "La probabilità è 11/36", or with its lowest terms where they differ: "La probabilità è 18/36
// cioè 1/2"; no case is the impossible event, all of them the certain one.
Testo testoProbabilita(int favorevoli);
// "in decimali 0,3055556, in percentuale 30,6%".
Testo testoDecimali(int favorevoli);
// After "EVENTO CONTRARIO", from an event of `prima` cases: "Evento contrario: 1 − 11/36 = 25/36".
Testo testoContrario(int prima);
// "A e B: 4 casi su 36, probabilità 4/36 cioè 1/9", and the same for "A o B"; as for one event,
// no case is the impossible event, all of them the certain one.
Testo testoInsieme(const QString& nome, int favorevoli);
// The rule with the counts of the two events: "20/36 = 18/36 + 6/36 − 4/36".
Testo testoVerifica(int a, int b, int e, int o);
// volte / lanci to `cifre` decimal places, half up, exact for any run: its digits as a whole
// number, 5001230 for 0,5001230.
quint64 rapportoArrotondato(quint64 volte, quint64 lanci, int cifre);
// A run's relative frequency to seven decimal places, as the probability is written: "0,5001230".
QString frequenza(quint64 volte, quint64 lanci);
// "In 1.000.000 lanci: 500.123 volte, frequenza 0,5001230", `prima` standing before "in" ("A e B
// in ..."); spoken beside its probability, "...frequenza 50 per cento; in teoria 1 su 2, cioè 50
// per cento".
Testo testoFrequenza(const QString& prima, quint64 volte, quint64 lanci, int favorevoli);
// "A si è verificato 4 volte su 10 lanci".
Testo testoVolte(const QString& evento, quint64 volte, quint64 lanci);
// What a pair of the table adds to its name: ", scelto per A", ", scelto per A e per B", or
// ", non scelto".
QString statoCoppia(bool perA, bool perB);

}  // namespace events
