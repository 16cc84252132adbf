// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "simulation/engine/sorgentecasuale.h"

#include <array>

namespace simulation {

// The production source: xoshiro256++ in 8 independent streams, so that the
// fast throw loop can run them side by side in vector lanes. One step of the streams gives 8
// outputs; the values are taken from them in stream order, two 24-bit values from each, the top 24
// bits of each half (bits 63-40, then 31-8). Every bit of a ++ output is strong, and 24 bits is
// what a die needs (see facciaDado).
class SorgenteXoshiro final : public SorgenteCasuale {
  public:
    static constexpr int kFlussi = 8;
    using Stato = std::array<std::array<quint64, kFlussi>, 4>;
    // The fast throw loop over whole blocks (see lanciveloci.h).
    using FormaBlocchi = void (*)(Stato& stato, quint64 blocchi, IstogrammaSomme& conteggi);

    // With the fastest block loop this processor runs.
    SorgenteXoshiro();
    explicit SorgenteXoshiro(FormaBlocchi formaBlocchi);

    // The float has few distinct values; splitmix64 spreads its bits over all 8 x 256 bits.
    void semina(float seme) override;
    double prossimoValore() override;
    void lanciaCoppie(quint64 m, IstogrammaSomme& conteggi) override;

  private:
    void passo();

    FormaBlocchi formaBlocchi_;
    alignas(64) Stato stato_{};
    std::array<quint32, 2 * kFlussi> valori_{};
    int prossimo_ = 2 * kFlussi;
};

}  // namespace simulation
