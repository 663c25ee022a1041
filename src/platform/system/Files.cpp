/*
 * Works on whole files through POSIX calls and `std::filesystem`, and turns failed system calls
 * into `FileError`. `Replace` writes to a temporary file beside the target, flushes it and then
 * renames it over the target, so whoever opens the path gets the old bytes or the new ones.
 * `DeleteLeftovers` recognises abandoned temporaries by the mark that `Replace` puts in their
 * names.
 */
#include "platform/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/system/DataFolder.h"
#include "platform/system/Encoding.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// Takes the reason from `errno`, so nothing that may change it can run between the failed call and
// this one.
[[noreturn]] void Fail(const char* action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(std::string("Could not ") + action + " '" + path + "': " + reason);
}

// Owns one descriptor and closes it on every way out, exceptions included. Two owners would close
// the same number twice, and by then it could belong to another file, so copying is off.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

// `write` may take only part of the bytes, so the loop drops those and offers the rest: if 4 of 10
// are taken, 6 remain. An interrupted call is tried again. After false, `errno` still holds the
// reason.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// `symlink_status` looks at a link itself and not at its target. A folder that cannot be opened
// gives an empty list.
std::vector<std::string> Entries(const std::string& folder, bool folders) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (fs::is_directory(entry.symlink_status(error)) == folders) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string Read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) Fail("open", path);

    std::string bytes;
    std::array<char, 16384> chunk{};
    while (true) {
        const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
}

std::string ReadText(const std::string& path) { return Encoding::DecodeText(Read(path)); }

void Replace(const std::string& path, std::string_view bytes) {
    // A sealed path is left as it is, without an error to tell the caller.
    if (DataFolder::IsSealed(path)) return;
    // A name of its own for each write keeps two writers, even two running games, out of each other's bytes.
    std::string temporary = path + std::string(TEMPORARY_MARK) + "XXXXXX";
    // Fills in the X's in place, so `temporary` holds the real name from here on. Being in the
    // target's folder lets the rename stay within one file system.
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) Fail("write", path);
    // The flush must come before the rename, or a crash could leave the new name on a file whose
    // bytes never reached the disk.
    if (WriteAll(file, bytes) && ::fsync(file.Number()) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) return;

    // `unlink` may overwrite `errno`, and `Fail` has to report the first failure.
    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    Fail("write", path);
}

void DeleteLeftovers(const std::string& folder) {
    for (const std::string& path : FilesIn(folder)) {
        // The extension starts at the last dot, so "a.json.tmp-x1Y2z3" gives ".tmp-x1Y2z3".
        if (fs::path(path).extension().string().starts_with(TEMPORARY_MARK)) ::unlink(path.c_str());
    }
}

void Rename(const std::string& path, const std::string& newPath) {
    if (::rename(path.c_str(), newPath.c_str()) != 0) Fail("rename", path);
}

void Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::error_code failure;
    fs::create_directories(path, failure);
    if (failure) throw FileError("Could not create '" + path + "': " + failure.message());
}

std::vector<std::string> FilesIn(const std::string& folder) { return Entries(folder, false); }

std::vector<std::string> FoldersIn(const std::string& folder) { return Entries(folder, true); }

}
