// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flussi.h"
#include "engine/sorgentecasuale.h"

#include <array>

namespace engine {

// The production source: xoshiro256++ in 8 independent streams, so that the fast throw loop can
// run them side by side in vector lanes. One step of the streams gives 8 outputs, taken in stream
// order; each output is one throw, its dice from the top 24 bits of each half (bits 63-40, then
// 31-8). Of the 2^24 values of a die only the 16,777,212 = 6 x 2,796,202 below kValoriAccettati
// count, 2,796,202 for each face; an output with a value above it gives no throw, and the next
// output is taken. So every face, and every pair, is exactly equally likely.
class SorgenteXoshiro final : public SorgenteCasuale {
  public:
    static constexpr int kFlussi = 8;
    static constexpr quint32 kValoriPerFaccia = 2796202;
    static constexpr quint32 kValoriAccettati = 6 * kValoriPerFaccia;

    using Stato = std::array<std::array<quint64, kFlussi>, 4>;
    // The fast throw loop over whole blocks (see lanciveloci.h); returns how many candidate
    // throws it refused.
    using FormaBlocchi = quint64 (*)(Stato& stato, quint64 blocchi, ConteggiCoppie& conteggi);

    // With the fastest block loop this processor runs.
    SorgenteXoshiro();
    explicit SorgenteXoshiro(FormaBlocchi formaBlocchi);

    // The streams of one piece of a run: stream j of piece p starts 8p + j jumps of 2^128 steps
    // after the seed, so no two streams of a run can meet.
    void seminaPezzo(const Seme& seme, quint64 pezzo);
    // Piece 0 of the seed that splitmix64 spreads from the float's bits.
    void semina(float seme) override;
    // v / 16,777,212 for the next accepted value v: facciaDado reads it as the face
    // v / 2,796,202 + 1.
    double prossimoValore() override;
    void lanciaCoppie(quint64 m, ConteggiCoppie& conteggi) override;

    static Seme semeDa(float seme);

  private:
    void passo();

    FormaBlocchi formaBlocchi_;
    alignas(64) Stato stato_{};
    std::array<quint32, 2 * kFlussi> valori_{};
    int quanti_ = 0;  // accepted values in valori_
    int prossimo_ = 0;
};

// The face of an accepted 24-bit value.
constexpr int facciaDaValore(quint32 v) {
    return static_cast<int>(v / SorgenteXoshiro::kValoriPerFaccia) + 1;
}

}  // namespace engine
