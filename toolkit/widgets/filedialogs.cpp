// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/filedialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTranslator>
#include <memory>

#include "toolkit/widgets/dialogface.h"
#include "toolkit/widgets/pdfinstead.h"
#include "toolkit/widgets/pdfsheet.h"
#ifdef Q_OS_WIN
#include "toolkit/widgets/windowssavedialog.h"
#endif

namespace toolkit {
namespace {

// Asks where to save a file or where to print, and passes the answer to a callback. askFileToSave
// and askToPrint load Qt's Italian words, set up a window-modal dialog that deletes itself when
// closed, fit its font to the zoom and return as soon as it is open; the callbacks run later, and
// not at all if the user cancels. The folder of the last file chosen is kept here while the
// program runs, and saveFolder offers it to the next save dialog if it still exists.
QString& lastFolder() {
    static QString folder;
    return folder;
}

// Qt writes its dialogs in English; its own translations give them the program's Italian. On
// Windows they travel in the program's own folder, and no folder outside it is read.
void installQtWords() {
    // A static initialiser runs once, at the first dialog. A failure is remembered too, so the
    // warning is not repeated.
    static const bool kInstalled = [] {
        // The application object owns the translator and must exist by now; the translator has to
        // live as long as it is installed.
        auto* words = new QTranslator(QCoreApplication::instance());
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        const QString own =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
#ifdef Q_OS_WIN
        const QStringList folders{own};
#else
        const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath), own};
#endif
        for (const QString& folder : folders) {
            // Looks for qtbase_ followed by the locale's name, falling back from longer names such
            // as qtbase_it_IT to qtbase_it.
            if (words->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(words);
                return true;
            }
        }
        qWarning(
            "Qt's Italian translations (qtbase_it.qm) were not found: its dialogs speak English");
        delete words;
        return false;
    }();
    (void)kInstalled;
}

// Closed, the dialog gives the focus back where it found it: a window manager would hand it to the
// window that `window` stands over, which a keyboard then has to find its way back from.
void focusBackOnClose(QDialog* dialog, QWidget* window) {
    QPointer<QWidget> focused = window->focusWidget();
    QObject::connect(dialog, &QDialog::finished, window, [window, focused] {
        window->activateWindow();
        if (focused) {
            focused->setFocus(Qt::OtherFocusReason);
        }
    });
}

// The typed suffix wins over the filter: with the kinds png and pdf, "tabella.PDF" gives 1
// whatever is filtered, and "tabella.txt" gives `filtered`. Suffixes in FileKind are written
// without a dot.
int kindOf(const QString& path, const std::vector<FileKind>& kinds, int filtered) {
    const QString suffix = QFileInfo(path).suffix();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (suffix.compare(kinds[i].suffix, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return filtered;
}

}  // namespace

QString saveFolder() {
    // Checked at each call, because the folder may have been deleted or its drive removed since
    // the last save.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) {
        return lastFolder();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void askFileToSave(QWidget* window, const SaveRequest& request,
                   std::function<void(const QString& path, int kind)> chosen) {
    if (request.kinds.empty()) {
        return;
    }
    installQtWords();
#ifdef Q_OS_WIN
    // Only for this run: nothing of the program's is kept outside its folder.
    const auto keep = [kinds = request.kinds, chosen](const QString& path, int filtered) {
        lastFolder() = QFileInfo(path).absolutePath();
        chosen(path, kindOf(path, kinds, filtered));
    };
    if (askWithWindowsDialog(window, request, saveFolder(), keep)) {
        return;
    }
#endif
    auto* dialog = new QFileDialog(window, request.title);
    dialog->setObjectName(request.objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileKind& kind : request.kinds) {
        filters << kind.filter;
    }
    dialog->setNameFilters(filters);
    dialog->setDirectory(saveFolder());
    dialog->setDefaultSuffix(request.kinds.front().suffix);
    dialog->selectFile(request.suggestedName + QLatin1Char('.') + request.kinds.front().suffix);
    dressLikeScreen(dialog, window);

    // Another kind chosen: the name typed so far takes its suffix, if it had one of the others.
    const std::vector<FileKind> kinds = request.kinds;
    QObject::connect(
        dialog, &QFileDialog::filterSelected, dialog,
        [dialog, kinds, filters](const QString& filter) {
            const int index = int(filters.indexOf(filter));
            if (index < 0) {
                return;
            }
            const FileKind& kind = kinds[std::size_t(index)];
            dialog->setDefaultSuffix(kind.suffix);
            const QStringList typed = dialog->selectedFiles();
            if (typed.isEmpty() || kindOf(typed.first(), kinds, -1) < 0) {
                return;
            }
            const QFileInfo name(typed.first());
            dialog->selectFile(name.completeBaseName() + QLatin1Char('.') + kind.suffix);
        });
    QObject::connect(dialog, &QFileDialog::fileSelected, window,
                     [dialog, kinds, filters, chosen = std::move(chosen)](const QString& path) {
                         if (path.isEmpty()) {
                             return;
                         }
                         lastFolder() = QFileInfo(path).absolutePath();
                         const int filtered =
                             std::max(0, int(filters.indexOf(dialog->selectedNameFilter())));
                         chosen(path, kindOf(path, kinds, filtered));
                     });
    focusBackOnClose(dialog, window);
    dialog->open();
}

void askToPrint(QWidget* window, const PrintRequest& request,
                std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                PrintOutcome outcome) {
    installQtWords();
#ifdef Q_OS_WIN
    // Windows' print dialog has no printing to a file of its own to fall back on.
    if (!anyPrinter()) {
        offerPdfInstead(window, request, std::move(draw), std::move(outcome));
        return;
    }
#endif
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // The page keeps its own margins; the painter starts at the paper's corner.
    printer->setFullPage(true);
    printer->setDocName(request.documentName);
    auto* dialog = new QPrintDialog(printer.get(), window);
    dialog->setObjectName(request.objectName);
    dialog->setWindowTitle(request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // One page: no ranges to choose from.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dressLikeScreen(dialog, window);
    QObject::connect(
        dialog, &QDialog::accepted, window,
        [printer, draw = std::move(draw), outcome = std::move(outcome)] {
            if (!printer->outputFileName().isEmpty()) {
                // QPrinter writes its file in place: a full disk would leave half a page there.
                outcome.toFile(printer->outputFileName(),
                               pdfSheet(printer->pageLayout(), printer->resolution(),
                                        printer->docName(), draw));
                return;
            }
            QPainter painter;
            bool sent = painter.begin(printer.get());
            if (sent) {
                draw(painter,
                     QRectF(QPointF(0, 0), printer->paperRect(QPrinter::DevicePixel).size()));
                sent = painter.end();
            }
            if (!sent) {
                qWarning("The page could not be sent to the printer «%s»",
                         qUtf8Printable(printer->printerName()));
                outcome.failed();
                return;
            }
            outcome.printed();
        });
    focusBackOnClose(dialog, window);
    dialog->open();
}

}  // namespace toolkit
