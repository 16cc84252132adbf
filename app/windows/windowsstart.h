// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program does on Windows before Qt draws anything.
namespace app {

// The name of the mutex the program holds while it runs: the installer and the uninstaller look
// for it, and wait for the program to be closed rather than skip the files it keeps open.
inline constexpr wchar_t kRunningMutex[] = L"duedadi-aperto";

// Holds the mutex from its making to the end of the program.
class RunningMark {
  public:
    RunningMark();
    ~RunningMark();

    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

  private:
    void* mutex_ = nullptr;
};

// Whether Qt's Windows platform plugin (platforms\qwindows.dll beside the program) is there and
// loads, when it is the one Qt will ask for; if not, an Italian word in a plain Windows box says
// why, since without it Qt can show nothing at all, and the caller ends.
bool platformPluginLoads(int argc, char** argv);

}  // namespace app
