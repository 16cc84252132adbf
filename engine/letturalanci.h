// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace simulation {

// 2^53: the largest count a double holds exactly, and so the largest run.
inline constexpr quint64 kMassimoLanci = quint64(1) << 53;

enum class MotivoRifiuto { Vuoto, NonUnNumero, NonIntero, MinoreDiUno, TroppoGrande };

struct LetturaLanci {
    quint64 lanci = 0;  // only when accepted
    std::optional<MotivoRifiuto> rifiuto;

    bool accettata() const { return !rifiuto.has_value(); }
};

// Reads the number of throws as the locale writes numbers: its digits (and ASCII ones), its
// decimal separator and its digit grouping, blanks around, an optional sign. Grouping counts only
// where the locale would put it ("1.000" in Italian, "1,00,000" in Hindi); a space stands for a
// space-like separator and ' for a right single quote. A decimal part of zeros only is whole.
// Exponents, infinities, NaN and anything else are not numbers: a count is typed digit by digit.
// A text of blanks only is empty.
LetturaLanci leggiNumeroLanci(const QString& testo, const QLocale& locale = QLocale());

// What the screen shows a pupil for a refusal: what is wrong, then what to type, with an example
// and the largest number written grouped.
QString messaggioRifiuto(MotivoRifiuto motivo);
QString regolaLanci();

}  // namespace simulation
