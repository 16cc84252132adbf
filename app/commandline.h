// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace shell {

struct Options {
    // Every maximised screen grows or shrinks to fill its window: for a projector or a LIM.
    bool adatta = false;
};

// Reads the program's command line before any window can be made, so that "--help" and
// "--version" work without a display: they print their Italian text and end the program, and so
// does an unknown option, with a word on what was wrong, as Qt's parser does.
Options readCommandLine(int& argc, char** argv);

}  // namespace shell
