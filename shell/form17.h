// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "shell/staticscreen.h"

namespace shell {

// "Nota": the credits, printed on the window's own surface by the start menu's "NOTA".
extern const StaticScreenDesign kForm17;

inline constexpr std::array<const char*, 7> kRigheNota{
    "  Programma realizzato dagli sviluppatori di questo progetto,",
    "  scritto in linguaggio C++ con il toolkit grafico Qt 6, con",
    "  l'aiuto di chi lo ha provato e corretto nelle classi.",
    "  Nasce da un programma didattico usato nelle scuole per la",
    "  lezione di probabilità sul lancio di due dadi, ricreato",
    "  qui da capo come software libero, da studiare, copiare",
    "  e migliorare liberamente in classe insieme agli alunni.",
};

// An empty line, then every line of kRigheNota, from wherever the text cursor stands.
void stampaNota(toolkit::ScreenWindow* window);

}  // namespace shell
