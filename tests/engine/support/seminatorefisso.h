// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Seeds chosen by a test, for the production source.

#include "engine/semi.h"

#include <QList>

namespace engine {

// Gives its seeds in order, the last one again once they run out; counts how many it gave.
class SeminatoreFisso final : public Seminatore {
  public:
    explicit SeminatoreFisso(QList<Seme> semi) : semi_(std::move(semi)) {}

    Seme prossimoSeme() override {
        const Seme seme = semi_.at(std::min(dati_, semi_.size() - 1));
        ++dati_;
        return seme;
    }

    qsizetype dati() const { return dati_; }

  private:
    QList<Seme> semi_;
    qsizetype dati_ = 0;
};

}  // namespace engine
