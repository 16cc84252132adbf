// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QObject>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "shell/host/screenhost.h"
#include "tests/support/screencleanup.h"

using SuiteFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<SuiteFactory>& shellSuites();

// Registers a suite at start-up, so that main() runs every suite of this executable.
template <class Suite>
struct RegisterSuite {
    RegisterSuite() {
        shellSuites().push_back([] { return std::make_unique<Suite>(); });
    }
};
