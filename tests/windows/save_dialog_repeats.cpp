// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens Windows' own save dialog again and again, each closed as soon as it shows, and says how
// many have come and gone: a lesson opens dozens of them in one run of the program.
//   save_dialog_repeats.exe program|qfiledialog|qfiledialog-named COUNT
// "program" asks as the program does (toolkit::askFileToSave); "qfiledialog" as a bare
// QFileDialog opened with open(), which Qt runs in a thread of its own; "qfiledialog-named" as the
// same with a folder, kinds and a name, the name handed again when the dialog tells of its kind.
#include <windows.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "toolkit/widgets/filedialogs.h"

namespace {

constexpr wchar_t kTitle[] = L"Salva la prova";

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool asProgram = argc > 1 && std::strcmp(argv[1], "program") == 0;
    const bool named = argc > 1 && std::strcmp(argv[1], "qfiledialog-named") == 0;
    const int count = argc > 2 ? std::atoi(argv[2]) : 70;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Finestra della prova"));
    window.resize(400, 300);
    window.show();

    int done = 0;
    bool shown = false;
    const auto open = [&] {
        if (asProgram) {
            toolkit::askFileToSave(&window,
                                   {QStringLiteral("prova"),
                                    QString::fromWCharArray(kTitle),
                                    QStringLiteral("prova"),
                                    {{QStringLiteral("Testo (*.txt)"), QStringLiteral("txt")}}},
                                   [](const QString&, int) {});
        } else {
            auto* dialog = new QFileDialog(&window, QString::fromWCharArray(kTitle));
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            if (named) {
                dialog->setNameFilters(
                    {QStringLiteral("Testo (*.txt)"), QStringLiteral("Pagina (*.pdf)")});
                dialog->setDirectory(QDir::homePath());
                dialog->setDefaultSuffix(QStringLiteral("txt"));
                dialog->selectFile(QStringLiteral("prova.txt"));
                QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                                 [dialog] { dialog->selectFile(QStringLiteral("prova.txt")); });
            }
            dialog->open();
        }
    };
    // Each dialog is closed once it shows (asked again every half second, as a dialog still being
    // drawn may miss it); the next is opened once it has gone.
    int ticks = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        HWND dialog = FindWindowW(nullptr, kTitle);
        if (dialog != nullptr) {
            if (!shown || ++ticks % 25 == 0) {
                PostMessageW(dialog, WM_CLOSE, 0, 0);
            }
            shown = true;
        } else if (shown) {
            shown = false;
            ticks = 0;
            std::printf("%d\n", ++done);
            std::fflush(stdout);
            if (done == count) {
                QApplication::quit();
                return;
            }
            open();
        }
    });
    poll.start(20);
    open();
    return QApplication::exec();
}
