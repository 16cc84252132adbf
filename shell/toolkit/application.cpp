// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/toolkit/application.h"

#include <QApplication>

#include "shell/toolkit/fonts.h"
#include "shell/toolkit/italiannumbers.h"
#include "shell/toolkit/lightpalette.h"

namespace toolkit {

// Creates the QApplication in the initialiser list, so that the program-wide fonts, numbers and
// palette are set with it already in place.
Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {
    installFontStandIns();
    useItalianNumbers();
    installLightPalette();
}

// Defaulted here, where QApplication is a complete type.
Application::~Application() = default;

}  // namespace toolkit
