// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// Why a plugin was not loaded, from its file as it is on disk, or from the loader.
enum class PluginProblem {
    None,
    Missing,
    NotAFile,
    Unreadable,
    Empty,
    NotALibrary,
    NotThisMachine,
    Truncated,
    ForeignOwner,
    Writable,
    Refused,
    NoEntryPoint,
};

struct PluginCheck {
    PluginProblem problem = PluginProblem::None;
    QString detail;  // for the log, in English
};

// Looks at a plugin's file before it is handed to the system's loader, as a careful loader would:
// a plain file, owned by the system or by the user running the program, that no one else may
// change, in a folder no one else may change, and (on Linux) a shared object for the machine and
// word size of this program, no shorter than its own headers say. A file cut short would end the
// program with a bus error once the loader maps what is missing.
PluginCheck checkPluginFile(const QString& path);

}  // namespace toolkit
