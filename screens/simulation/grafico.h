// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>

#include "host/screen.h"
#include "screens/simulation/datigrafico.h"

namespace toolkit {
class FrequencyChart;
}

namespace simulation {

// "Grafico": the relative frequencies of the sums over their probabilities, and the frequency of
// one sum closing in on its probability as the throws grow. The simulation screen feeds it.
class Grafico : public host::Screen {
  public:
    explicit Grafico(host::ScreenHost& host) : Screen(host) {}

    toolkit::ScreenWindow* build() override;

    // The latest counts; kept while the window is closed, drawn when it opens again.
    void aggiorna(const DatiGrafico& dati);
    // No throw yet: the probabilities alone.
    void svuota();
    const DatiGrafico& dati() const { return dati_; }

    // The buttons "COPIA" and "CHIUDI".
    void copia();
    void chiudi();

  private:
    void disegna();

    DatiGrafico dati_;
    QPointer<toolkit::ScreenWindow> finestra_;
    toolkit::FrequencyChart* grafico_ = nullptr;
};

}  // namespace simulation
