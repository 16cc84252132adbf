// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "toolkit/layout/design.h"
#include "toolkit/widgets/screenwindow.h"
#include "toolkit/widgets/sentencetable.h"

namespace toolkit {
class FrequencyChart;
}  // namespace toolkit

namespace common {

// The window of a chart of frequencies, as every screen that opens one has it: the chart at its
// designed place, stretched with the window; an outcome newly chosen by a key or a click, told
// once the chart has handled it; the chart's whole description, told when Enter asks for it; and
// the chart as rows a screen reader reads one Tab stop after
// it, a row a bar and a row a checkpoint, drawing nothing; a button that switches its lower plot
// between the frequency and the gap. The screen that owns it says what the outcomes are and what
// each row says.
class FinestraGrafico {
  public:
    struct Progetto {
        const toolkit::ScreenDesign& schermo;
        const toolkit::FrequencyChartDesign& grafico;
        // The chart's, which the design alone makes: it grows with the window.
        toolkit::ControlName nomeGrafico;
        std::span<const toolkit::ControlName> ordineFuoco;
        // The button that switches the lower plot between the frequency and the gap.
        toolkit::ControlName scarto;
    };
    struct Risposte {
        // An outcome other than the one told last has been chosen.
        std::function<void()> scelta;
        // The chart has put itself on the clipboard after Ctrl + C; empty where nothing follows.
        std::function<void()> copiato;
    };

    // A new window above `sopra`, when there is one, and gone with it; the tables of the window
    // before are forgotten.
    toolkit::ScreenWindow* costruisci(const Progetto& progetto, toolkit::ScreenWindow* sopra,
                                      Risposte risposte);

    // Esc in the window first asks the screen that owns it, which returns true when it has taken
    // the key, such as to stop a run that goes on; otherwise Esc closes the window. Kept for the
    // windows built later.
    void affidaEsc(std::function<bool()> esc) { esc_ = std::move(esc); }

    toolkit::ScreenWindow* finestra() const { return finestra_; }
    // nullptr where the chart could not be drawn, and once its window is gone with it.
    toolkit::FrequencyChart* grafico() const { return finestra_ ? grafico_ : nullptr; }
    bool aperta() const { return finestra_ && grafico_; }

    // The lower plot shows the gap, or the frequency again; the choice holds for the windows built
    // later, and the switch's caption says what a press shows next.
    void mostraScarto(bool scarto);
    bool scarto() const { return scarto_; }

    // The chart on the clipboard, if the window is open: true when it went there.
    bool copia();
    void chiudi();

    // The rows of the table: the bars, as many each time, then the checkpoints. When the number
    // of checkpoints changes, the focus in the table goes on at the same row of the next one.
    void mostraRighe(const std::vector<QString>& barre, const std::vector<QString>& tappe);

  private:
    void diciScelta(int* detta);
    void diciTutto();
    void esc();
    void aggiornaInterruttore();
    toolkit::SentenceTable* tabellaPer(int barre, std::size_t tappe);

    toolkit::TwipsRect posto_;
    std::optional<toolkit::ControlName> interruttore_;
    bool scarto_ = false;
    Risposte risposte_;
    std::function<bool()> esc_;
    QPointer<toolkit::ScreenWindow> finestra_;
    toolkit::FrequencyChart* grafico_ = nullptr;
    // One table for each number of checkpoints met so far in the window's life: a window's
    // controls stay as long as it does. One is shown.
    std::map<std::size_t, QPointer<toolkit::SentenceTable>> tabelle_;
    QPointer<toolkit::SentenceTable> tabella_;
};

}  // namespace common
