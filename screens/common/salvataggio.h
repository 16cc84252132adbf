// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// What a screen keeps outside the program: tables for a spreadsheet, and any file written whole
// or not at all.
namespace common {

// A field of a line for a spreadsheet: as it is, or between double quotes (its own quotes
// doubled) when it holds a separator, a quote or a line end.
QString campoCsv(const QString& testo);
// Fields separated by semicolons, as a spreadsheet set to Italian reads them.
QString rigaCsv(const QStringList& campi);
// Lines ended by CR LF, in UTF-8 after a byte-order mark, which tells a spreadsheet the encoding.
QByteArray testoCsv(const std::vector<QStringList>& righe);

// Why a file was not written.
enum class GuastoSalvataggio {
    Nessuno,
    CartellaAlPosto,   // the name is that of a folder
    CartellaMancante,  // the folder it goes in is not there
    CartellaProtetta,  // no file can be made in that folder
    FileProtetto,      // the file is there and may not be changed
    DiscoPieno,
    Altro
};

struct EsitoSalvataggio {
    GuastoSalvataggio guasto = GuastoSalvataggio::Nessuno;
    QString dettaglio;  // the system's own words, for the log

    bool riuscito() const { return guasto == GuastoSalvataggio::Nessuno; }
};

// Writes `contenuto` to a temporary file beside `percorso` and renames it over that name once
// complete: an existing file is replaced whole or left as it was, and a failure leaves nothing.
EsitoSalvataggio salvaFile(const QString& percorso, const QByteArray& contenuto);

// What the user is told when it failed, naming the file.
QString messaggioSalvataggio(GuastoSalvataggio guasto, const QString& percorso);

}  // namespace common
