// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"

#include <QApplication>
#include <QIcon>

#include "toolkit/layout/fonts.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/platform/lightpalette.h"

namespace toolkit {

namespace {

// Windows' own font engines space and break the carried faces otherwise than FreeType does on
// Debian, lighter and with uneven letters; Qt's FreeType engine draws them alike on both. Done
// before the application object reads it, and never over the platform a user asked for.
int& drawTextWithFreeType(int& argc) {
#ifdef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
#endif
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(drawTextWithFreeType(argc), argv)) {
#ifdef _WIN32
    // The screens are drawn in the style Qt gives them on Debian, not in Windows' own.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
#ifdef DUEDADI_WINDOW_ICON
    // The page draws its windows' frames itself, with the toolkit's icon unless given another.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/duedadi/icon.png")));
#endif
    installFontStandIns();
    useItalianNumbers();
    installLightPalette();
}

Application::~Application() = default;

}  // namespace toolkit
