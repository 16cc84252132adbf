// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A source that breaks: for the runs that must survive a worker's exception.

#include "engine/sorgentecasuale.h"

#include <functional>
#include <utility>

namespace engine {

// Gives `valori` middling values, then calls `rottura`, which throws what the test wants.
class SorgenteCheSiRompe final : public SorgenteCasuale {
  public:
    SorgenteCheSiRompe(qint64 valori, std::function<void()> rottura)
        : restanti_(valori), rottura_(std::move(rottura)) {}

    void semina(float) override {}
    double prossimoValore() override {
        if (restanti_-- == 0) {
            rottura_();
        }
        return 0.5;
    }

  private:
    qint64 restanti_;
    std::function<void()> rottura_;
};

}  // namespace engine
