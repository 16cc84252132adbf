// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "engine/statosimulazione.h"

namespace toolkit {
class ScreenWindow;
}  // namespace toolkit

namespace simulation {

// A result row read as the sentence it makes on screen, split around one of its boxes: what
// stands before the box's text and what follows it.
struct FraseRiga {
    QString prima;
    QString dopo;
};

FraseRiga fraseConteggio(int somma, const QString& frequenza);
FraseRiga fraseFrequenza(int somma, const QString& conteggio);

// Gives both boxes of the row of `posto` their sentence, from what the row now shows, so that a
// screen reader hears the whole row from either box.
void descriviRiga(toolkit::ScreenWindow* finestra, PostoTesto posto);

}  // namespace simulation
