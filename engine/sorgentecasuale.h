// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/risultatilanci.h"

#include <QtGlobal>

namespace engine {

// One die from a value u in [0, 1): floor(u * 6) + 1. The product is taken in double precision:
// in single precision it rounds up for some u just below k/6 and shows the next face.
int facciaDado(double u);

// Where the dice come from; tests put a scripted one in its place.
class SorgenteCasuale {
  public:
    virtual ~SorgenteCasuale() = default;

    virtual void semina(float seme) = 0;
    // Uniform in [0, 1).
    virtual double prossimoValore() = 0;
    // m throws of two dice, each die from the next value in order, the first die first, added
    // into conteggi. A faster override must give the same counts and leave the source where this
    // plain loop would.
    virtual void lanciaCoppie(quint64 m, ConteggiCoppie& conteggi);
};

class Orologio {
  public:
    virtual ~Orologio() = default;

    virtual double secondiDallaMezzanotte() const = 0;
};

class OrologioDiSistema final : public Orologio {
  public:
    double secondiDallaMezzanotte() const override;
};

}  // namespace engine
