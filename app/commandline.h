// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    // Every maximised screen grows or shrinks to fill its window: for a projector or a LIM.
    bool adatta = false;
};

// The status of a command line the program cannot follow, as for any command-line tool.
inline constexpr int kBadCommandLine = 2;

// The command line with "--name=value" written "-name value", the only spelling of Qt's own
// options that take a value (--platform=offscreen, --display=:1, ...); the program's own options
// and the rest as typed. Its argc and argv live as long as it does.
class QtSpelling {
  public:
    QtSpelling(int argc, char** argv);

    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// "--help" and "--version" need no display: when the command line asks for either, this prints
// its Italian text and ends the program, before any application object that would connect to one.
// Qt's own options may stand anywhere around them.
void answerWithoutDisplay(int argc, char** argv);

// Qt's help text with its options as the rows of a table, in rich text: a box in a face of
// uneven widths keeps its columns so.
QString helpAsTable(const QString& help);

// The rest of the command line, once the application object has taken Qt's own options out of it
// (-platform, -display, -reverse, ...). An unknown option or a stray argument gets an Italian word
// on the standard error and no options: the caller ends with kBadCommandLine.
std::optional<Options> readCommandLine();

}  // namespace app
