// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/flussi.h"
#include "engine/sorgentecasuale.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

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

// The program's 256 bits of entropy, drawn on first use: the system's, or when the system gives
// none the traces below, with a warning in the log.
const StatoXoshiro& entropiaDiAvvio();

// Reads up to `quanti` bytes of the system's entropy into `dove`, as getrandom does: the number
// of bytes read, or minus the errno.
using LeggiEntropia = std::function<std::ptrdiff_t(void* dove, std::size_t quanti)>;

// The system's reader: getrandom on Linux, the platform's generator elsewhere.
LeggiEntropia letturaDiSistema();

// The 32 bytes, read again after an interruption and until the reads add up to them; nothing when
// the reader fails or gives no more.
std::optional<StatoXoshiro> leggiEntropia(const LeggiEntropia& leggi);

// What still differs between two starts of the program when the system gives no entropy, even two
// at the same clock.
struct TracceDiAvvio {
    quint64 nanosecondiMonotoni = 0;
    quint64 processo = 0;
    quint64 indirizzo = 0;                      // where the loader put a function and the stack
    std::array<quint64, 2> casualiDelKernel{};  // AT_RANDOM's 16 bytes; zero where there are none
};

TracceDiAvvio tracceDiAvvio();

// Every trace through the splitmix64 mixer, into each of the four words.
StatoXoshiro entropiaDiRiserva(const TracceDiAvvio& tracce);

// The system's entropy when the reader gives it, otherwise that of the traces, saying so in the
// log. The traces are read only then.
StatoXoshiro scegliEntropia(const LeggiEntropia& leggi,
                            const std::function<TracceDiAvvio()>& tracce);

}  // namespace engine
