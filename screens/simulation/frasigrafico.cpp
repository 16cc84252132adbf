// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/simulation/frasigrafico.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "engine/testiparlati.h"

namespace simulation {
namespace {

constexpr int kCasi = 36;

int favorevoli(int somma) {
    return 6 - std::abs(7 - somma);
}

bool potenzaDiDieci(quint64 n) {
    for (; n >= 10 && n % 10 == 0; n /= 10) {
    }
    return n == 1;
}

}  // namespace

QString fraseBarra(int somma, quint64 volte, quint64 lanci) {
    const QString teoria = percentoParlato(double(favorevoli(somma)) / kCasi);
    if (lanci == 0) {
        return QStringLiteral("somma %1: nessun lancio, in teoria %2").arg(somma).arg(teoria);
    }
    return QStringLiteral("somma %1: %2, in teoria %3")
        .arg(somma)
        .arg(percentoParlato(double(volte) / double(lanci)), teoria);
}

QString storiaSomma(int somma, const std::vector<std::pair<quint64, quint64>>& punti) {
    QStringList tappe;
    const double teorica = double(favorevoli(somma)) / kCasi;
    double prima = -1.0;
    double ultima = -1.0;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const auto [lanci, volte] = punti[i];
        const bool decade = potenzaDiDieci(lanci);
        if (lanci < 10 || (!decade && i + 1 < punti.size())) {
            continue;
        }
        const double quota = double(volte) / double(lanci);
        prima = prima < 0 ? quota : prima;
        ultima = quota;
        tappe
            << QStringLiteral("dopo %1 lanci %2").arg(numeroParlato(lanci), percentoParlato(quota));
    }
    if (tappe.isEmpty()) {
        return {};
    }
    const QString teoria = probabilitaParlata(favorevoli(somma), kCasi).section(u',', 0, 0);
    const bool siAvvicina =
        tappe.size() > 1 && std::abs(ultima - teorica) < std::abs(prima - teorica);
    return tappe.join(QStringLiteral(", ")) +
           (siAvvicina ? QStringLiteral(": si avvicina a ") : QStringLiteral(": in teoria ")) +
           teoria;
}

}  // namespace simulation
