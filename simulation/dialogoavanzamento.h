// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QtGlobal>

#include "shell/toolkit/progressthrottle.h"

class QProgressDialog;
class QWidget;

namespace simulation {

// Watches a run through the engine's progress callback. Once the run has lasted half a second it
// shows "Simulazione in corso…" over the screen, modal to the whole program, and from then on keeps
// every window painted while the throws go on; "Annulla" stops the run.
class DialogoAvanzamento {
  public:
    static constexpr qint64 kAttesaMs = 500;

    explicit DialogoAvanzamento(QWidget* schermo);
    ~DialogoAvanzamento();

    DialogoAvanzamento(const DialogoAvanzamento&) = delete;
    DialogoAvanzamento& operator=(const DialogoAvanzamento&) = delete;

    // Whether the run goes on.
    bool operator()(quint64 fatti, quint64 totale);

  private:
    void mostra();

    QPointer<QWidget> schermo_;
    QPointer<QProgressDialog> dialogo_;
    QElapsedTimer tempo_;
    toolkit::ProgressThrottle passi_{0, 1000};
};

}  // namespace simulation
