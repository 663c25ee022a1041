#include "platform/system/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Platform::DataFolder {
namespace {

std::atomic<bool> isSealed = false;

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

std::filesystem::path DataHome() {
    // A relative path is invalid by the XDG base directory rules: it would move the saves with the current folder.
    const char* chosen = std::getenv("XDG_DATA_HOME");
    if (chosen && std::filesystem::path(chosen).is_absolute()) return chosen;
    return Home() + "/.local/share";
}

}

std::string Path() {
    const std::filesystem::path folder = DataHome() / "orvanstead";
    // A folder that cannot be made is reported by the first write into it, which knows what was lost.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder.string();
}

std::string Path(std::string_view fileName) { return Path().append("/").append(fileName); }

std::optional<Lock> Lock::Take() {
    // Opening changes nothing in the file, so a game that is kept out leaves the folder as it found it.
    const int descriptor = ::open(Path("instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return Lock(-1);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Lock(descriptor);
    const bool isHeld = errno == EWOULDBLOCK;
    ::close(descriptor);
    if (isHeld) return std::nullopt;
    return Lock(-1);
}

Lock::~Lock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void Seal() { isSealed = true; }
bool IsSealed(std::string_view path) { return isSealed && path.starts_with(Path("")); }

}
