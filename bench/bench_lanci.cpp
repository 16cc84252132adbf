// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's run against the loop a teacher would write, n throws of two dice each:
//   bench_lanci --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The 36 pairs' count against the sums' count it replaced, side by side:
//   bench_lanci --benchmark_filter='forma.*Avx' --benchmark_repetitions=9
// and taken in turn, each form's rate over the old loop's:
//   bench_lanci --benchmark_filter=confronto --benchmark_repetitions=9
// How soon a run stops when told to, from the request to its workers joined:
//   bench_lanci --benchmark_filter=annulla --benchmark_repetitions=9
// "fili:0" is one thread per core.

#include "engine/esecuzione.h"
#include "engine/lanciveloci.h"
#include "engine/passovettoriale.h"
#include "engine/statosimulazione.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Measures the dice engine at several depths: the whole simulation with its texts, the run object
// with its threads, a single block loop, and the generator without counting. A plain loop on the
// standard library's generator gives the point of comparison. Results go through DoNotOptimize so
// that the work cannot be removed as unused. Most benchmarks report throws per second through one
// shared counter, while the comparison in turns reports ratios of times. The fixed seed below
// starts the run object and the block loops from the same state at each launch.
const Seme kSeme{{0x0123456789abcdefULL, 0x0fedcba987654321ULL, 0x5555aaaa5555aaaaULL, 3}};

