// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulation/dialogoavanzamento.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

namespace simulation {
namespace {

constexpr int kPassi = 1000;

}  // namespace

DialogoAvanzamento::DialogoAvanzamento(QWidget* schermo) : schermo_(schermo) {
    tempo_.start();
}

// Hidden before it goes, so that the screen beneath becomes the active window again.
DialogoAvanzamento::~DialogoAvanzamento() {
    if (dialogo_) {
        dialogo_->hide();
        delete dialogo_.data();
    }
}

bool DialogoAvanzamento::operator()(quint64 fatti, quint64 totale) {
    if (!schermo_) {
        return false;
    }
    if (!dialogo_) {
        if (tempo_.elapsed() < kAttesaMs) {
            return true;
        }
        mostra();
    }
    if (const int passo = int(double(fatti) / double(totale) * kPassi);
        passi_.admit(passo, tempo_.elapsed())) {
        dialogo_->setValue(passo);
    }
    QCoreApplication::processEvents();
    // The screen may have gone while events ran; its dialog went with it.
    return schermo_ && dialogo_ && !dialogo_->wasCanceled();
}

void DialogoAvanzamento::mostra() {
    auto* dialogo = new QProgressDialog(schermo_);
    dialogo->setObjectName(QStringLiteral("avanzamento"));
    dialogo->setWindowTitle(QStringLiteral("Simulazione"));
    dialogo->setLabelText(QStringLiteral("Simulazione in corso…"));
    // The dialog's own button, which Esc presses too; a button of ours would lose that.
    dialogo->setCancelButtonText(QStringLiteral("Annulla"));
    dialogo->findChild<QPushButton*>()->setObjectName(QStringLiteral("Annulla"));
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setAutoReset(false);
    dialogo->setAutoClose(false);
    dialogo->setMinimumDuration(0);
    dialogo->setRange(0, kPassi);
    dialogo->show();
    dialogo_ = dialogo;
}

}  // namespace simulation
