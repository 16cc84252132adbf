// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

// What "Grafico" says of the chosen sum, with the numbers a voice says rightly.
namespace simulation {

// A chosen bar of the chart: "somma 9: 11,2 per cento, in teoria 11,1 per cento".
QString fraseBarra(int somma, quint64 volte, quint64 lanci);
// The running frequency of a sum told at its checkpoints, a power of ten each, and the last,
// then whether the last lies in the band where 95 % of runs lie and its gap beside the band:
// "dopo 10 lanci 30 per cento, dopo 100 lanci 19 per cento, dopo 1000 lanci 18,6 per cento: si
// avvicina a 1 su 6, dentro la fascia del 95 per cento, scarto più 1,9 per cento, fascia più o
// meno 2,3 per cento". `punti` are (throws, count) pairs by growing throws.
QString storiaSomma(int somma, const std::vector<std::pair<quint64, quint64>>& punti);
// One of them as a row of the chart's table: "somma 7 dopo 100 lanci: 19 per cento, scarto più
// 2,3 per cento, fascia più o meno 7,3 per cento".
QString fraseTappa(int somma, quint64 lanci, quint64 volte);

}  // namespace simulation
