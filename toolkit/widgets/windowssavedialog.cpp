// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/widgets/windowssavedialog.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace toolkit {

bool askWithWindowsDialog(QWidget* window, const SaveRequest& request, const QString& folder,
                          std::function<void(const QString& path, int kind)> chosen) {
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (QGuiApplication::platformName() != QLatin1String("windows") || theme == nullptr ||
        !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog)) {
        return false;
    }
    std::shared_ptr<QPlatformFileDialogHelper> helper(static_cast<QPlatformFileDialogHelper*>(
        theme->createPlatformDialogHelper(QPlatformTheme::FileDialog)));
    if (!helper) {
        return false;
    }
    QStringList filters;
    for (const FileKind& kind : request.kinds) {
        filters << kind.filter;
    }
    const QString name = request.suggestedName + QLatin1Char('.') + request.kinds.front().suffix;
    QSharedPointer<QFileDialogOptions> options = QFileDialogOptions::create();
    options->setWindowTitle(request.title);
    options->setAcceptMode(QFileDialogOptions::AcceptSave);
    options->setFileMode(QFileDialogOptions::AnyFile);
    options->setNameFilters(filters);
    options->setInitiallySelectedNameFilter(filters.front());
    options->setDefaultSuffix(request.kinds.front().suffix);
    // The dialog is given the folder, and the name alone out of this path.
    options->setInitialDirectory(QUrl::fromLocalFile(QDir::toNativeSeparators(folder)));
    options->setInitiallySelectedFiles({QUrl::fromLocalFile(QDir(folder).filePath(name))});
    helper->setOptions(options);

    QPointer<QWidget> owner(window);
    QObject::connect(helper.get(), &QPlatformDialogHelper::accept, window,
                     [helper = helper.get(), filters, owner, chosen = std::move(chosen)] {
                         const QList<QUrl> files = helper->selectedFiles();
                         if (owner && !files.isEmpty() && files.front().isLocalFile()) {
                             chosen(
                                 files.front().toLocalFile(),
                                 std::max(0, int(filters.indexOf(helper->selectedNameFilter()))));
                         }
                     });
    // Shown and run here, on the window's thread, as QFileDialog::exec runs it. Qt's way for a
    // dialog opened with open(), a thread of its own for each, leaves a program under Wine unable
    // to end once 64 of them have come and gone.
    QTimer::singleShot(0, window, [helper, owner] {
        if (!owner) {
            return;
        }
        QWindow* parent = owner->window()->windowHandle();
        if (helper->show(Qt::Dialog, Qt::WindowModal, parent)) {
            helper->exec();
        }
        helper->hide();
    });
    return true;
}

}  // namespace toolkit
