// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// What the simulation screen says to a screen reader when nothing on it takes the focus.
namespace simulation {

// "Simulazione terminata: 1.000 lanci, media 7,001"; the mean its box shows, with the digits a
// voice says rightly.
QString annuncioFine(quint64 lanci, const QString& media,
                     const QLocale& locale = QLocale::system());

inline const QString kAnnuncioAnnullata = QStringLiteral("Simulazione annullata");
inline const QString kAnnuncioDiNuovoN = QStringLiteral("Scegli di nuovo il numero di lanci");

}  // namespace simulation
