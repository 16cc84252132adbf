// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "engine/statosimulazione.h"

namespace toolkit {
class ScreenWindow;
}  // namespace toolkit

namespace simulation {

// A result row as one sentence a voice says rightly: "somma 7: 186 volte su 1000, 18,6 per
// cento; in teoria 1 su 6, cioè 16,7 per cento"; from 100000 throws the count comes last,
// "somma 7: 16,7 per cento; in teoria 1 su 6, cioè 16,7 per cento; 1667123 volte su 10000000";
// before a run "somma 7: nessun risultato; in teoria ...".
QString fraseRiga(int somma, std::optional<quint64> volte, quint64 lanci);
// The mean and the deviation of the throws counted in `conteggi` beside their theory, rounded
// half up from their exact values: "media 7,017, in teoria 7"; none, before a run.
QString fraseMedia(const std::optional<engine::IstogrammaSomme>& conteggi);
QString fraseSqm(const std::optional<engine::IstogrammaSomme>& conteggi);
// Why the throws box stays empty for 85 throws or more.
QString fraseLanciNonMostrati();

// The counts the screen's boxes show, as the run's results have them; none while the boxes are
// empty.
using ConteggiMostrati = std::function<std::optional<engine::IstogrammaSomme>()>;

// Makes the results of the simulation screen one table for a screen reader: the eleven rows,
// the mean and the deviation, one sentence each, one Tab stop after "VISUALIZZA I RISULTATI";
// the boxes that show them leave the order of the Tab key and say nothing of being empty, and
// every text a reader gets of the rows is said rightly, its counts from `conteggi`, whatever
// form a box shows them in. The table follows the boxes' texts by itself; the call it returns
// makes it follow the counts too, where a box's text did not change.
std::function<void()> preparaTabellaRisultati(toolkit::ScreenWindow* finestra,
                                              ConteggiMostrati conteggi);

}  // namespace simulation
