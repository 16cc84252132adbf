// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/run/avanzamento.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "engine/testiparlati.h"

namespace run {
namespace {

// Puts a run's progress into Italian words and works out the time left. StimaTempo takes samples
// of time and throws done, derives a pace from the recent ones, and holds one estimate that it
// counts down between corrections; its testo hands the seconds to testoTempoRimanente for
// rounding.
QString circa(qint64 quanti, const char* uno, const char* tanti) {
    return quanti == 1 ? QStringLiteral("circa 1 %1").arg(QString::fromUtf8(uno))
                       : QStringLiteral("circa %1 %2").arg(quanti).arg(QString::fromUtf8(tanti));
}

}  // namespace

QString testoLanciFatti(quint64 fatti, quint64 totale) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    return QStringLiteral("%1 lanci su %2")
        .arg(italiano.toString(fatti), italiano.toString(totale));
}

QString annuncioInizio(quint64 lanci) {
    return engine::testoParlato(QStringLiteral("Simulazione in corso: ") +
                                testoLanciFatti(0, lanci));
}

QString testoTempoRimanente(double secondi) {
    // Zero or negative seconds still read as "circa 1 secondo".
    const auto s = qint64(std::ceil(std::max(secondi, 1.0)));
    if (s < 10) {
        return circa(s, "secondo", "secondi");
    }
    if (s < 58) {
        // To the nearest five: 12 gives 10, 13 gives 15, 57 gives 55. From 58 on it would give 60,
        // so minutes take over there.
        return circa(std::max<qint64>(10, (s + 2) / 5 * 5), "secondo", "secondi");
    }
    const auto minuti = qint64(std::llround(double(s) / 60.0));
    // Tested after rounding, so 3570 seconds, which round to 60 minutes, are told as one hour.
    if (minuti < 60) {
        return circa(minuti, "minuto", "minuti");
    }
    const auto ore = qint64(std::llround(double(s) / 3600.0));
    if (ore < 48) {
        return circa(ore, "ora", "ore");
    }
    return circa(qint64(std::llround(double(s) / 86400.0)), "giorno", "giorni");
}

QString testoFermata(quint64 fatti, quint64 totale) {
    return QStringLiteral("Simulazione fermata dopo %1").arg(testoLanciFatti(fatti, totale));
}

void StimaTempo::aggiungi(double secondi, quint64 fatti, quint64 totale) {
    campioni_.emplace_back(secondi, fatti);
    // Drops the front only when the next sample is itself old enough, so the pace still spans the
    // full window once the run is that long.
    while (campioni_.size() > 2 && campioni_[1].first <= secondi - kFinestra) {
        campioni_.pop_front();
    }
    const auto& [primoTempo, primiFatti] = campioni_.front();
    const double intervallo = secondi - primoTempo;
    // With no usable pace an earlier estimate just keeps counting down. These tests also keep the
    // divisions below from a zero divisor and the unsigned subtractions from wrapping.
    if (secondi < kPrimaDellaStima || fatti >= totale || intervallo <= 0.0 || fatti <= primiFatti) {
        mostrati_ =
            base_ ? std::optional(std::max(0.0, *base_ - (secondi - tempoBase_))) : std::nullopt;
        return;
    }
    const double ritmo = double(fatti - primiFatti) / intervallo;
    const double stima = double(totale - fatti) / ritmo;
    const double contati = base_ ? *base_ - (secondi - tempoBase_) : 0.0;
    // With 16 seconds estimated at second 4, 15 are left at second 5: a new estimate of 15.8 is
    // ignored, one of 20 replaces it, being more than 3 away. The floor of 1 keeps the tolerance
    // positive when the countdown has run out.
    if (!base_ || std::fabs(stima - contati) > 0.2 * std::max(contati, 1.0)) {
        base_ = stima;
        tempoBase_ = secondi;
    }
    mostrati_ = std::max(0.0, *base_ - (secondi - tempoBase_));
}

QString StimaTempo::testo() const {
    return mostrati_ ? testoTempoRimanente(*mostrati_) : QString();
}

}  // namespace run