// To be called after the timing loop, when the iteration count is final. The library divides the
// total by the elapsed time: 5 iterations of 100,000,000 throws in 0.5 s give 10^9 per second.
void lanciAlSecondo(benchmark::State& state, quint64 n) {
    state.counters["lanci/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

// The whole synchronous run of the screen's engine, texts included.
void motore(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    const QString testoN = QString::number(n);
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    StatoSimulazione stato;
    for (auto _ : state) {
        stato.eseguiSimulazione(
            testoN, {},
            [](PostoTesto, const QString& testo) { benchmark::DoNotOptimize(testo.size()); }, {},
            locale);
    }
    lanciAlSecondo(state, n);
}

// The run object on a given number of threads, with or without its checkpoints.
void esecuzione(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    const OpzioniEsecuzione opzioni{.fili = int(state.range(1)),
                                    .puntiDiControllo = state.range(2) != 0};
    for (auto _ : state) {
        // Built inside the loop, so that setting up and tearing down the run are timed together
        // with the throws.
        Esecuzione e(n, kSeme, opzioni);
        e.attendiFine();
        benchmark::DoNotOptimize(e.conteggi());
    }
    lanciAlSecondo(state, n);
}

// A run as long as the engine allows, under way on every core, cancelled from another thread
// as the screens' FERMA is; only the time from the request to the end counts.
void annulla(benchmark::State& state) {
    for (auto _ : state) {
        Esecuzione e(quint64(1) << 53, kSeme);
        e.attendiFatti(Esecuzione::kLanciPerPezzo);
        const auto inizio = std::chrono::steady_clock::now();
        std::thread([&e] { e.annulla(); }).join();
        e.attendiFine();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
        benchmark::DoNotOptimize(e.fatti());
    }
}

// One thread, one fast loop.
void unFilo(benchmark::State& state, SorgenteXoshiro::FormaBlocchi forma) {
    const auto n = static_cast<quint64>(state.range(0));
    SorgenteXoshiro sorgente(forma);
    // Seeded once, outside the timing: later iterations go on along the same streams, and only the
    // counts start again from zero.
    sorgente.seminaPezzo(kSeme, 0);
    for (auto _ : state) {
        ConteggiCoppie conteggi{};
        sorgente.lanciaCoppie(n, conteggi);
        benchmark::DoNotOptimize(conteggi);
    }
    lanciAlSecondo(state, n);
}

void formaGenerica(benchmark::State& state) {
    unFilo(state, lanciveloci::lanciaBlocchiBase);
}

#if defined(__x86_64__)

void formaAvx2(benchmark::State& state) {
    // Checked at run time, since the AVX2 loop is compiled in whatever processor the program later
    // runs on, and one without these instructions would stop it.
    if (!lanciveloci::avx2Disponibile()) {
        state.SkipWithError("no AVX2");
        return;
    }
    unFilo(state, lanciveloci::lanciaBlocchiAvx2);
}

void formaAvx512(benchmark::State& state) {
    if (!lanciveloci::avx512Disponibile()) {
        state.SkipWithError("no AVX-512");
        return;
    }
    unFilo(state, lanciveloci::lanciaBlocchiAvx512);
}

// The generator and the dice alone, summed instead of counted, on one AVX2 register of four
// streams: one chain of dependent steps, where the forms that count keep many streams in flight.
// Not a bound on them (they beat it on a processor with AVX-512): it shows what the generator and
// the dice cost when each step waits for the one before.
typedef quint64 Parole __attribute__((vector_size(32)));
// The same 32 bytes seen as eight 32-bit lanes instead of four 64-bit ones; a cast between the two
// changes no bit. Each 64-bit output of the generator thus gives two dice, one throw.
typedef quint32 Mezze __attribute__((vector_size(32)));

[[gnu::target("avx2")]] void soloGeneratoreEDadi(quint64 lanci, quint64 (&risultato)[4]) {
    Parole s0 = {1, 2, 3, 4}, s1 = {5, 6, 7, 8}, s2 = {9, 10, 11, 12}, s3 = {13, 14, 15, 16};
    Parole somma = {};
    // Each pass takes two generator steps of four words, one throw a word, hence 8 throws. A
    // remainder below 8 is not thrown.
    for (quint64 i = 0; i < lanci / 8; ++i) {
        Mezze rifiuto = {};
        for (int g = 0; g < 2; ++g) {
            Parole uscita;
            passoVettoriale(s0, s1, s2, s3, uscita);
            const Mezze meta = (Mezze)uscita;
            // The limit is shifted up by 8 bits rather than the draw down, so the raw half can be
            // compared directly. A refused lane becomes all ones.
            rifiuto |= (Mezze)(meta >= (SorgenteXoshiro::kValoriAccettati << 8));
            Mezze facce = meta >> 8;
            lanciveloci::indiceFaccia(facce);
            somma += (Parole)facce;
        }
        // Adding the mask gives the sum no meaning, but makes the result depend on the refusal
        // test, which could otherwise be dropped as dead code.
        somma += (Parole)rifiuto;
    }
    std::memcpy(risultato, &somma, sizeof risultato);
}

// The loop as it was before it counted the 36 pairs: the same generator and dice, the 11 sums in
// byte counters. Kept here to set the pairs' cost beside it in one binary; refused values are only
// counted, not thrown again, which changes nothing measurable (one block in 33,000).
[[gnu::target("avx2")]] quint64 blocchiSomme(SorgenteXoshiro::Stato& stato, quint64 blocchi,
                                             IstogrammaSomme& conteggi) {
    using Byte = unsigned char __attribute__((vector_size(32)));
    // A block adds at most 1 to each byte of a counter, so 255 blocks are the most it can hold;
    // one more could wrap it to 0.
    constexpr quint64 kBlocchiPerSvuotare = 255;
    quint64 rifiutati = 0;
    // Four streams fill one vector. Their state is worked on in local variables and written back
    // after the last block, so the next call continues where this one stopped.
    for (int gruppo = 0; gruppo < SorgenteXoshiro::kFlussi; gruppo += 4) {
        Parole s0, s1, s2, s3;
        std::memcpy(&s0, stato[0].data() + gruppo, sizeof s0);
        std::memcpy(&s1, stato[1].data() + gruppo, sizeof s1);
        std::memcpy(&s2, stato[2].data() + gruppo, sizeof s2);
        std::memcpy(&s3, stato[3].data() + gruppo, sizeof s3);
        for (quint64 restanti = blocchi; restanti > 0;) {
            // With 600 blocks the rounds are 255, 255 and 90, each ending with the byte counters
            // emptied into the totals.
            const quint64 giro = std::min(restanti, kBlocchiPerSvuotare);
            Byte contatori[11] = {};
            for (quint64 b = 0; b < giro; ++b) {
                Mezze primi = {};
                Mezze secondi = {};
                Mezze massimo = {};
#pragma GCC unroll 8
                // Eight steps of eight faces make 64 dice, or 32 throws. The first four steps fill
                // the bytes of primi, from the lowest up, and the other four those of secondi.
                for (int t = 0; t < 8; ++t) {
                    Parole uscita;
                    passoVettoriale(s0, s1, s2, s3, uscita);
                    Mezze facce = (Mezze)uscita >> 8;
                    lanciveloci::indiceFaccia(facce);
                    // Keeping the largest index of each lane lets one test after the eight steps
                    // stand for all 64 dice.
                    massimo = facce > massimo ? facce : massimo;
                    if (t < 4) {
                        primi |= facce << (8 * t);
                    } else {
                        secondi |= facce << (8 * (t - 4));
                    }
                }
                // Valid faces are numbered 0 to 5, so a larger index marks a refused value. One is
                // enough to leave the whole block of 32 throws out of the counts, though it still
                // uses up its place in the round.
                const Mezze rifiuto = (Mezze)(massimo > 5);
                quint64 spia[4];
                std::memcpy(spia, &rifiuto, sizeof spia);
                if ((spia[0] | spia[1] | spia[2] | spia[3]) != 0) [[unlikely]] {
                    ++rifiutati;
                    continue;
                }
                const Parole p = (Parole)primi;
                const Parole q = (Parole)secondi;
                // Adds the two dice of each throw, the halves of a 64-bit word, four bytes at a
                // time. The largest sum is 5 + 5 = 10, so no carry reaches the next byte. The sums
                // from p stay in the low half and those from q move to the high half, giving 32
                // sums in one vector.
                const Parole somme = ((p + (p >> 32)) & 0xFFFFFFFF) | ((q + (q >> 32)) << 32);
                const Byte byte = (Byte)somme;
#pragma GCC unroll 11
                for (int v = 0; v < 11; ++v) {
                    // An equal byte compares as 0xFF, which is -1, so subtracting it adds 1.
                    contatori[v] -= static_cast<Byte>(byte == static_cast<unsigned char>(v));
                }
            }
            for (int v = 0; v < 11; ++v) {
                unsigned char perCorsia[32];
                std::memcpy(perCorsia, &contatori[v], sizeof perCorsia);
                quint64 totale = 0;
                for (unsigned char c : perCorsia) {
                    totale += c;
                }
                // Faces count from 0 here, so the true total is 2 higher: indices 3 and 5 are a 4
                // and a 6, counted under v = 8 and stored at 10.
                conteggi[std::size_t(v) + 2] += totale;
            }
            restanti -= giro;
        }
        std::memcpy(stato[0].data() + gruppo, &s0, sizeof s0);
        std::memcpy(stato[1].data() + gruppo, &s1, sizeof s1);
        std::memcpy(stato[2].data() + gruppo, &s2, sizeof s2);
        std::memcpy(stato[3].data() + gruppo, &s3, sizeof s3);
    }
    return rifiutati;
}

void formaSommeAvx2(benchmark::State& state) {
    if (!lanciveloci::avx2Disponibile()) {
        state.SkipWithError("no AVX2");
        return;
    }
    const auto n = static_cast<quint64>(state.range(0));
    SorgenteXoshiro::Stato stato{};
    for (int w = 0; w < 4; ++w) {
        for (int j = 0; j < SorgenteXoshiro::kFlussi; ++j) {
            // Adding the stream's number makes the streams start from different states: the last
            // seed word, 3, becomes 5 for stream 2.
            stato[std::size_t(w)][std::size_t(j)] = kSeme.parole[std::size_t(w)] + quint64(j);
        }
    }
    for (auto _ : state) {
        IstogrammaSomme conteggi{};
        benchmark::DoNotOptimize(blocchiSomme(stato, n / lanciveloci::kLanciPerBlocco, conteggi));
        benchmark::DoNotOptimize(conteggi);
    }
    lanciAlSecondo(state, n);
}

void generatoreEDadiQuattroFlussi(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    for (auto _ : state) {
        quint64 parole[4];
        soloGeneratoreEDadi(n, parole);
        benchmark::DoNotOptimize(parole);
    }
    lanciAlSecondo(state, n);
}

// The forms taken in turn, a slice of n throws each, each iteration starting from the next one,
// so that whatever else the machine does falls on all of them alike: each form's rate over the
// old sums' loop, as a number per repetition.
void confronto(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    struct Forma {
        const char* nome;
        SorgenteXoshiro::FormaBlocchi forma;
        double secondi = 0;
    };
    // The null pointer marks the old loop, which fills a different type of histogram and so cannot
    // be stored as a FormaBlocchi. It must stay first, because the ratios at the end divide the
    // time of forme[0].
    std::vector<Forma> forme = {{"somme AVX2", nullptr},
                                {"coppie generica", lanciveloci::lanciaBlocchiBase}};
    if (!lanciveloci::avx2Disponibile()) {
        state.SkipWithError("no AVX2");
        return;
    }
    forme.push_back({"coppie AVX2", lanciveloci::lanciaBlocchiAvx2});
    if (lanciveloci::avx512Disponibile()) {
        forme.push_back({"coppie AVX-512", lanciveloci::lanciaBlocchiAvx512});
    }
    SorgenteXoshiro::Stato stato{};
    for (int w = 0; w < 4; ++w) {
        for (int j = 0; j < SorgenteXoshiro::kFlussi; ++j) {
            stato[std::size_t(w)][std::size_t(j)] = kSeme.parole[std::size_t(w)] + quint64(j);
        }
    }
    std::size_t primo = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < forme.size(); ++k) {
            // With four forms and primo at 1, the order is 1, 2, 3, 0.
            Forma& f = forme[(primo + k) % forme.size()];
            const auto inizio = std::chrono::steady_clock::now();
            if (f.forma == nullptr) {
                IstogrammaSomme somme{};
                benchmark::DoNotOptimize(
                    blocchiSomme(stato, n / lanciveloci::kLanciPerBlocco, somme));
                benchmark::DoNotOptimize(somme);
            } else {
                ConteggiCoppie coppie{};
                benchmark::DoNotOptimize(f.forma(stato, n / lanciveloci::kLanciPerBlocco, coppie));
                benchmark::DoNotOptimize(coppie);
            }
            // Each form is timed by its own clock readings, as the library's timer covers the
            // whole round.
            f.secondi +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        }
        primo = (primo + 1) % forme.size();
    }
    for (const Forma& f : forme) {
        // All forms throw the same number of dice, so the ratio of times is the inverse ratio of
        // rates: 2 s for the old loop against 1 s gives 2. The old loop itself shows 1.
        state.counters[std::string(f.nome) + " / somme"] = forme[0].secondi / f.secondi;
    }
}

