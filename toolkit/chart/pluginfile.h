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
    OtherInterface,
};

struct PluginCheck {
    PluginProblem problem = PluginProblem::None;
    QString detail;  // for the log, in English
};

// A plugin's file, opened once and looked at before it is handed to the system's loader, as a
// careful loader would: a plain file, owned by the system or by the user running the program,
// that no one else may change, in a folder no one else may change (sticky or not: whoever may
// write there may put a file of theirs under another name the loader tries), and (on Linux) a
// shared object for the machine and word size of this program, no shorter than its own headers
// say. A file cut short would end the program with a bus error once the loader maps what is
// missing. The file stays open while the object lives, so that what is loaded is what was
// looked at.
class PluginFile {
  public:
    explicit PluginFile(const QString& path);
    ~PluginFile();
    PluginFile(const PluginFile&) = delete;
    PluginFile& operator=(const PluginFile&) = delete;

    const PluginCheck& check() const { return check_; }

    // Loads the file that was checked, never another: on Linux the open file itself, through
    // /proc/self/fd, so that no folder or name the loader would otherwise try comes into it; on
    // Windows its absolute path alone, held open against being replaced, what it needs looked for
    // from its own folder first. A handle the loader keeps (never unloaded), or nullptr
    // and `error` says why.
    void* load(QString& error) const;
    // What `name` is in a library `load` gave, or nullptr.
    static void* symbol(void* library, const char* name);

  private:
    QString path_;
    PluginCheck check_;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace toolkit
