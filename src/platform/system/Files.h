#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Says what could not be done to which file, and why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole files by path, from any thread. `Read`, `Replace`, `Rename` and `Delete` throw `FileError`.
namespace Files {

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

std::string Read(const std::string& path);

/// Reads text as UTF-8, unless a byte-order mark names another encoding.
std::string ReadText(const std::string& path);

/// All or nothing: a failure or a crash half way leaves the old file whole.
void Replace(const std::string& path, std::string_view bytes);
/// Deletes the half-written files that such crashes have left in the folder.
void DeleteLeftovers(const std::string& folder);

/// Replaces a file that has the new path already.
void Rename(const std::string& path, const std::string& newPath);
/// A missing file is no failure.
void Delete(const std::string& path);
/// Makes the folders above it too. Throws `FileError`, but not for a folder that is there already.
void CreateFolder(const std::string& path);

/// Full paths, sorted. A link counts as a file, so that a walk never leaves the folder.
std::vector<std::string> FilesIn(const std::string& folder);
std::vector<std::string> FoldersIn(const std::string& folder);

}
}
