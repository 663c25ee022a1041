#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game: `assets/` and the generated sounds. They lie in `share/orvanstead/` beside
/// the program's `bin/`, in the build tree and once installed, whatever the working folder.
namespace Platform::Assets {

/// `Path("icons/Back.svg")`; the file need not exist.
std::string Path(std::string_view relative);
bool Exists(std::string_view relative);

/// Throws `FileError`.
std::string Read(std::string_view relative);

/// The path of a file that the build shipped and that is gone, for the start-up check.
std::optional<std::string> FindMissingFile();

}
