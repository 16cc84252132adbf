// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "shell/host/screenhost.h"
#include "shell/toolkit/drawingsurface.h"
#include "shell/toolkit/screenbuilder.h"
#include "shell/toolkit/screenwindow.h"
#include "simulation/engine/sorgentecasuale.h"
#include "simulation/form1.h"

// The simulation screen as the tests open it: the real Form1, its dice from the running test.
namespace schermo {

using namespace simulation;

using Lanci = QList<std::pair<int, int>>;
using FabbricaSorgente = std::function<std::unique_ptr<SorgenteCasuale>()>;

// The source the next Form1 instance is made with; scripted throws, repeated from the first.
void usaSorgente(FabbricaSorgente fabbrica);
void usaLanci(const Lanci& lanci);

// Shows Form1 (making its instance if need be) and waits until it is active.
simulation::Form1& apri();
toolkit::ScreenWindow* finestra();

template <class T = QWidget>
T* controllo(const QString& nome) {
    return finestra()->findChild<T*>(nome);
}
inline QLineEdit* casella(const QString& nome) {
    return controllo<QLineEdit>(nome);
}
inline toolkit::DrawingSurface* picture1() {
    return controllo<toolkit::DrawingSurface>("Picture1");
}

void premi(const char* pulsante);
// Types into n as a pupil would, after emptying it.
void scriviN(const QString& testo);
// Presses "VISUALIZZA I RISULTATI" with n as given.
void esegui(const QString& testo);

QString nomeConteggio(int riga);
QString nomeFrequenza(int riga);
// The 24 result boxes in the order the engine fills them.
QStringList risultati();
qint64 sommaConteggi();

// Every window the test opened has gone again.
class Pulizia {
  public:
    void prima();
    void dopo();

  private:
    QWidgetList prima_;
};

using SuiteFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<SuiteFactory>& suite();

template <class Suite>
struct Registra {
    Registra() {
        suite().push_back([] { return std::make_unique<Suite>(); });
    }
};

}  // namespace schermo
