// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"

#include <QApplication>

#include "toolkit/layout/fonts.h"
#include "toolkit/platform/italiannumbers.h"
#include "toolkit/platform/lightpalette.h"

namespace toolkit {

Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {
#ifdef _WIN32
    // The screens are drawn in the style Qt gives them on Debian, not in Windows' own.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    installFontStandIns();
    useItalianNumbers();
    installLightPalette();
}

Application::~Application() = default;

}  // namespace toolkit
