// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flussi.h"
#include "engine/sorgentecasuale.h"

#include <memory>

namespace simulation {

// Where the seed of each production run comes from; tests put a fixed one in its place.
class Seminatore {
  public:
    virtual ~Seminatore() = default;

    virtual Seme prossimoSeme() = 0;
};

// The time of day, as the run has always been seeded, mixed with 256 bits of the system's entropy
// drawn once when the program starts and with a counter of the program's runs: two runs of one
// program never share a seed, and two programs started at the same instant do not either.
class SeminatoreDiSistema final : public Seminatore {
  public:
    explicit SeminatoreDiSistema(std::unique_ptr<Orologio> orologio);

    Seme prossimoSeme() override;

  private:
    std::unique_ptr<Orologio> orologio_;
};

// The mixing itself, every word through the splitmix64 mixer: word 0 is a bijection of the
// counter for fixed entropy, so runs of one program always differ; the other words depend on
// every input.
Seme mescolaSeme(float secondiDallaMezzanotte, const StatoXoshiro& entropia, quint64 corsa);

// The program's 256 bits of entropy, drawn on first use.
const StatoXoshiro& entropiaDiAvvio();

}  // namespace simulation
