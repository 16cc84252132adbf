// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "shell/host/screenhost.h"
#include "simulation/engine/statosimulazione.h"

namespace toolkit {
class DrawingSurface;
class TextBox;
}  // namespace toolkit

namespace simulation {

// "Simulazione": the pupil types n, throws two dice n times and reads the frequencies.
class Form1 : public host::Screen {
  public:
    // Without a source, the production generator seeded from the time of day.
    explicit Form1(host::ScreenHost& host, std::unique_ptr<SorgenteCasuale> sorgente = nullptr,
                   std::unique_ptr<Orologio> orologio = nullptr);

    toolkit::ScreenWindow* build() override;

    const StatoSimulazione& stato() const { return *stato_; }

    // The buttons: "VISUALIZZA I RISULTATI", "SCEGLI ANCORA IL NUMERO DI LANCI", "TORNA".
    void visualizzaRisultati();
    void scegliAncora();
    void torna();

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

    toolkit::TextBox* casella(PostoTesto posto) const;
    void scriviTesto(PostoTesto posto, const QString& testo);
    void svuotaRisultati();
    void rifiuta(MotivoRifiuto motivo);
    void restituisciN();

    std::unique_ptr<StatoSimulazione> stato_;
    QPointer<toolkit::ScreenWindow> finestra_;
    Controlli controlli_;
};

}  // namespace simulation
