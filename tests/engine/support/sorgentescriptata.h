// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A source and a clock for tests of the engine and of the screens that drive it.

#include "engine/sorgentecasuale.h"

#include <QList>

#include <utility>

namespace engine {

// Gives its values in order, again from the first after the last, and again from the first at
// every seed; remembers the seeds it was given.
class SorgenteScriptata final : public SorgenteCasuale {
  public:
    explicit SorgenteScriptata(QList<double> valori) : valori_(std::move(valori)) {}

    // A value that facciaDado reads as the face: the middle of its sixth of [0, 1).
    static double valorePer(int faccia) { return (faccia - 0.5) / 6.0; }

    // Each pair is one throw (first die, second die).
    static QList<double> valoriPerLanci(const QList<std::pair<int, int>>& lanci) {
        QList<double> valori;
        for (const auto& [primo, secondo] : lanci) {
            valori << valorePer(primo) << valorePer(secondo);
        }
        return valori;
    }

    void semina(float seme) override {
        semi_.append(seme);
        prossimo_ = 0;
    }

    double prossimoValore() override {
        const double u = valori_.at(prossimo_);
        prossimo_ = (prossimo_ + 1) % valori_.size();
        ++valoriDati_;
        return u;
    }

    const QList<float>& semi() const { return semi_; }
    qint64 valoriDati() const { return valoriDati_; }

  private:
    QList<double> valori_;
    qsizetype prossimo_ = 0;
    QList<float> semi_;
    qint64 valoriDati_ = 0;
};

class OrologioFisso final : public Orologio {
  public:
    explicit OrologioFisso(double secondi) : secondi_(secondi) {}

    double secondiDallaMezzanotte() const override { return secondi_; }

  private:
    double secondi_;
};

}  // namespace engine
