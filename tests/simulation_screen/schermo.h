// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QList>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "engine/risultatilanci.h"
#include "engine/sorgentecasuale.h"
#include "screens/simulation/form1.h"
#include "tests/support/screens.h"
#include "tests/support/timefactor.h"
#include "toolkit/widgets/drawingsurface.h"
#include "toolkit/widgets/screenwindow.h"

// The simulation screen as the tests open it: the real Form1, its dice from the running test
// (the production source when the test gives none), on a host that holds every other screen. A
// suite derives from it beside QObject.
namespace schermo {

using namespace engine;
using namespace simulation;

using Lanci = QList<std::pair<int, int>>;
using FabbricaSorgente = std::function<std::unique_ptr<SorgenteCasuale>()>;

// The counts of the sums 2..12 (the sum s at s - 2) after the first k throws of `lanci`, repeated
// from the first after the last.
engine::ConteggiCoppie contaLanci(const Lanci& lanci, quint64 k);

class Banco {
  public:
    // The host of the running test: call from init() and cleanup().
    void prepara();
    void smonta();
    // As if the program had started again, with new instances.
    void ricomincia();

    host::ScreenHost& host() const { return *host_; }

    // The source the next Form1 instance is made with; scripted throws, repeated from the first.
    void usaSorgente(FabbricaSorgente fabbrica);
    void usaLanci(const Lanci& lanci);
    // The same throws, each value after a little arithmetic, so that a run of tens of millions
    // lasts seconds.
    void usaLanciLenti(const Lanci& lanci);
    // The production source, seeded from the time of day.
    void usaSorgenteVera();

    // Shows Form1 (making its instance if need be) and waits until it is active.
    simulation::Form1& apri();
    toolkit::ScreenWindow* finestra() const;

    template <class T = QWidget>
    T* controllo(const QString& nome) const {
        return finestra()->findChild<T*>(nome);
    }
    QLineEdit* casella(const QString& nome) const { return controllo<QLineEdit>(nome); }
    toolkit::DrawingSurface* picture1() const {
        return controllo<toolkit::DrawingSurface>("Picture1");
    }

    void premi(const char* pulsante) const;
    // Through its window, as the window system delivers a click: a modal dialog can stop it.
    static void premiAttraverso(QWidget* pulsante);
    // Types into n as a pupil would, after emptying it.
    void scriviN(const QString& testo) const;
    // Presses "VISUALIZZA I RISULTATI" with n as given.
    void esegui(const QString& testo) const;
    // Until the run that goes on, if any, has ended; a run of more than 84 throws ends after the
    // press, in the event loop.
    void attendiFine(int millisecondi = 120'000) const;
    simulation::Form1* form() const;

    static QString nomeConteggio(int riga);
    static QString nomeFrequenza(int riga);
    // The 24 result boxes in the order the engine fills them.
    QStringList risultati() const;
    qint64 sommaConteggi() const;

  private:
    support::TestHost host_;
    FabbricaSorgente fabbrica_;
};

}  // namespace schermo
