// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/semi.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>

#ifdef __linux__
#include <sys/auxv.h>
#include <sys/random.h>
#endif

namespace engine {

namespace {

// Supplies the seed of each run in two stages. Once per process, 32 bytes are read from the system
// through a replaceable reader; when that fails, a hash of start-up traces takes their place, so
// the later stage gets four words either way and no error travels further. Each call to
// prossimoSeme then mixes those fixed words with the time of day and with this counter. The
// counter and the stored entropy are the state shared by the whole process, and both allow
// concurrent calls.
std::atomic<quint64> corseDelProgramma{0};

constexpr quint64 kAureo = 0x9E3779B97F4A7C15ULL;

}  // namespace

LeggiEntropia letturaDiSistema() {
#ifdef __linux__
    return [](void* dove, std::size_t quanti) -> std::ptrdiff_t {
        const ssize_t letti = getrandom(dove, quanti, 0);
        // The errno travels in the negative result, so the caller can tell an interruption from a
        // failure.
        return letti < 0 ? -errno : letti;
    };
#else
    // Elsewhere Qt asks the platform's own generator, which has no failure to report.
    return [](void* dove, std::size_t quanti) -> std::ptrdiff_t {
        std::array<quint32, 8> parole;
        const std::size_t n = std::min(quanti, sizeof parole);
        QRandomGenerator::system()->fillRange(parole.data(), parole.size());
        std::memcpy(dove, parole.data(), n);
        return std::ptrdiff_t(n);
    };
#endif
}

std::optional<StatoXoshiro> leggiEntropia(const LeggiEntropia& leggi) {
    StatoXoshiro e{};
    auto* byte = reinterpret_cast<unsigned char*>(e.data());
    std::size_t letti = 0;
    while (letti < sizeof e) {
        // A short read moves the start and shrinks the request: after 20 bytes the next call asks
        // for 12 at offset 20.
        const std::ptrdiff_t n = leggi(byte + letti, sizeof e - letti);
        if (n == -EINTR) {
            continue;
        }
        if (n <= 0) {
            qWarning("The system gave no entropy for the seeds: %s",
                     n < 0 ? std::strerror(int(-n)) : "no more bytes");
            return std::nullopt;
        }
        letti += std::size_t(n);
    }
    return e;
}

TracceDiAvvio tracceDiAvvio() {
    TracceDiAvvio tracce;
    tracce.nanosecondiMonotoni = quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count());
    tracce.processo = quint64(QCoreApplication::applicationPid());
    const int locale = 0;
    // The stack address is turned by half a word, so that the low halves of the two addresses do
    // not fall on each other.
    tracce.indirizzo = quint64(reinterpret_cast<quintptr>(&tracceDiAvvio)) ^
                       std::rotl(quint64(reinterpret_cast<quintptr>(&locale)), 32);
#ifdef __linux__
    // getauxval gives 0 when the entry is absent, and the two words then stay zero.
    if (const auto at = getauxval(AT_RANDOM)) {
        std::memcpy(tracce.casualiDelKernel.data(), reinterpret_cast<const void*>(at),
                    sizeof tracce.casualiDelKernel);
    }
#endif
    return tracce;
}

StatoXoshiro entropiaDiRiserva(const TracceDiAvvio& tracce) {
    const std::array<quint64, 5> ingressi = {tracce.nanosecondiMonotoni, tracce.processo,
                                             tracce.indirizzo, tracce.casualiDelKernel[0],
                                             tracce.casualiDelKernel[1]};
    StatoXoshiro e;
    for (std::size_t i = 0; i < e.size(); ++i) {
        // A different start for each word: the inputs are the same for all four, and an equal
        // start would give four equal words.
        quint64 h = (i + 1) * kAureo;
        for (quint64 ingresso : ingressi) {
            h = flussi::mescola64(h ^ ingresso) + kAureo;
        }
        e[i] = flussi::mescola64(h);
    }
    return e;
}

StatoXoshiro scegliEntropia(const LeggiEntropia& leggi,
                            const std::function<TracceDiAvvio()>& tracce) {
    if (const std::optional<StatoXoshiro> e = leggiEntropia(leggi)) {
        return *e;
    }
    qWarning(
        "Seeding from the monotonic clock, the process id, a loader address and the kernel's "
        "per-process bytes instead: two starts still differ, but the seeds are weaker");
    return entropiaDiRiserva(tracce());
}

Seme mescolaSeme(float secondiDallaMezzanotte, const StatoXoshiro& entropia, quint64 corsa) {
    const quint64 tempo = std::bit_cast<quint32>(secondiDallaMezzanotte);
    // The 32 bits of the float go into the low half of word 1 and the high half of word 3; the
    // counter enters through word 0 alone.
    const StatoXoshiro chiave = {entropia[0] ^ corsa, entropia[1] ^ tempo, entropia[2],
                                 entropia[3] ^ (tempo << 32)};
    StatoXoshiro mescolate;
    for (std::size_t i = 0; i < 4; ++i) {
        mescolate[i] = flussi::mescola64(chiave[i] + (i + 1) * kAureo);
    }
    // Word 0 stays a bijection of the counter, which no two runs of a program share; the others
    // take every input.
    Seme seme;
    seme.parole = {mescolate[0], flussi::mescola64(mescolate[1] + mescolate[0]),
                   mescolate[2] ^ flussi::mescola64(mescolate[0] ^ std::rotl(mescolate[1], 32)),
                   mescolate[3] ^ flussi::mescola64(mescolate[0] + mescolate[1] + mescolate[2])};
    if (seme.parole == StatoXoshiro{}) {
        seme.parole[0] = 1;  // the one state xoshiro cannot leave
    }
    return seme;
}

const StatoXoshiro& entropiaDiAvvio() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait for it.
    static const StatoXoshiro kEntropia = scegliEntropia(letturaDiSistema(), tracceDiAvvio);
    return kEntropia;
}

SeminatoreDiSistema::SeminatoreDiSistema(std::unique_ptr<Orologio> orologio)
    : orologio_(std::move(orologio)) {}

Seme SeminatoreDiSistema::prossimoSeme() {
    // Late in the day a float steps by 1/128 s, so runs a few milliseconds apart can share this
    // value; the counter still separates them.
    const auto secondi = static_cast<float>(orologio_->secondiDallaMezzanotte());
    return mescolaSeme(secondi, entropiaDiAvvio(), corseDelProgramma.fetch_add(1));
}

}  // namespace engine
