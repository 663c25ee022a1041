/*
 * Turns names relative to the shipped asset folder into full paths, and checks the files named in
 * a list there, one per line, until one is missing.
 */
#include "platform/system/Assets.h"

#include <filesystem>
#include <sstream>

#include "platform/system/Files.h"

namespace Platform::Assets {
namespace {

const std::string& Root() {
    static const std::string ROOT = [] {
        std::error_code ignored;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        // The first parent is the program's folder, the second the one above: `/opt/x/bin/game`
        // gives `/opt/x/share/orvanstead/`.
        return (program.parent_path().parent_path() / "share/orvanstead/").string();
    }();
    return ROOT;
}

}

std::string Path(std::string_view relative) { return Root() + std::string(relative); }

bool Exists(std::string_view relative) { return Files::Exists(Path(relative)); }

std::string Read(std::string_view relative) { return Files::Read(Path(relative)); }

std::optional<std::string> FindMissingFile() {
    constexpr std::string_view CONTENTS = "contents.txt";
    // The list itself comes first, as it may be the missing file.
    if (!Exists(CONTENTS)) return Path(CONTENTS);
    std::istringstream contents(Read(CONTENTS));
    for (std::string file; std::getline(contents, file);) {
        if (!Exists(file)) return Path(file);
    }
    return std::nullopt;
}

}
