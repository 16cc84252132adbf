// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of n throws on worker threads, for a screen that must not wait for it:
//
//     auto esecuzione = std::make_unique<Esecuzione>(n, seme, OpzioniEsecuzione{},
//                                                    [this] { /* queue a signal */ });
//     ... esecuzione->fatti(), esecuzione->risultati() ...
//     if (esecuzione->completata()) { ... esecuzione->conteggi() ... }
//
// The constructor starts the workers and returns at once. Every method may be called from any
// thread. annulla() stops every worker within a few milliseconds; the destructor cancels and
// joins them, so no worker outlives its run. The callback runs once, on the last worker, when
// every worker has stopped (done or cancelled); it must not destroy the run, nor throw.
//
// A run can also stop by itself (guasto()): when the system refuses a worker thread, the workers
// already started are stopped and the callback runs on the thread that could start no more; when
// a worker throws, every other worker stops. Either way the run is cancelled, never completed,
// and the program goes on.

#include "engine/flussi.h"
#include "engine/risultatilanci.h"
#include "engine/sorgentecasuale.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// Starts one worker thread running the given work, or throws as std::thread does.
using AvviaFilo = std::function<std::thread(std::function<void()>)>;

struct OpzioniEsecuzione {
    int fili = 0;  // 0: one per core the system reports
    bool puntiDiControllo = true;
    AvviaFilo avviaFilo = {};  // empty: std::thread itself; tests make it refuse
};

// Why a run stopped without being asked to.
enum class Guasto {
    Nessuno,
    FiliNonAvviati,   // the system refused a worker thread
    EccezioneNelFilo  // a worker threw
};

// The Italian sentence a screen shows for it; empty for Guasto::Nessuno.
QString messaggioGuasto(Guasto guasto);

class Esecuzione {
  public:
    using AlTermine = std::function<void()>;

    // Throws of the production source: piece p of the run (kLanciPerPezzo throws) comes from the
    // streams SorgenteXoshiro::seminaPezzo(seme, p) gives, whichever worker takes it, so the
    // counts of a seed do not depend on the number of workers.
    static constexpr quint64 kLanciPerPezzo = quint64(1) << 22;

    Esecuzione(quint64 lanci, const Seme& seme, OpzioniEsecuzione opzioni = {},
               AlTermine alTermine = {});
    // An injected source, on one worker, its values in order. It must outlive the run, and
    // nothing else may use it until the run has stopped.
    Esecuzione(quint64 lanci, SorgenteCasuale& sorgente, OpzioniEsecuzione opzioni = {},
               AlTermine alTermine = {});
    ~Esecuzione();

    Esecuzione(const Esecuzione&) = delete;
    Esecuzione& operator=(const Esecuzione&) = delete;

    void annulla();

    quint64 lanci() const { return lanci_; }
    // The workers of the run; none once the system refused one of them.
    int fili() const { return int(fili_.size()); }
    quint64 fatti() const;
    // Every worker has stopped.
    bool finita() const;
    // Stopped after the last throw, not cancelled.
    bool completata() const;
    // Stopped before it by annulla() or by a guasto.
    bool annullata() const;
    Guasto guasto() const;
    // What the exception said (its what(), empty for anything else), for the log.
    std::string dettaglioGuasto() const;
    // Until finita() or the time is out; returns finita().
    bool attendi(std::chrono::milliseconds tempo) const;
    // Until finita(), however long it takes.
    void attendiFine() const;
    // Until at least `lanci` throws are done or finita(); returns finita().
    bool attendiFatti(quint64 lanci) const;

    // The counts of the throws done so far, all taken at one moment: they add up to its lanci.
    // Once the run has stopped, cancelled or not, they are those of every throw it made.
    PuntoDiControllo istantanea() const;
    // The checkpoints whose counts are known so far, in order.
    std::vector<PuntoDiControllo> puntiDiControllo() const;
    // Both, taken at one moment, with the run's length.
    RisultatiLanci risultati() const;
    // The counts of the whole run, once completata().
    ConteggiCoppie conteggi() const;
    // Each throw, in order, when lanci is at most kLanciTracciati (84); empty otherwise.
    std::vector<std::pair<int, int>> lanciTracciati() const;

    static constexpr quint64 kLanciTracciati = 84;

  private:
    struct PezzoFinito {
        ConteggiCoppie totale{};
        std::vector<PuntoDiControllo> parziali;
    };

    Esecuzione(quint64 lanci, const Seme* seme, SorgenteCasuale* sorgente,
               OpzioniEsecuzione opzioni, AlTermine alTermine);
    void lavora();
    void nonAvviati(int fili, std::string dettaglio);
    void guasta(Guasto guasto, std::string dettaglio);
    // `quanti` workers will not run any more; the last one out ends the run.
    void ritira(int quanti);
    // Throws [inizio, fine) of the run from sorgente; false when cancelled on the way.
    bool lanciaPezzo(SorgenteCasuale& sorgente, quint64 inizio, quint64 fine, PezzoFinito& pezzo);
    void pubblica(const ConteggiCoppie& conteggi, ConteggiCoppie& pubblicati);
    void consegna(quint64 indice, PezzoFinito pezzo);

    const quint64 lanci_;
    const Seme seme_;
    SorgenteCasuale* const sorgente_;  // null for the production source
    const quint64 pezzi_;
    const std::vector<quint64> punti_;
    AlTermine alTermine_;

    std::atomic<bool> annullata_{false};
    std::atomic<quint64> prossimoPezzo_{0};
    std::atomic<quint64> fatti_{0};
    std::atomic<int> attivi_{0};
    std::atomic<bool> finita_{false};

    mutable std::mutex mutex_;
    mutable std::condition_variable fine_;
    ConteggiCoppie correnti_{};  // everything published, across all pieces
    quint64 frontiera_ = 0;      // pieces before it are all in prefisso_
    ConteggiCoppie prefisso_{};
    std::map<quint64, PezzoFinito> inAttesa_;
    std::vector<PuntoDiControllo> raggiunti_;
    std::vector<std::pair<int, int>> tracciati_;
    Guasto guasto_ = Guasto::Nessuno;  // the first one only
    std::string dettaglioGuasto_;

    std::vector<std::thread> fili_;  // last: the workers start once everything above exists
};

}  // namespace engine
