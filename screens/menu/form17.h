// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "screens/common/staticscreen.h"

namespace menu {

// "Nota": the credits, printed on the window's own surface by the start menu's "NOTA".
extern const common::StaticScreenDesign kForm17;

inline constexpr std::array<const char*, 7> righeNota{
    "  Autori del programma: gli sviluppatori di duedadi, che",
    "  lo hanno scritto nel linguaggio C++ usando la libreria",
    "  Qt 6 per le finestre, i pulsanti, i testi e i disegni.",
    "  Serve ad alunni e insegnanti per la lezione di probabilità",
    "  sul lancio di due dadi. È software libero, distribuito",
    "  con la licenza GNU GPL, versione 3 o successiva: chiunque",
    "  può studiarlo, copiarlo e migliorarlo, a scuola e a casa.",
};

// An empty line, then every line of righeNota, from wherever the text cursor stands.
void stampaNota(toolkit::ScreenWindow* window);

}  // namespace menu
