// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QtTest>

#include "tests/simulation_screen/schermo.h"

// Builds, runs and destroys one test object at a time under a single QApplication, returning
// nonzero if any failed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int esito = 0;
    for (auto& fabbrica : schermo::suite()) {
        std::unique_ptr<QObject> s = fabbrica();
        // OR keeps earlier failures but is no total: 1 then 3 gives 3.
        esito |= QTest::qExec(s.get(), argc, argv);
    }
    return esito;
}
