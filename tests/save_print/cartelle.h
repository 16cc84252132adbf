// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What the suites that save through a screen's dialogs share: the dialog or warning on show, the
// file written, and a folder that takes no file.
namespace cartelle {

// The visible top-level window named `nome`, such as a dialog, or nullptr.
inline QWidget* visibile(const QString& nome) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nome && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// The button shown in `dove` whose caption, without its access key, is `testo`, or nullptr.
inline QAbstractButton* pulsante(QWidget* dove, const QString& testo) {
    for (QAbstractButton* b : dove->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text().remove(u'&') == testo) {
            return b;
        }
    }
    return nullptr;
}

// The print dialog `d` set to print into the file `percorso`: its last printer is the file,
// whatever printers the machine has, and Qt calls its button "Stampa" once that is chosen. That
// button, or nullptr where the dialog lacks a part of it.
inline QAbstractButton* suFile(QWidget* d, const QString& percorso) {
    auto* stampanti = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* nome = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!stampanti || !nome) {
        return nullptr;
    }
    stampanti->setCurrentIndex(stampanti->count() - 1);
    if (!QTest::qWaitFor([nome] { return nome->isEnabled(); })) {
        return nullptr;
    }
    nome->setText(percorso);
    return pulsante(d, QStringLiteral("Stampa"));
}

inline QByteArray letto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The existing folder `cartella` made to take no file: a read-only disk mounted on it for the
// superuser, whom no permission keeps out, read-only permissions for anyone else.
inline bool proteggi(const QString& cartella) {
    if (geteuid() == 0) {
        return QProcess::execute(
                   QStringLiteral("mount"),
                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), cartella}) == 0;
    }
    return QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

// The folders given back, so that they can go.
inline void libera(const QStringList& cartelle) {
    for (const QString& p : cartelle) {
        if (geteuid() == 0) {
            QProcess::execute(QStringLiteral("umount"), {p});
        }
        QFile::setPermissions(
            p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

}  // namespace cartelle
