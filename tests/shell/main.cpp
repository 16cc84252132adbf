// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QtTest>

#include "shell/toolkit/fonts.h"
#include "tests/shell/suites.h"

// Runs the suites from shellSuites() one after another under a single QApplication, and ORs their
// results so that any failure gives a non-zero status.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontStandIns();
    int status = 0;
    for (auto& makeSuite : shellSuites()) {
        std::unique_ptr<QObject> suite = makeSuite();
        status |= QTest::qExec(suite.get(), argc, argv);
    }
    return status;
}
