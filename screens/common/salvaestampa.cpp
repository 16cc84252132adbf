// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/common/salvaestampa.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include "screens/common/salvataggio.h"
#include "toolkit/accessibility/announcer.h"
#include "toolkit/widgets/filedialogs.h"
#include "toolkit/widgets/laterwindow.h"
#include "toolkit/widgets/message.h"
#include "toolkit/widgets/screenwindow.h"

namespace common {
namespace {

// Saves and prints what a screen supplies as the functions of a Contenuti. salvaContenuti asks for
// a name and a kind and hands them to scriviContenuti, which makes the bytes and passes them to
// scrivi; riferisci then tells the outcome. The table and the page go through these steps on the
// calling thread, while the picture is encoded and written on a pool thread and its outcome is
// posted back. stampaContenuti leaves the page to the print dialog and uses scrivi only when the
// printout goes to a file.
struct Tipo {
    TipoFile tipo;
    const char* filtro;
    const char* suffisso;
};

// The order here is the order of the dialog's entries. The picture has no filter of its own: its
// text comes from Contenuti::filtroImmagine.
constexpr std::array kTipi{
    Tipo{TipoFile::Csv, "Foglio di calcolo, campi separati da punto e virgola (*.csv)", "csv"},
    Tipo{TipoFile::Png, nullptr, "png"},
    Tipo{TipoFile::Pdf, "Pagina da stampare, PDF (*.pdf)", "pdf"},
};

QByteArray png(const QImage& immagine) {
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    // A null image or a failed encoding gives empty bytes, which scrivi reports as a failure.
    return !immagine.isNull() && immagine.save(&buffer, "PNG") ? byte : QByteArray();
}

// The outcome of a save, on the window's thread, told over `finestra` (none: logged only).
void riferisci(toolkit::ScreenWindow* finestra, const QString& percorso,
               const EsitoSalvataggio& esito, const std::function<void(bool)>& fatto) {
    if (!esito.riuscito()) {
        qWarning("Not saved: %s: %s", qUtf8Printable(percorso), qUtf8Printable(esito.dettaglio));
        if (finestra) {
            toolkit::showWarning(finestra,
                                 {QStringLiteral("salvataggio"), QStringLiteral("Salva"),
                                  messaggioSalvataggio(esito.guasto, percorso)},
                                 [] {});
        }
    } else if (finestra) {
        toolkit::announce(finestra,
                          QStringLiteral("Salvato il file %1").arg(QFileInfo(percorso).fileName()));
    }
    // Called on success and on failure alike, and also when there is no window left to tell.
    if (fatto) {
        fatto(esito.riuscito());
    }
}

EsitoSalvataggio scrivi(const QString& percorso, const QByteArray& contenuto) {
    // Empty content means that making it failed; stopping here keeps an existing file from being
    // replaced by an empty one.
    return contenuto.isEmpty()
               ? EsitoSalvataggio{GuastoSalvataggio::Altro, QStringLiteral("nothing to write")}
               : salvaFile(percorso, contenuto);
}

}  // namespace

void scriviContenuti(toolkit::ScreenWindow* finestra, const QString& percorso, TipoFile tipo,
                     const Contenuti& cosa, std::function<void(bool)> fatto) {
    switch (tipo) {
        case TipoFile::Csv:
            riferisci(finestra, percorso, scrivi(percorso, cosa.csv()), fatto);
            return;
        case TipoFile::Pdf:
            riferisci(finestra, percorso, scrivi(percorso, cosa.pdf()), fatto);
            return;
        case TipoFile::Png:
            break;
    }
    // Compressing the picture takes longer than a window may wait.
    const QImage immagine = cosa.immagine ? cosa.immagine() : QImage();
    // Its window may close meanwhile: the screen that stays says how it went.
    const toolkit::LaterWindow dove(finestra);
    // Captures only copies, because `cosa` is the caller's and may be gone when the worker runs.
    // The finished QImage is all the worker needs of it.
    QThreadPool::globalInstance()->start([immagine, percorso, dove, fatto = std::move(fatto)] {
        const EsitoSalvataggio esito = scrivi(percorso, png(immagine));
        // Widgets belong to the application's thread, so the outcome is queued to the application
        // object, which lives there. dove.now() is asked inside the queued call, to get the window
        // as it stands at that moment and not when the save began.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [esito, percorso, dove, fatto] { riferisci(dove.now(), percorso, esito, fatto); },
            Qt::QueuedConnection);
    });
}

void salvaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa) {
    toolkit::SaveRequest richiesta{
        QStringLiteral("salva"), QStringLiteral("Salva i risultati"), nome, {}};
    // Runs parallel to richiesta.kinds, because the dialog answers with an index into the entries
    // offered. Without a picture these are Csv and Pdf, so index 1 means Pdf, although 1 is Png in
    // the enum. An entry added to one list must be added to the other.
    std::vector<TipoFile> tipi;
    for (const Tipo& t : kTipi) {
        if (t.tipo != TipoFile::Png) {
            richiesta.kinds.push_back(
                {QString::fromUtf8(t.filtro), QString::fromLatin1(t.suffisso)});
            tipi.push_back(t.tipo);
        } else if (cosa.immagine) {
            richiesta.kinds.push_back({cosa.filtroImmagine, QString::fromLatin1(t.suffisso)});
            tipi.push_back(t.tipo);
        }
    }
    // `cosa` and `tipi` are copied into the callback, so it does not depend on this function's
    // locals or on the caller's object.
    toolkit::askFileToSave(
        finestra, richiesta, [finestra, cosa, tipi](const QString& percorso, int tipo) {
            scriviContenuti(finestra, percorso, tipi.at(std::size_t(tipo)), cosa);
        });
}

void stampaContenuti(toolkit::ScreenWindow* finestra, const QString& nome, const Contenuti& cosa) {
    toolkit::askToPrint(
        finestra, {QStringLiteral("stampa"), QStringLiteral("Stampa i risultati"), nome},
        cosa.pagina,
        {.printed =
             [finestra] {
                 toolkit::announce(finestra, QStringLiteral("Pagina mandata alla stampa"));
             },
         .failed =
             [finestra] {
                 toolkit::showWarning(
                     finestra,
                     {QStringLiteral("stampa"), QStringLiteral("Stampa"),
                      QStringLiteral("La pagina non è stata stampata: la stampante non ha "
                                     "risposto. Controlla che sia accesa e collegata, poi "
                                     "riprova.")},
                     [] {});
             },
         // A file printed to is kept as every saved file is; as where no printer is installed,
         // the class is told where the page went.
         .toFile =
             [finestra](const QString& percorso, const QByteArray& pdf) {
                 // The PDF arrives already made, so it is only written, with the same refusal of
                 // empty content as a save.
                 const EsitoSalvataggio esito = scrivi(percorso, pdf);
                 if (!esito.riuscito()) {
                     // The failure is logged and explained as for a save; the empty function means
                     // that nobody waits for the result.
                     riferisci(finestra, percorso, esito, {});
                     return;
                 }
                 toolkit::showNotice(
                     finestra,
                     {QStringLiteral("stampatoSuFile"), QStringLiteral("Stampa"),
                      QStringLiteral("La pagina è stata salvata nel file «%1».")
                          .arg(QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()))},
                     [] {});
             }});
}

}  // namespace common
