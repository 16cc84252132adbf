// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

// The desktop's own dialogs for keeping what a screen shows: where to save a file, and where and
// how to print a page. Both are modal to their window alone and return at once; both speak the
// language Qt's translations have for the program's locale, and their text grows with the
// window's zoom.
namespace toolkit {

struct FileKind {
    QString filter;  // as the dialog lists it: "Foglio di calcolo (*.csv)"
    QString suffix;  // without the dot: "csv"
};

struct SaveRequest {
    QString objectName;
    QString title;
    QString suggestedName;  // without a suffix: the chosen kind's is added
    std::vector<FileKind> kinds;
};

// Opens in the user's Documents folder the first time, then in the folder of the last file
// chosen while the program runs. The kind is the one whose suffix the typed name ends with, or
// else the one chosen in the dialog, whose suffix is then added. A name that exists is confirmed
// by the dialog before `chosen` runs. Nothing runs when the user cancels.
void askFileToSave(QWidget* window, const SaveRequest& request,
                   std::function<void(const QString& path, int kind)> chosen);

// Where the next save dialog opens.
QString saveFolder();

struct PrintRequest {
    QString objectName;
    QString title;
    QString documentName;  // what the printer's queue shows
};

// What became of a page the user printed.
struct PrintOutcome {
    // The printer took the whole page.
    std::function<void()> printed;
    // The printer could not be opened, or did not take the whole page.
    std::function<void()> failed;
    // Printed to a file: the page as a PDF, which the caller saves whole or not at all at `path`.
    std::function<void(const QString& path, const QByteArray& pdf)> toFile;
};

// On A4 paper, portrait, unless the user chooses otherwise. When the user prints, `draw` paints
// one sheet: `sheet` is the whole sheet in the painter's coordinates; then one of `outcome`'s
// calls says how it went, once the page is written. Nothing runs when the user cancels.
void askToPrint(QWidget* window, const PrintRequest& request,
                std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                PrintOutcome outcome);

}  // namespace toolkit
