// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/chart/pluginfile.h"

#include <QFileInfo>

#ifdef __linux__
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>
#elif defined(_WIN32)
#include <windows.h>
#include <QDir>
#endif

namespace toolkit {

#ifdef __linux__
namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

// Reads errno when it is called, so it has to follow the failed call directly, before anything
// else can set errno.
QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Closes the file however the check ends.
class File {
  public:
    // The type of the file is only known once it is open, so the flags keep the open itself
    // harmless: O_NONBLOCK returns at once from a FIFO that has no writer, O_NOCTTY keeps a
    // terminal from becoming the program's own, and O_CLOEXEC keeps the descriptor out of programs
    // started later.
    explicit File(const QByteArray& path)
        : fd_(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~File() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int fd() const { return fd_; }
    // The file kept open by the caller.
    int release() {
        // Left at -1, the destructor no longer closes it; closing is then up to whoever took the
        // number.
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

    // All of [offset, offset + size) or false.
    bool read(void* into, std::size_t size, quint64 offset) const {
        auto* bytes = static_cast<char*>(into);
        std::size_t done = 0;
        // pread may give fewer bytes than asked for, so it is repeated from where it stopped. A
        // signal that interrupts it is no failure, but 0, the end of the file, is: the range is
        // not all there.
        while (done < size) {
            const ssize_t n = ::pread(fd_, bytes + done, size - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            done += std::size_t(n);
        }
        return true;
    }

  private:
    // -1 when the open failed, and again after release().
    int fd_;
};

// The machine this program's own file is built for; the loader refuses a library for another.
std::optional<Elf64_Half> ownMachine() {
    // Worked out at the first call and kept, a failure included. Without an answer checkElf leaves
    // out the comparison of machines instead of refusing every plugin.
    static const std::optional<Elf64_Half> kMachine = []() -> std::optional<Elf64_Half> {
        const File self("/proc/self/exe");
        Ehdr header{};
        if (self.fd() < 0 || !self.read(&header, sizeof header, 0)) {
            return std::nullopt;
        }
        return header.e_machine;
    }();
    return kMachine;
}

bool ownedByUs(const struct stat& st) {
    return st.st_uid == 0 || st.st_uid == ::geteuid();
}

// The group counts as others even for a file of our own: mode 0644 passes, 0664 does not.
bool othersMayWrite(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Where a table of `count` entries of `size` bytes at `offset` ends, or nothing if past 64 bits.
std::optional<quint64> tableEnd(quint64 offset, quint64 count, quint64 size) {
    // Divides instead of multiplying, since count * size might itself wrap round. A count of 0 is
    // let through before the division, and the table then ends at its offset. For example 13
    // entries of 56 bytes at 64 end at 64 + 728 = 792.
    if (count != 0 && size > (~quint64(0) - offset) / count) {
        return std::nullopt;
    }
    return offset + count * size;
}

// Goes from the identification bytes to the header's fields to the tables it points at, each step
// relying on the one before. `fileSize` has to be the size of this same open file, as every offset
// is measured against it.
PluginCheck checkElf(const File& file, quint64 fileSize) {
    if (fileSize == 0) {
        return {PluginProblem::Empty, QStringLiteral("an empty file")};
    }
    Ehdr header{};
    // The size is compared first, so a file shorter than a header is called no ELF file and not an
    // unreadable one.
    if (fileSize < sizeof header || !file.read(&header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return {PluginProblem::NotALibrary, QStringLiteral("not an ELF file")};
    }
    constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char kOwnData =
        __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    // Has to come before any later field is used: Ehdr is laid out for this program's word size
    // and byte order, and the fields of another kind of file would be read from the wrong places.
    if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnData) {
        return {PluginProblem::NotThisMachine,
                QStringLiteral("an ELF file of another word size or byte order")};
    }
    if (const auto machine = ownMachine(); machine && header.e_machine != *machine) {
        return {PluginProblem::NotThisMachine,
                QStringLiteral("an ELF file for machine %1, this program is for %2")
                    .arg(header.e_machine)
                    .arg(*machine)};
    }
    // Object files (ET_REL) and programs linked to a fixed address (ET_EXEC) end here.
    if (header.e_type != ET_DYN) {
        return {PluginProblem::NotALibrary,
                QStringLiteral("an ELF file that is not a shared object")};
    }
    // The tables are measured, and the segments read, as arrays of Phdr and Shdr, so entries of
    // another size would be misread. The entry size of a table with no entries does not matter.
    if ((header.e_phnum != 0 && header.e_phentsize != sizeof(Phdr)) ||
        (header.e_shnum != 0 && header.e_shentsize != sizeof(Shdr))) {
        return {PluginProblem::NotThisMachine, QStringLiteral("ELF headers of an unknown size")};
    }

    const auto truncated = [fileSize](quint64 needed) {
        return PluginCheck{
            PluginProblem::Truncated,
            QStringLiteral("%1 bytes, its headers describe %2").arg(fileSize).arg(needed)};
    };
    // The section table is measured too, though loading maps segments: linkers usually put it at
    // the end of the file, so a copy cut short mostly shows here.
    const auto programEnd = tableEnd(header.e_phoff, header.e_phnum, sizeof(Phdr));
    const auto sectionEnd = tableEnd(header.e_shoff, header.e_shnum, sizeof(Shdr));
    if (!programEnd || !sectionEnd) {
        return {PluginProblem::Truncated, QStringLiteral("headers beyond any file")};
    }
    const quint64 headersEnd = std::max(*programEnd, *sectionEnd);
    if (headersEnd > fileSize) {
        return truncated(headersEnd);
    }
    // The segments the loader maps: a page of one past the end of the file is a bus error.
    std::vector<Phdr> segments(header.e_phnum);
    if (!segments.empty() &&
        !file.read(segments.data(), segments.size() * sizeof(Phdr), header.e_phoff)) {
        return {PluginProblem::Unreadable, systemError("reading its program headers")};
    }
    // Counts p_filesz, not p_memsz: what a segment has beyond its bytes in the file is filled with
    // zeros and needs no file behind it. A PT_LOAD segment of 1280 bytes at 8192 needs 9472, so a
    // file of 9000 is truncated. An end past 64 bits is reported as the largest number.
    for (const Phdr& segment : segments) {
        const auto end = tableEnd(segment.p_offset, 1, segment.p_filesz);
        if (segment.p_type == PT_LOAD && (!end || *end > fileSize)) {
            return truncated(end.value_or(~quint64(0)));
        }
    }
    return {};
}

// Goes from the cheapest question to the dearest and stops at the first problem, so the ELF
// headers are read only from a regular file that passed the tests of owner and mode.
PluginCheck checkOpened(const File& file, const QString& path) {
    if (file.fd() < 0) {
        // errno is still the one left by the open in File's constructor; a call put in between
        // could change the reason given.
        if (errno == ENOENT || errno == ENOTDIR) {
            return {PluginProblem::Missing, QStringLiteral("no such file")};
        }
        return {PluginProblem::Unreadable, systemError("opening it")};
    }
    // Asked of the descriptor, not of the path, so the answers belong to the very file that load()
    // later hands over, even if the name has since come to mean another.
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        return {PluginProblem::Unreadable, systemError("reading its status")};
    }
    // Before the size is used, since st_size is the length of the contents only for a regular
    // file.
    if (!S_ISREG(st.st_mode)) {
        return {PluginProblem::NotAFile, QStringLiteral("not a regular file")};
    }
    if (!ownedByUs(st)) {
        return {PluginProblem::ForeignOwner, QStringLiteral("owned by user %1").arg(st.st_uid)};
    }
    if (othersMayWrite(st)) {
        return {PluginProblem::Writable, QStringLiteral("writable by its group or by others")};
    }
    // Whoever may change the folder may put another file in the plugin's place.
    struct stat folder {};
    const QByteArray folderPath = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderPath.constData(), &folder) != 0) {
        return {PluginProblem::Unreadable, systemError("reading its folder's status")};
    }
    if (!ownedByUs(folder)) {
        return {PluginProblem::ForeignOwner,
                QStringLiteral("in a folder owned by user %1").arg(folder.st_uid)};
    }
    if (othersMayWrite(folder)) {
        return {PluginProblem::Writable,
                QStringLiteral("in a folder writable by its group or by others")};
    }
    return checkElf(file, quint64(st.st_size));
}

}  // namespace

// The descriptor outlives the constructor only if the check found no problem. Otherwise File
// closes it on the way out and fd_ stays -1, by which load() knows to refuse.
PluginFile::PluginFile(const QString& path) : path_(path) {
    File file(QFile::encodeName(path));
    check_ = checkOpened(file, path);
    if (check_.problem == PluginProblem::None) {
        fd_ = file.release();
    }
}

PluginFile::~PluginFile() {
    // A library already loaded keeps its mapping when the descriptor is closed.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void* PluginFile::load(QString& error) const {
    if (fd_ < 0) {
        error = QStringLiteral("not checked");
        return nullptr;
    }
    // The open file itself: a path the loader takes as it is, with no folder searched.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    // RTLD_NOW resolves every symbol here, so a missing one makes load() fail with a reason
    // instead of ending the program at a later call. RTLD_LOCAL keeps the plugin's symbols from
    // serving libraries loaded after it.
    void* library = ::dlopen(self.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = QString::fromLocal8Bit(::dlerror());
    }
    return library;
}

void* PluginFile::symbol(void* library, const char* name) {
    return ::dlsym(library, name);
}

#elif defined(_WIN32)

// Only what every system has is looked at; Windows' loader checks the rest.
PluginFile::PluginFile(const QString& path)
    : path_(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) {
    const QFileInfo info(path);
    // Each early return leaves handle_ null, and load() then refuses.
    if (!info.exists()) {
        check_ = {PluginProblem::Missing, QStringLiteral("no such file")};
        return;
    }
    if (!info.isFile()) {
        check_ = {PluginProblem::NotAFile, QStringLiteral("not a regular file")};
        return;
    }
    // Held open, shared for reading alone: no one replaces or changes it until it is loaded.
    HANDLE file =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(path_.utf16()), GENERIC_READ,
                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // INVALID_HANDLE_VALUE is not null, so it must not reach handle_, which load() and the
    // destructor compare with null alone.
    if (file == INVALID_HANDLE_VALUE) {
        check_ = {PluginProblem::Unreadable,
                  QStringLiteral("not readable (error %1)").arg(::GetLastError())};
        return;
    }
    handle_ = file;
}

PluginFile::~PluginFile() {
    if (handle_) {
        ::CloseHandle(static_cast<HANDLE>(handle_));
    }
}

// Relies on path_ being absolute and written with backslashes, as the constructor stored it:
// LOAD_WITH_ALTERED_SEARCH_PATH is defined for absolute paths only.
void* PluginFile::load(QString& error) const {
    if (!handle_) {
        error = QStringLiteral("not checked");
        return nullptr;
    }
    // The absolute path alone, no other file under its name; what the plugin needs is looked
    // for from its own folder (the program's) first.
    HMODULE library = ::LoadLibraryExW(reinterpret_cast<const wchar_t*>(path_.utf16()), nullptr,
                                       LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library) {
        error = QStringLiteral("LoadLibraryExW failed (error %1)").arg(::GetLastError());
    }
    return library;
}

void* PluginFile::symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

#endif

}  // namespace toolkit
