// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace engine {

// 2^53: the largest count a double holds exactly, and so the largest run.
inline constexpr quint64 kMassimoLanci = quint64(1) << 53;

// The longest text read as a number of throws, invisible formatting left out: a paste longer than
// that is refused as a whole, never cut to fit.
inline constexpr qsizetype kCaratteriMassimi = 100;

// Virgola: a comma anywhere. Lanci are counted one by one, and on a system set to English
// "1,000" would otherwise be read as a decimal number.
enum class MotivoRifiuto {
    Vuoto,
    NonUnNumero,
    NonIntero,
    MinoreDiUno,
    TroppoGrande,
    Virgola,
    TroppoLungo,
    // Marks, embeddings, overrides or isolates of writing direction: the box would show the
    // digits in another order than they are read.
    Direzione
};

struct LetturaLanci {
    quint64 lanci = 0;  // only when accepted
    std::optional<MotivoRifiuto> rifiuto;

    bool accettata() const { return !rifiuto.has_value(); }
};

// Reads the number of throws as the locale writes numbers: its digits (and ASCII ones), its
// decimal separator and its digit grouping, blanks around, an optional sign. A text with any
// control of writing direction is refused; the other invisible formatting characters (zero-width
// spaces, word joiners: Unicode's category Cf) are left out first, as the box does not show them
// and they move nothing. A comma anywhere is refused on its own. Grouping counts only where the
// locale would put it ("1.000" in Italian, "1,00,000" in Hindi), with the locale's separator or
// with spaces (plain, no-break, thin or narrow no-break; any of them stands for another), one kind
// in one number; ' stands for a right single quote. A decimal part of zeros only is whole.
// Exponents, infinities, NaN and anything else are not numbers: a count is typed digit by digit. A
// text of blanks only is empty.
LetturaLanci leggiNumeroLanci(const QString& testo, const QLocale& locale = QLocale());

// What the screen shows a pupil for a refusal: what is wrong, then what to type, with an example
// and the largest number in words.
QString messaggioRifiuto(MotivoRifiuto motivo);
QString regolaLanci();

}  // namespace engine
