// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/frasigrafico.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "engine/testiparlati.h"
#include "screens/common/run/esiti.h"
#include "toolkit/chart/chartarithmetic.h"

namespace simulation {
namespace {

// Turns the counts of one sum of two dice into Italian sentences that set its frequency against
// the theoretical probability, over 36 equally likely cases. The favourable cases of the sum feed
// both the spoken theory and the numeric probability used for the gap and the band. The history of
// a sum is told from selected checkpoints, while a single bar or checkpoint gets one sentence.
constexpr int kCasi = 36;

// Holds for sums 2 to 12: 7 gives 6, 9 gives 6 - 2 = 4, and 2 and 12 give 1.
int favorevoli(int somma) {
    return 6 - std::abs(7 - somma);
}

// Where the last checkpoint, `lanci` throws at frequency `quota`, lies against the band the
// chart draws round the probability.
QString fasciaDellUltima(double teorica, quint64 lanci, double quota) {
    return toolkit::insideBand(teorica, lanci, quota)
               ? QStringLiteral(", dentro la fascia del 95 per cento")
               : QStringLiteral(", fuori dalla fascia del 95 per cento");
}

}  // namespace

QString fraseBarra(int somma, quint64 volte, quint64 lanci) {
    const QString teoria = engine::percentoParlato(quint64(favorevoli(somma)), kCasi);
    // With no throws there is no frequency to tell, so only the theory is spoken.
    if (lanci == 0) {
        return QStringLiteral("somma %1: nessun lancio, in teoria %2").arg(somma).arg(teoria);
    }
    return QStringLiteral("somma %1: %2, in teoria %3")
        .arg(somma)
        .arg(engine::percentoParlato(volte, lanci), teoria);
}

QString storiaSomma(int somma, const std::vector<std::pair<quint64, quint64>>& punti) {
    const std::vector<std::pair<quint64, quint64>> tappe = run::tappeStoria(punti);
    if (tappe.empty()) {
        return {};
    }
    QStringList dette;
    for (const auto& [lanci, volte] : tappe) {
        dette << QStringLiteral("dopo %1 lanci %2")
                     .arg(engine::numeroParlato(lanci), engine::percentoParlato(volte, lanci));
    }
    const auto quota = [](const std::pair<quint64, quint64>& tappa) {
        // Throws come first in the pair, the count second.
        return double(tappa.second) / double(tappa.first);
    };
    const double teorica = double(favorevoli(somma)) / kCasi;
    // Keeps only what precedes the first comma of the spoken probability.
    const QString teoria = engine::probabilitaParlata(favorevoli(somma), kCasi).section(u',', 0, 0);
    // Only the first and last checkpoints are compared, so one between them may stray. For sum 7,
    // 30 per cent then 18,6 against 16,7 narrows the gap from 13,3 to 1,9: "si avvicina a". A lone
    // checkpoint gets "in teoria".
    const bool siAvvicina = tappe.size() > 1 && std::abs(quota(tappe.back()) - teorica) <
                                                    std::abs(quota(tappe.front()) - teorica);
    return dette.join(QStringLiteral(", ")) +
           (siAvvicina ? QStringLiteral(": si avvicina a ") : QStringLiteral(": in teoria ")) +
           teoria + fasciaDellUltima(teorica, tappe.back().first, quota(tappe.back())) +
           QStringLiteral(", ") +
           toolkit::gapAndBandSpoken(teorica, tappe.back().first, tappe.back().second, QLocale());
}

QString fraseTappa(int somma, quint64 lanci, quint64 volte) {
    return QStringLiteral("somma %1 dopo %2 lanci: %3, %4")
        .arg(somma)
        .arg(engine::numeroParlato(lanci), engine::percentoParlato(volte, lanci),
             toolkit::gapAndBandSpoken(double(favorevoli(somma)) / kCasi, lanci, volte, QLocale()));
}

}  // namespace simulation
