// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "shell/host/screen.h"
#include "simulation/engine/statosimulazione.h"

class QLineEdit;

namespace toolkit {
class DrawingSurface;
}

namespace simulation {

// "Simulazione": the pupil types n, throws two dice n times and reads the frequencies.
class Form1 : public host::Screen {
  public:
    // Without a source, the production generator seeded from the time of day.
    explicit Form1(std::unique_ptr<SorgenteCasuale> sorgente = nullptr,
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
        QLineEdit* n = nullptr;
        toolkit::DrawingSurface* picture1 = nullptr;
        std::array<QLineEdit*, 11> text1{};
        std::array<QLineEdit*, 11> text2{};
        QLineEdit* text3 = nullptr;
        QLineEdit* text4 = nullptr;
    };

    QLineEdit* casella(PostoTesto posto) const;
    void scriviTesto(PostoTesto posto, const QString& testo);
    void svuotaRisultati();
    void rifiuta(MotivoRifiuto motivo);
    void restituisciN();

    std::unique_ptr<StatoSimulazione> stato_;
    QPointer<toolkit::ScreenWindow> finestra_;
    Controlli controlli_;
};

}  // namespace simulation
