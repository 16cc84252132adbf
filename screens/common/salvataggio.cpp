// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/salvataggio.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>

namespace common {
namespace {

// Formats tables as CSV and writes files whole, giving a cause for each failure. testoCsv builds
// its lines with rigaCsv, which quotes each field through campoCsv. salvaFile first rules out a
// bad destination and then writes through a temporary file; when a step fails, perche examines the
// folder, the file and the disk to pick a GuastoSalvataggio. messaggioSalvataggio turns that value
// into the sentence the user reads.
GuastoSalvataggio perche(QFileDevice::FileError errore, const QString& percorso, qint64 byte) {
    // Asked afresh: what the system says now, not what was cached before the attempt.
    const QFileInfo file(percorso);
    const QFileInfo cartella(file.absolutePath());
    if (errore == QFileDevice::ResourceError) {
        return GuastoSalvataggio::DiscoPieno;
    }
    // Asked before the permissions: a folder that is missing is not writable either, and would be
    // reported as protected.
    if (!cartella.exists()) {
        return GuastoSalvataggio::CartellaMancante;
    }
    if (!cartella.isWritable()) {
        return GuastoSalvataggio::CartellaProtetta;
    }
    // A file that does not exist also counts as not writable, so its existence is asked first.
    if (file.exists() && !file.isWritable()) {
        return GuastoSalvataggio::FileProtetto;
    }
    // Some systems say "no space" only as a failed write.
    if (QStorageInfo(cartella.absoluteFilePath()).bytesAvailable() < byte) {
        return GuastoSalvataggio::DiscoPieno;
    }
    return GuastoSalvataggio::Altro;
}

}  // namespace

QString campoCsv(const QString& testo) {
    static const QString kSpeciali = QStringLiteral(";\"\r\n");
    if (std::none_of(testo.begin(), testo.end(), [](QChar c) { return kSpeciali.contains(c); })) {
        return testo;
    }
    QString doppie = testo;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: a;"b" becomes "a;""b""".
    doppie.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doppie + QLatin1Char('"');
}

QString rigaCsv(const QStringList& campi) {
    QStringList quotati;
    quotati.reserve(campi.size());
    for (const QString& campo : campi) {
        quotati << campoCsv(campo);
    }
    // A semicolon left outside quotes can only be a separator, since campoCsv has quoted the
    // fields that contain one.
    return quotati.join(QLatin1Char(';'));
}

QByteArray testoCsv(const std::vector<QStringList>& righe) {
    // Written once, ahead of the first line; a table without lines still gives these three bytes.
    QByteArray testo("\xEF\xBB\xBF");
    for (const QStringList& riga : righe) {
        testo += rigaCsv(riga).toUtf8();
        testo += "\r\n";
    }
    return testo;
}

EsitoSalvataggio salvaFile(const QString& percorso, const QByteArray& contenuto) {
    const QFileInfo file(percorso);
    // This cause is found only here: perche does not look for a folder under the file's own name.
    if (file.isDir()) {
        return {GuastoSalvataggio::CartellaAlPosto, QStringLiteral("a folder has that name")};
    }
    // isDir() also refuses a parent path that exists but is a file.
    if (!QFileInfo(file.absolutePath()).isDir()) {
        return {GuastoSalvataggio::CartellaMancante, QStringLiteral("no such folder")};
    }
    // Never written in place (QSaveFile's direct fallback stays off): a half-written file would
    // take the place of the old one.
    QSaveFile salva(percorso);
    // commit() can say yes when the last buffered bytes found the disk full: they are flushed,
    // and the device asked, first.
    if (salva.open(QIODevice::WriteOnly) && salva.write(contenuto) == contenuto.size() &&
        salva.flush() && salva.error() == QFileDevice::NoError && salva.commit()) {
        return {};
    }
    // The destructor takes the temporary file away.
    return {perche(salva.error(), percorso, contenuto.size()), salva.errorString()};
}

QString messaggioSalvataggio(GuastoSalvataggio guasto, const QString& percorso) {
    const QFileInfo file(percorso);
    const QString nome = file.fileName();
    const QString cartella = QDir::toNativeSeparators(file.absolutePath());
    // The name is filled in here and the folder in its own piece below, so a file name containing
    // "%1" is not taken for a placeholder.
    const QString nonSalvato = QStringLiteral("Il file «%1» non è stato salvato: ").arg(nome);
    // There is no default, so a compiler can warn when a new cause has no message.
    switch (guasto) {
        case GuastoSalvataggio::Nessuno:
            return {};
        case GuastoSalvataggio::CartellaAlPosto:
            return nonSalvato +
                   QStringLiteral("c'è già una cartella con questo nome. Scegli un altro nome.");
        case GuastoSalvataggio::CartellaMancante:
            return nonSalvato +
                   QStringLiteral("la cartella «%1» non c'è. Scegli un'altra cartella.")
                       .arg(cartella);
        case GuastoSalvataggio::CartellaProtetta:
            return nonSalvato + QStringLiteral(
                                    "nella cartella «%1» non si possono salvare file. "
                                    "Scegli un'altra cartella, per esempio Documenti.")
                                    .arg(cartella);
        case GuastoSalvataggio::FileProtetto:
            return nonSalvato + QStringLiteral(
                                    "il file che ha già questo nome è protetto e non si "
                                    "può sostituire. Scegli un altro nome.");
        case GuastoSalvataggio::DiscoPieno:
            return nonSalvato + QStringLiteral(
                                    "sul disco non c'è più spazio. Libera un po' di "
                                    "spazio o salva su un altro disco o una chiavetta.");
        case GuastoSalvataggio::Altro:
            return nonSalvato + QStringLiteral(
                                    "il sistema non ha permesso di scriverlo. Prova "
                                    "con un altro nome o in un'altra cartella.");
    }
    return {};
}

}  // namespace common
