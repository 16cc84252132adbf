// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include "engine/risultatilanci.h"

// What the simulation screen says to a screen reader when nothing on it takes the focus.
namespace simulation {

// "Simulazione terminata: 1.000 lanci, media 7,001": the mean of the throws counted in
// `conteggi`, rounded half up from its exact value to the digits a voice says rightly.
QString annuncioFine(quint64 lanci, const engine::IstogrammaSomme& conteggi,
                     const QLocale& locale = QLocale::system());

inline const QString kAnnuncioAnnullata = QStringLiteral("Simulazione annullata");
inline const QString kAnnuncioDiNuovoN = QStringLiteral("Scegli di nuovo il numero di lanci");

}  // namespace simulation
