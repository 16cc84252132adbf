// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/esecuzione.h"

#include "engine/sorgentexoshiro.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

namespace engine {

namespace {

// Between two looks at the cancel flag: well under a millisecond of the fast loop, about one of
// an injected source's virtual calls.
constexpr quint64 kLanciTraControlliVeloci = quint64(1) << 20;
constexpr quint64 kLanciTraControlliIniettati = quint64(1) << 16;

// An injected source gets a single worker, since its values must be drawn in order. Otherwise
// there are never more workers than pieces: 10,000,000 throws make 3 pieces, so 8 cores still give
// 3 workers. With no pieces one worker still starts, and ends the run by retiring.
int quantiFili(const OpzioniEsecuzione& opzioni, bool iniettata, quint64 pezzi) {
    if (iniettata) {
        return 1;
    }
    // hardware_concurrency() may return 0 when the count is unknown; the floor of 1 keeps the
    // upper bound of the clamp from falling below its lower one.
    const int richiesti =
        opzioni.fili > 0 ? opzioni.fili : int(std::max(1u, std::thread::hardware_concurrency()));
    return int(std::clamp<quint64>(pezzi, 1, quint64(richiesti)));
}

std::thread avviaStdThread(std::function<void()> lavoro) {
    return std::thread(std::move(lavoro));
}

}  // namespace

QString messaggioGuasto(Guasto guasto) {
    switch (guasto) {
        case Guasto::Nessuno:
            break;
        case Guasto::FiliNonAvviati:
            return QStringLiteral(
                "Il calcolo non è partito: il sistema non ha concesso le risorse per eseguirlo. "
                "Chiudi qualche programma e riprova.");
        case Guasto::EccezioneNelFilo:
            return QStringLiteral(
                "Il calcolo si è interrotto per un errore interno: nessun risultato è stato "
                "scritto. Riprova.");
    }
    return {};
}

// The points come out strictly ascending, as the binary search in lanciaPezzo needs. For n = 35: 1
// to 9, then 10, 12, 15, 20, 25, 30, and 35 itself as the closing point.
std::vector<quint64> lanciDeiPuntiDiControllo(quint64 n) {
    static constexpr std::array<quint64, 10> kDecimi{10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
    std::vector<quint64> punti;
    for (quint64 k = 1; k <= std::min<quint64>(n, 9); ++k) {
        punti.push_back(k);
    }
    // The decade of 10 * decimo: 10..80, then 100..800, and so on while they stay within n.
    for (quint64 decimo = 1; decimo <= n / 10; decimo *= 10) {
        for (quint64 m : kDecimi) {
            if (m * decimo <= n) {
                punti.push_back(m * decimo);
            }
        }
    }
    // n is tested first because the list is empty for n = 0, where back() would be undefined.
    if (n > 0 && punti.back() != n) {
        punti.push_back(n);
    }
    return punti;
}

Esecuzione::Esecuzione(quint64 lanci, const Seme& seme, OpzioniEsecuzione opzioni,
                       AlTermine alTermine)
    : Esecuzione(lanci, &seme, nullptr, opzioni, std::move(alTermine)) {}

Esecuzione::Esecuzione(quint64 lanci, SorgenteCasuale& sorgente, OpzioniEsecuzione opzioni,
                       AlTermine alTermine)
    : Esecuzione(lanci, nullptr, &sorgente, opzioni, std::move(alTermine)) {}

Esecuzione::Esecuzione(quint64 lanci, const Seme* seme, SorgenteCasuale* sorgente,
                       OpzioniEsecuzione opzioni, AlTermine alTermine)
    : lanci_(lanci),
      seme_(seme ? *seme : Seme{}),
      sorgente_(sorgente),
      pezzi_((lanci + kLanciPerPezzo - 1) / kLanciPerPezzo),
      punti_(opzioni.puntiDiControllo ? lanciDeiPuntiDiControllo(lanci) : std::vector<quint64>{}),
      alTermine_(std::move(alTermine)) {
    const int fili = quantiFili(opzioni, sorgente_ != nullptr, pezzi_);
    const AvviaFilo avvia = opzioni.avviaFilo ? opzioni.avviaFilo : AvviaFilo(avviaStdThread);
    // Every worker not started yet counts as active, so the ones running cannot end the run
    // while more are to come.
    attivi_ = fili;
    // Reserved before any thread exists: the push_back below then never reallocates, so it cannot
    // throw while holding a running thread, whose destruction would end the program.
    fili_.reserve(std::size_t(fili));
    try {
        for (int i = 0; i < fili; ++i) {
            std::thread filo = avvia([this] { lavora(); });
            // A custom starter may hand back an empty thread instead of throwing; both count as a
            // refusal.
            if (!filo.joinable()) {
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            fili_.push_back(std::move(filo));
        }
    } catch (const std::exception& e) {
        nonAvviati(fili, e.what());
    } catch (...) {
        nonAvviati(fili, {});
    }
}

// The workers started stop at once, as if cancelled; none outlives the constructor.
void Esecuzione::nonAvviati(int fili, std::string dettaglio) {
    // The fault comes first because it raises the cancel flag, without which the joins would wait
    // for the started workers to throw the whole run. With 3 of 8 started, 5 are retired here and
    // the 3 retire themselves; whoever brings the count to zero runs the callback, so it has
    // already run when the constructor returns.
    guasta(Guasto::FiliNonAvviati, std::move(dettaglio));
    ritira(fili - int(fili_.size()));
    for (std::thread& filo : fili_) {
        filo.join();
    }
    // Leaves the destructor nothing to join a second time, and makes fili() report 0.
    fili_.clear();
}

Esecuzione::~Esecuzione() {
    annulla();
    for (std::thread& filo : fili_) {
        filo.join();
    }
}

void Esecuzione::annulla() {
    // Relaxed order is enough: the flag carries no data with it, and the counts are read under the
    // mutex.
    annullata_.store(true, std::memory_order_relaxed);
}

quint64 Esecuzione::fatti() const {
    return fatti_.load(std::memory_order_relaxed);
}

bool Esecuzione::finita() const {
    return finita_.load(std::memory_order_acquire);
}

bool Esecuzione::completata() const {
    if (!finita()) {
        return false;
    }
    const std::lock_guard lock(mutex_);
    // The frontier reaches pezzi_ only when each piece has been delivered whole, so an annulla()
    // that comes after the last delivery still leaves the run completed. A run of 0 throws
    // completes with 0 pieces.
    return frontiera_ == pezzi_ && guasto_ == Guasto::Nessuno;
}

bool Esecuzione::annullata() const {
    if (!annullata_.load(std::memory_order_relaxed)) {
        return false;
    }
    const std::lock_guard lock(mutex_);
    // The flag alone only says that a stop was requested. Until finita() the answer may still turn
    // from true to false, if the pieces under way get delivered after all.
    return frontiera_ < pezzi_ || guasto_ != Guasto::Nessuno;
}

Guasto Esecuzione::guasto() const {
    const std::lock_guard lock(mutex_);
    return guasto_;
}

std::string Esecuzione::dettaglioGuasto() const {
    const std::lock_guard lock(mutex_);
    return dettaglioGuasto_;
}

bool Esecuzione::attendi(std::chrono::milliseconds tempo) const {
    std::unique_lock lock(mutex_);
    return fine_.wait_for(lock, tempo, [this] { return finita(); });
}

void Esecuzione::attendiFine() const {
    std::unique_lock lock(mutex_);
    fine_.wait(lock, [this] { return finita(); });
}

bool Esecuzione::attendiFatti(quint64 lanci) const {
    std::unique_lock lock(mutex_);
    // pubblica() wakes this wait at each step. A target beyond the run's length is never reached,
    // so the wait then lasts until the run ends.
    fine_.wait(lock, [&] { return finita() || fatti_.load(std::memory_order_relaxed) >= lanci; });
    return finita();
}

PuntoDiControllo Esecuzione::istantanea() const {
    const std::lock_guard lock(mutex_);
    // Both values change together under this mutex in pubblica(), which is why the cells add up to
    // the throws reported.
    return {fatti_.load(std::memory_order_relaxed), correnti_};
}

std::vector<PuntoDiControllo> Esecuzione::puntiDiControllo() const {
    const std::lock_guard lock(mutex_);
    return raggiunti_;
}

RisultatiLanci Esecuzione::risultati() const {
    const std::lock_guard lock(mutex_);
    return {correnti_, fatti_.load(std::memory_order_relaxed), lanci_, raggiunti_};
}

ConteggiCoppie Esecuzione::conteggi() const {
    const std::lock_guard lock(mutex_);
    return prefisso_;
}

std::vector<std::pair<int, int>> Esecuzione::lanciTracciati() const {
    const std::lock_guard lock(mutex_);
    return tracciati_;
}

void Esecuzione::lavora() {
    // An exception leaving a thread's function ends the program: here it ends the run.
    try {
        while (!annullata_.load(std::memory_order_relaxed)) {
            // The atomic increment gives each index to one worker only; no order between workers
            // is needed, because consegna() sorts the pieces out.
            const quint64 indice = prossimoPezzo_.fetch_add(1, std::memory_order_relaxed);
            if (indice >= pezzi_) {
                break;
            }
            const quint64 inizio = indice * kLanciPerPezzo;
            // The last piece may be short: with 10,000,000 throws, piece 2 covers 8,388,608 to
            // 10,000,000.
            const quint64 fine = std::min(lanci_, inizio + kLanciPerPezzo);
            PezzoFinito pezzo;
            bool finito = false;
            if (sorgente_) {
                finito = lanciaPezzo(*sorgente_, inizio, fine, pezzo);
            } else {
                SorgenteXoshiro sorgente;
                sorgente.seminaPezzo(seme_, indice);
                finito = lanciaPezzo(sorgente, inizio, fine, pezzo);
            }
            // An interrupted piece is not delivered: its throws stay in correnti_, but the
            // frontier stops before it, which is how completata() tells.
            if (!finito) {
                break;
            }
            consegna(indice, std::move(pezzo));
        }
    } catch (const std::exception& e) {
        guasta(Guasto::EccezioneNelFilo, e.what());
    } catch (...) {
        guasta(Guasto::EccezioneNelFilo, {});
    }
    // Outside the try, so that every way out of the loop, exceptions included, retires this worker
    // exactly once.
    ritira(1);
}

void Esecuzione::guasta(Guasto guasto, std::string dettaglio) {
    {
        const std::lock_guard lock(mutex_);
        if (guasto_ != Guasto::Nessuno) {
            return;
        }
        guasto_ = guasto;
        dettaglioGuasto_ = dettaglio;
    }
    annullata_.store(true, std::memory_order_relaxed);
    qWarning("A run of %llu throws stopped: %s (%s)", static_cast<unsigned long long>(lanci_),
             guasto == Guasto::FiliNonAvviati ? "a worker thread could not be started"
                                              : "a worker threw",
             dettaglio.empty() ? "no description" : dettaglio.c_str());
}

void Esecuzione::ritira(int quanti) {
    // fetch_sub returns the count before the subtraction, so equality means that nobody is left
    // and only one caller enters here.
    if (quanti > 0 && attivi_.fetch_sub(quanti, std::memory_order_acq_rel) == quanti) {
        {
            // Storing under the mutex keeps a waiter from testing finita(), finding it false and
            // going to sleep just after the notification has passed.
            const std::lock_guard lock(mutex_);
            finita_.store(true, std::memory_order_release);
        }
        fine_.notify_all();
        // Called with the mutex released, so the callback can use the methods that lock it.
        if (alTermine_) {
            alTermine_();
        }
    }
}

bool Esecuzione::lanciaPezzo(SorgenteCasuale& sorgente, quint64 inizio, quint64 fine,
                             PezzoFinito& pezzo) {
    const bool tracciata = lanci_ <= kLanciTracciati;
    const quint64 traControlli = sorgente_ ? kLanciTraControlliIniettati : kLanciTraControlliVeloci;
    // The first point strictly after inizio; one equal to it belongs to the piece that ends there.
    // Piece 1 starts at 4,194,304, so its first point is 5,000,000 and its first step stops there,
    // short of the 5,242,880 the cancel interval would allow.
    auto punto = std::upper_bound(punti_.begin(), punti_.end(), inizio);
    ConteggiCoppie pubblicati{};
    for (quint64 fatti = inizio; fatti < fine;) {
        quint64 meta = std::min(fine, fatti + traControlli);
        if (punto != punti_.end()) {
            meta = std::min(meta, *punto);
        }
        if (tracciata) {
            std::vector<std::pair<int, int>> lanci;
            for (quint64 k = fatti; k < meta; ++k) {
                // Two separate statements fix the order of the draws, which the evaluation order
                // of function arguments would not.
                const int primo = facciaDado(sorgente.prossimoValore());
                const int secondo = facciaDado(sorgente.prossimoValore());
                pezzo.totale.aggiungi(primo, secondo);
                lanci.emplace_back(primo, secondo);
            }
            // A traced run fits in one piece, so a single worker appends and the throws stay in
            // order. The lock ends with this block, before pubblica() takes the same mutex.
            const std::lock_guard lock(mutex_);
            tracciati_.insert(tracciati_.end(), lanci.begin(), lanci.end());
        } else {
            sorgente.lanciaCoppie(meta - fatti, pezzo.totale);
        }
        fatti = meta;
        if (punto != punti_.end() && *punto == fatti) {
            // The position counts from the start of the run, the counts only from the start of the
            // piece; consegna() adds what came before.
            pezzo.parziali.push_back({fatti, pezzo.totale});
            ++punto;
        }
        // Published before the cancel check, so a stopped run still shows every throw it made.
        pubblica(pezzo.totale, pubblicati);
        if (annullata_.load(std::memory_order_relaxed)) {
            return false;
        }
    }
    return true;
}

void Esecuzione::pubblica(const ConteggiCoppie& conteggi, ConteggiCoppie& pubblicati) {
    quint64 nuovi = 0;
    const std::lock_guard lock(mutex_);
    for (std::size_t c = 0; c < ConteggiCoppie::kCelle; ++c) {
        // The totals grow from the start of the piece, so only the difference is added: a cell
        // going from 100 to 250 adds 150.
        correnti_.celle[c] += conteggi.celle[c] - pubblicati.celle[c];
        nuovi += conteggi.celle[c] - pubblicati.celle[c];
    }
    pubblicati = conteggi;
    fatti_.fetch_add(nuovi, std::memory_order_relaxed);
    // For a synchronous run waiting to tell its progress; a wake-up with nobody waiting is free.
    fine_.notify_all();
}

// Pieces end in any order; their checkpoints are known once every piece before them is in.
void Esecuzione::consegna(quint64 indice, PezzoFinito pezzo) {
    const std::lock_guard lock(mutex_);
    inAttesa_.emplace(indice, std::move(pezzo));
    // If piece 2 arrives before piece 1 it waits in the map; when piece 1 comes, both are folded
    // in, in order.
    while (!inAttesa_.empty() && inAttesa_.begin()->first == frontiera_) {
        const PezzoFinito& primo = inAttesa_.begin()->second;
        for (const PuntoDiControllo& parziale : primo.parziali) {
            // prefisso_ must not include this piece yet: for the point at 5,000,000, the 4,194,304
            // throws of piece 0 plus 805,696 of piece 1.
            PuntoDiControllo punto{parziale.lanci, prefisso_};
            punto.conteggi += parziale.conteggi;
            raggiunti_.push_back(punto);
        }
        prefisso_ += primo.totale;
        // Erased only after its total is added, since primo refers into the map entry.
        inAttesa_.erase(inAttesa_.begin());
        ++frontiera_;
    }
}

}  // namespace engine
