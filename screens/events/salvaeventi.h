// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/risultatilanci.h"
#include "screens/common/salvaestampa.h"
#include "screens/dice/dieface.h"
#include "screens/events/evento.h"

// "Eventi" kept outside the program: its table of chosen pairs, the probabilities the lesson
// works out of it and the throws made, for a spreadsheet, as a picture and on a printed page.
namespace events {

// What the screen shows when the user saves or prints.
struct ResocontoEventi {
    std::array<Evento, 2> eventi{};  // A, then B
    std::array<QString, 2> nomi;     // a ready-made event's or its contrary's, or none
    // The count of cases before "EVENTO CONTRARIO", when it made the event.
    std::array<std::optional<int>, 2> contrarioDi;
    // The throws made one at a time, and how often each event happened in them.
    quint64 lanci = 0;
    std::array<quint64, 2> volte{};
    std::vector<dice::DicePair> lanciFatti;  // each of them, in order
    // The last run on the engine, or the running one as last looked at.
    engine::ConteggiCoppie conteggi{};
    quint64 simulati = 0;
    QString esitoSimulazione;  // as the screen writes it: "Simulazione terminata: 3.600 lanci"
    QDateTime quando;
};

// An event the screen writes a line of figures for, by the name it gives it there.
struct EventoMostrato {
    QString nome;  // "A", "B", "A e B", "A o B"
    Evento evento;
    // For A and B, which of the two; none for "A e B" and "A o B".
    std::optional<std::size_t> scelto;
};

// A and B, or only those chosen; then "A e B" and "A o B" when both are chosen.
std::vector<EventoMostrato> eventiMostrati(const ResocontoEventi& r, bool soloScelti);

// "18/36 cioè 1/2", or "11/36" where it does not simplify.
QString probabilitaFrazione(int casi);

// For a spreadsheet set to Italian: each event's cases and probability, the 36 pairs with the
// events they belong to, the throws one at a time with how often each event happened and each
// throw with its dice, the run's counts and relative frequencies, and the date and time. Numbers
// as the screen writes them, without grouping.
QByteArray csvDegliEventi(const ResocontoEventi& r);

// The name the save dialog proposes: "due dadi, eventi, 25-12-2026".
QString nomeProposto(const ResocontoEventi& r);

// The file for the spreadsheet, the picture of the table and the page, from the screen as it is
// when the user confirms.
common::Contenuti contenutiDegliEventi(const std::function<ResocontoEventi()>& adesso);

}  // namespace events
