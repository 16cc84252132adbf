// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A harmless library that, once loaded, leaves a file in the current folder: the test of the
// loader's search paths names copies of it after the program's dependencies.
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void sayLoaded() {
    const int fd = ::open("loaded-from-current-folder", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
    }
}

}  // namespace
