// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows/windowsstart.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace app {

RunningMark::RunningMark() : mutex_(CreateMutexW(nullptr, FALSE, kRunningMutex)) {}

RunningMark::~RunningMark() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

namespace {

// Another platform asked for on the command line or in the environment is Qt's to find.
bool windowsPlatformWanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return i + 1 < argc && std::strncmp(argv[i + 1], "windows", 7) == 0;
        }
    }
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    return asked == nullptr || *asked == '\0' || std::strncmp(asked, "windows", 7) == 0;
}

std::wstring programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace

bool platformPluginLoads(int argc, char** argv) {
    if (!windowsPlatformWanted(argc, argv)) {
        return true;
    }
    const std::wstring folder = programFolder();
    const std::wstring plugin = folder + L"\\platforms\\qwindows.dll";
    // No dialog of Windows' own for a damaged file: the program says it itself.
    const UINT errorMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    const bool there = GetFileAttributesW(plugin.c_str()) != INVALID_FILE_ATTRIBUTES;
    const HMODULE loaded = there ? LoadLibraryW(plugin.c_str()) : nullptr;
    const DWORD error = GetLastError();
    SetErrorMode(errorMode);
    if (loaded != nullptr) {
        // Qt loads it again in a moment; it stays, so that this is the only time it is read.
        return true;
    }
    std::wstring why;
    if (!there) {
        why =
            L"nella sua cartella manca il file platforms\\qwindows.dll, con cui disegna le sue "
            L"finestre.";
    } else if (error == ERROR_MOD_NOT_FOUND) {
        why =
            L"il file platforms\\qwindows.dll c'è, ma manca una delle librerie (DLL) di cui ha "
            L"bisogno.";
    } else {
        why = L"il file platforms\\qwindows.dll è danneggiato o non è fatto per questo Windows.";
    }
    const std::wstring text = L"Due dadi non può partire: " + why +
                              L"\n\nCartella del programma: " + folder +
                              L"\n\nEstrai di nuovo il programma dallo zip, o installalo di nuovo.";
    MessageBoxW(nullptr, text.c_str(), L"Due dadi", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return false;
}

}  // namespace app
