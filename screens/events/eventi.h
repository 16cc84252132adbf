// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/esecuzione.h"
#include "engine/risultatilanci.h"
#include "engine/semi.h"
#include "engine/sorgentecasuale.h"
#include "host/screenhost.h"
#include "screens/common/run/corsa.h"
#include "screens/dice/dieface.h"
#include "screens/events/evento.h"
#include "screens/events/salvaeventi.h"
#include "screens/events/sceltaeventi.h"
#include "screens/events/testieventi.h"
#include "toolkit/layout/design.h"

namespace toolkit {
class ChoiceBackdrop;
class Label;
class PictureGroup;
}  // namespace toolkit

namespace events {

// "Eventi": the pupil chooses an event on the table of the 36 cases, by hand or ready-made, reads
// its probability, its contrary's, and with a second event those of "A e B" and "A o B"; then
// throws the dice a throw at a time to see the events happen, or n times on the engine to set
// their frequencies beside their probabilities.
class Eventi : public host::Screen {
  public:
    // The pace of "LANCIA 10 VOLTE", a class's reading pace.
    static constexpr int kPassoDieciMs = 500;
    static constexpr int kLanciDieci = 10;

    // Without a source, the production generator with a seed of its own, and runs on every core;
    // with one, the throws and the runs take its values in order.
    explicit Eventi(host::ScreenHost& host,
                    std::unique_ptr<engine::SorgenteCasuale> sorgente = nullptr,
                    int passoDieciMs = kPassoDieciMs);
    ~Eventi() override;

    toolkit::ScreenWindow* build() override;

    const SceltaEventi& scelta() const { return scelta_; }
    const Evento& evento(Quale quale) const { return scelta_.evento(quale); }
    Quale attivo() const { return scelta_.attivo(); }
    quint64 lanci() const { return scelta_.lanci(); }
    quint64 volte(Quale quale) const { return scelta_.volte(quale); }
    std::optional<dice::DicePair> ultimoLancio() const { return scelta_.ultimo(); }
    // "LANCIA 10 VOLTE" is still throwing.
    bool inCorso() const { return rimasti_ > 0; }
    // A run started by "SIMULA" has not ended yet.
    bool inSimulazione() const { return corsa_.inCorso(); }
    // The counts of the last run, or of the running one as last looked at, and its throws.
    const engine::ConteggiCoppie& conteggiSimulati() const { return corsa_.risultati().conteggi; }
    quint64 lanciSimulati() const { return corsa_.risultati().lanciFatti; }
    const engine::RisultatiLanci& risultatiSimulati() const { return corsa_.risultati(); }
    // What the screen shows now, as "SALVA" and "STAMPA" keep it.
    ResocontoEventi resoconto() const;

    // The buttons.
    void scegliA();
    void scegliB();
    void pronto(const EventoPronto& pronto);
    void contrario();
    void cancella();
    void lancia();
    void lanciaDieci();
    void simula();
    void fermaSimulazione();
    void salva();
    void stampa();
    // The chart of the run's frequencies, which follows it while it goes on.
    void grafico();
    void torna();
    // Esc: the ten throws stop, and a run stops keeping the throws it made.
    void ferma();
    // A pair of the table pressed: chosen for the event being chosen, or no longer.
    void cambia(int primo, int secondo);

  private:
    void ricomincia();
    void cambiato();
    void mostraScelta();
    void mostraTabella();
    void mostraBlocco(Quale quale);
    void mostraInsieme();
    void mostraLanci();
    void mostraLanciato();
    // "Il conteggio dei lanci ricomincia da zero.", after `prima`, when a change cleared the
    // throws counted so far; nothing otherwise.
    QString avvisoAzzerati(const QString& prima) const;
    void annunciaCambiamento(const QString& frase);
    void unLancio();
    std::span<const dice::DicePair> ultimiLanci(int quanti) const;
    // "Lancio 3: somma 7", and what a voice says of it.
    Testo testoLancio() const;
    void annunciaConteggi(const QString& prima);
    void mostraFrequenze();
    void fermaDieci();
    // What the run tells this screen.
    void simulazioneIniziata(quint64 lanci);
    void mostraSimulazione(const engine::RisultatiLanci& risultati);
    void simulazioneConclusa(const engine::Esecuzione& esecuzione);
    void scriviAvanzamento(const QString& testo);
    void aggiornaGrafico();
    void scrivi(toolkit::ControlName nome, const QString& mostrato, const QString& parlato);
    void annuncia(const QString& testo);

    std::unique_ptr<engine::SorgenteCasuale> sorgente_;
    int passoDieciMs_;

    SceltaEventi scelta_;
    int rimasti_ = 0;

    QPointer<toolkit::ScreenWindow> finestra_;
    std::array<toolkit::ChoiceBackdrop*, kCasi> sfondi_{};
    std::array<toolkit::PictureGroup*, kCasi> coppie_{};
    toolkit::PictureGroup* lanciati_ = nullptr;

    // Production runs take their seeds from here; none with an injected source.
    std::unique_ptr<engine::Seminatore> seminatore_;
    // How the last run went, as the screen says it: "Simulazione terminata: 3.600 lanci".
    QString esitoSimulazione_;
    run::Progresso progresso_;  // of the running one, as last looked at

    // The timer of the ten throws; it goes with the instance, and stops with the window.
    QObject ricevitore_;
    QTimer dieci_;
    // Last: it goes first, its workers joined while the source they may use is still there.
    run::Corsa corsa_;
};

}  // namespace events
