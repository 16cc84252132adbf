// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>

#include "tests/save_print/corsa.h"

// A file for the spreadsheet as LibreOffice Calc reads it, set to Italian.
namespace calc {

struct Cella {
    QString tipo;    // "float", "string", "date", "time", or empty
    QString valore;  // office:value, office:date-value or office:time-value
    QString testo;   // what the cell shows
    int paragrafi = 0;
};
using Foglio = QList<QList<Cella>>;

// The cells of a flat OpenDocument spreadsheet's first table, without the empty ones at the end
// of each row.
inline Foglio celle(const QByteArray& fods) {
    Foglio foglio;
    QXmlStreamReader xml(fods);
    Cella* cella = nullptr;
    int volte = 1;  // how many cells the one being read stands for
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.qualifiedName() == u"table:table-row") {
                foglio.append(QList<Cella>());
            } else if (xml.qualifiedName() == u"table:table-cell") {
                volte =
                    std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                Cella nuova{a.value(QLatin1String("office:value-type")).toString(), {}, {}, 0};
                for (const char* nome :
                     {"office:value", "office:date-value", "office:time-value"}) {
                    if (a.hasAttribute(QLatin1String(nome))) {
                        nuova.valore = a.value(QLatin1String(nome)).toString();
                    }
                }
                for (int i = 0; i < volte; ++i) {
                    foglio.last().append(nuova);
                }
                cella = &foglio.last().last();
            } else if (xml.qualifiedName() == u"text:p" && cella) {
                // A line end inside a field splits the cell's text into paragraphs.
                if (cella->paragrafi++ > 0) {
                    cella->testo += u'\n';
                }
            } else if (xml.qualifiedName() == u"text:s" && cella) {
                cella->testo +=
                    QString(std::max(1, a.value(QLatin1String("text:c")).toInt()), u' ');
            }
        } else if (xml.isCharacters() && cella && !xml.isWhitespace()) {
            cella->testo += xml.text();
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") {
            // Equal cells side by side are written once: each of them has its text.
            for (int i = 2; i <= volte && cella; ++i) {
                foglio.last()[foglio.last().size() - i] = *cella;
            }
            cella = nullptr;
        } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table") {
            break;
        }
    }
    for (QList<Cella>& riga : foglio) {
        while (!riga.isEmpty() && riga.last().tipo.isEmpty() && riga.last().testo.isEmpty()) {
            riga.removeLast();
        }
    }
    while (!foglio.isEmpty() && foglio.last().isEmpty()) {
        foglio.removeLast();
    }
    return foglio;
}

// The CSV at `percorso` opened by Calc with the Italian import options (semicolons, double quotes,
// UTF-8, from line 1, Italian numbers and dates, quoted fields read like any other, dates and
// times recognised) and written back as a flat spreadsheet beside it; its cells.
inline Foglio leggiConCalc(const QString& percorso) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        qWarning("LibreOffice (libreoffice-calc-nogui) is not installed");
        return {};
    }
    const QFileInfo csv(percorso);
    const QDir dir = csv.absoluteDir();
    const QString filtro =
        QStringLiteral("Text - txt - csv (StarCalc):59,34,76,1,,1040,false,true");
    // A profile of its own, so that suites run side by side.
    corsa::esegui(soffice,
                  {QStringLiteral("-env:UserInstallation=") +
                       QUrl::fromLocalFile(dir.filePath(QStringLiteral("profilo-calc"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--infilter=") + filtro,
                   QStringLiteral("--convert-to"), QStringLiteral("fods"),
                   QStringLiteral("--outdir"), dir.path(), csv.absoluteFilePath()});
    QFile fods(dir.filePath(csv.completeBaseName() + QStringLiteral(".fods")));
    if (!fods.open(QIODevice::ReadOnly)) {
        qWarning("Calc wrote no spreadsheet");
        return {};
    }
    return celle(fods.readAll());
}

inline double numeroItaliano(const QString& testo) {
    bool ok = false;
    const double v = QLocale(QLocale::Italian, QLocale::Italy).toDouble(testo, &ok);
    if (!ok) {
        qWarning("not an Italian number: %s", qUtf8Printable(testo));
    }
    return v;
}

}  // namespace calc
