// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The same two services in a web page, where the program sees only a file system in its own
// memory: a file to save is written there and handed to the browser as a download, under the
// proposed name; a page to print becomes a PDF of A4, downloaded the same way, which the browser
// opens and prints with its own dialog.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPainter>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <memory>

#include "toolkit/widgets/filedialogs.h"
#include "toolkit/widgets/pdfsheet.h"
#include "toolkit/widgets/screenwindow.h"

namespace toolkit {
namespace {

// Qt's own words in Italian, carried inside the page.
void installQtWords() {
    static const bool kInstalled = [] {
        auto* words = new QTranslator(QCoreApplication::instance());
        if (words->load(QStringLiteral(":/duedadi/translations/qtbase_it.qm"))) {
            QCoreApplication::installTranslator(words);
            return true;
        }
        qWarning("Qt's Italian translations are not in the page: its dialogs speak English");
        delete words;
        return false;
    }();
    (void)kInstalled;
}

void followZoom(QWidget* dialog, QWidget* window) {
    const auto* screen = qobject_cast<const ScreenWindow*>(window);
    if (!screen || std::abs(screen->scale() - 1.0) < 0.01) {
        return;
    }
    QFont font = dialog->font();
    font.setPointSizeF(font.pointSizeF() * screen->scale());
    dialog->setFont(font);
}

// A folder of the page's memory, for files on their way to the browser.
QString outbox() {
    const QString folder = QDir::temp().filePath(QStringLiteral("duedadi-scaricati"));
    QDir().mkpath(folder);
    return folder;
}

// Once whole at its path (a save writes beside it and renames), the file goes to the browser and
// leaves the page's memory. A save that fails writes nothing, and after a minute nothing is
// waited for.
void download(const QString& path) {
    auto* timer = new QTimer(QCoreApplication::instance());
    auto tries = std::make_shared<int>(0);
    const auto look = [timer, tries, path] {
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            file.close();
            QFile::remove(path);
            QFileDialog::saveFileContent(content, QFileInfo(path).fileName());
            timer->deleteLater();
        } else if (++*tries > 1200) {
            timer->deleteLater();
        }
    };
    QObject::connect(timer, &QTimer::timeout, timer, look);
    timer->start(50);
    look();
}

}  // namespace

QString saveFolder() {
    return outbox();
}

void askFileToSave(QWidget* window, const SaveRequest& request,
                   std::function<void(const QString& path, int kind)> chosen) {
    if (request.kinds.empty()) {
        return;
    }
    installQtWords();
    auto* dialog = new QInputDialog(window);
    dialog->setObjectName(request.objectName);
    dialog->setWindowTitle(request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(QStringLiteral("Il browser scaricherà il file «%1» nella sua cartella "
                                        "dei download.\nTipo di file:")
                             .arg(request.suggestedName));
    QStringList filters;
    for (const FileKind& kind : request.kinds) {
        filters << kind.filter;
    }
    dialog->setComboBoxItems(filters);
    dialog->setComboBoxEditable(false);
    followZoom(dialog, window);
    const std::vector<FileKind> kinds = request.kinds;
    const QString name = request.suggestedName;
    QObject::connect(dialog, &QInputDialog::textValueSelected, window,
                     [kinds, filters, name, chosen = std::move(chosen)](const QString& filter) {
                         const int kind = std::max(0, int(filters.indexOf(filter)));
                         const QString path = QDir(outbox()).filePath(
                             name + QLatin1Char('.') + kinds[std::size_t(kind)].suffix);
                         QFile::remove(path);
                         chosen(path, kind);
                         download(path);
                     });
    dialog->open();
}

void askToPrint(QWidget* window, const PrintRequest& request,
                std::function<void(QPainter& painter, const QRectF& sheet)> draw,
                PrintOutcome outcome) {
    (void)window;
    const QByteArray pdf = a4PdfSheet(request.documentName, draw);
    if (pdf.isEmpty()) {
        qWarning("The page «%s» could not be drawn", qUtf8Printable(request.documentName));
        if (outcome.failed) {
            outcome.failed();
        }
        return;
    }
    QFileDialog::saveFileContent(pdf, request.documentName + QStringLiteral(".pdf"));
    if (outcome.printed) {
        outcome.printed();
    }
}

}  // namespace toolkit
