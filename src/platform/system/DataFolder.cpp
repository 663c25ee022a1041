#include "platform/system/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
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

void Seal() { isSealed = true; }
bool IsSealed(std::string_view path) { return isSealed && path.starts_with(Path("")); }

}
