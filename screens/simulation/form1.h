// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/statosimulazione.h"
#include "host/screenhost.h"
#include "screens/common/run/corsa.h"

namespace toolkit {
class DrawingSurface;
class ProgressPanel;
class TextBox;
}  // namespace toolkit

namespace simulation {

// "Simulazione": the pupil types n, throws two dice n times and reads the frequencies. A run of
// more than 84 throws goes on in workers while every window answers, this one included: its
// progress, the time left and "FERMA" in the throws box, the result boxes and "Grafico" filling
// in as it goes. "FERMA" or Esc stops it and keeps the throws made; "SCEGLI ANCORA", "TORNA" and
// closing the window throw it away.
class Form1 : public host::Screen {
  public:
    // Without a source, the production generator seeded from the time of day.
    explicit Form1(host::ScreenHost& host,
                   std::unique_ptr<engine::SorgenteCasuale> sorgente = nullptr,
                   std::unique_ptr<engine::Orologio> orologio = nullptr);
    // With a state of the caller's, such as one with fixed seeds.
    Form1(host::ScreenHost& host, std::unique_ptr<engine::StatoSimulazione> stato);
    ~Form1() override;

    toolkit::ScreenWindow* build() override;

    const engine::StatoSimulazione& stato() const { return *stato_; }
    // A run has started and has not ended yet.
    bool inCorso() const { return corsa_.inCorso(); }
    // What "Grafico" shows, or would show if it were open.
    const engine::RisultatiLanci& risultati() const { return corsa_.risultati(); }

    // The buttons: "VISUALIZZA I RISULTATI", "SCEGLI ANCORA IL NUMERO DI LANCI", "TORNA",
    // "GRAFICO".
    void visualizzaRisultati();
    void scegliAncora();
    void torna();
    void grafico();

    // A count in its box: every digit, grouped from seven on, where they fit at 12 pixels or more
    // (or at the designed size, if smaller), and otherwise three digits and a word; the column
    // of counts shows one of the two forms in every box.
    static void mostraConteggio(toolkit::TextBox* box, quint64 volte);

    // Prints throw k in Picture1, twelve to a column.
    void tracciaLancio(int k, int primo, int secondo);

  private:
    struct Controlli {
        toolkit::TextBox* n = nullptr;
        toolkit::DrawingSurface* picture1 = nullptr;
        std::array<toolkit::TextBox*, 11> text1{};
        std::array<toolkit::TextBox*, 11> text2{};
        toolkit::TextBox* text3 = nullptr;
        toolkit::TextBox* text4 = nullptr;
    };

    toolkit::TextBox* casella(engine::PostoTesto posto) const;
    void mostra(engine::PostoTesto posto, const QString& testo);
    // The boxes of the rows, the mean and the deviation.
    std::vector<toolkit::TextBox*> caselleRisultati() const;
    void mostraConteggi(const engine::IstogrammaSomme& somme);
    void svuotaRisultati();
    void aggiornaGrafico();

    // What the run tells this screen.
    void iniziata(quint64 lanci);
    void avanza(const run::Progresso& progresso);
    void mostraRisultati(const engine::RisultatiLanci& risultati);
    void conclusa(const engine::Esecuzione& esecuzione);

    std::unique_ptr<engine::StatoSimulazione> stato_;
    QPointer<toolkit::ScreenWindow> finestra_;
    Controlli controlli_;
    std::unique_ptr<toolkit::ProgressPanel> pannello_;
    // What the count boxes show, for the sentences a screen reader hears of them.
    std::optional<engine::IstogrammaSomme> conteggiMostrati_;
    std::function<void()> descriviRisultati_;
    // Last: it goes first, its workers joined while everything they report to is still there.
    run::Corsa corsa_;
};

}  // namespace simulation