#endif

// Scales a fraction to a face by truncation: 0.5 * 6 is 3, plus 1 is face 4. The generator is
// seeded outside the timing and the array is indexed by the sum itself, so its entries 0 and 1 go
// unused.
void cicloIngenuo(benchmark::State& state) {
    const auto n = static_cast<quint64>(state.range(0));
    std::mt19937 generatore(12345);
    std::uniform_real_distribution<float> uniforme(0.0f, 1.0f);
    for (auto _ : state) {
        std::array<double, 13> frequenze{};
        for (quint64 k = 1; k <= n; ++k) {
            const int primo = static_cast<int>(uniforme(generatore) * 6) + 1;
            const int secondo = static_cast<int>(uniforme(generatore) * 6) + 1;
            frequenze[primo + secondo] += 1;
        }
        benchmark::DoNotOptimize(frequenze);
    }
    lanciAlSecondo(state, n);
}

// The order of the values must match the names and the state.range indices read by esecuzione:
// throws, threads, checkpoints.
void argomentiEsecuzione(benchmark::internal::Benchmark* b) {
    b->ArgNames({"lanci", "fili", "punti"});
    for (qint64 n : {qint64(1'000'000'000), qint64(10'000'000'000)}) {
        for (qint64 fili : {1, 2, 4, 8, 0}) {
            b->Args({n, fili, 1});
        }
    }
    // The checkpoints' cost, side by side.
    for (qint64 fili : {1, 0}) {
        b->Args({1'000'000'000, fili, 0});
    }
}

}  // namespace

BENCHMARK(motore)
    ->Arg(1'000'000)
    ->Arg(100'000'000)
    ->Arg(1'000'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(esecuzione)
    ->Apply(argomentiEsecuzione)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(annulla)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(formaGenerica)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
#if defined(__x86_64__)
BENCHMARK(formaAvx2)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(formaAvx512)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(formaSommeAvx2)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(generatoreEDadiQuattroFlussi)->Arg(100'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(confronto)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(cicloIngenuo)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
