// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What the progress dialog of a long run tells the pupil, in Italian with Italian digit grouping
// whatever the system's locale.
namespace simulation {

// "12.345.678.901 lanci su 1.000.000.000.000"
QString testoLanciFatti(quint64 fatti, quint64 totale);

// "circa 20 secondi", "circa 3 minuti": rounded as a person would say it.
QString testoTempoRimanente(double secondi);

// The seconds left if the run goes on at the pace it has kept so far; none until it has run long
// enough for the pace to mean something.
std::optional<double> secondiRimanenti(quint64 fatti, quint64 totale, double secondiPassati);

// The line below "Simulazione in corso…".
QString testoAvanzamento(quint64 fatti, quint64 totale, double secondiPassati);

}  // namespace simulation
