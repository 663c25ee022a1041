/*
 * Reads and writes one encoded file, with two flags that carry what the last read found over to
 * later writes. An unreadable file blocks writing; a damaged one is renamed out of the way, at
 * once or, if that fails, before the next write. `Read` has to come before the first `Write`,
 * because both flags start out false and a write then replaces what is there.
 */
#include "foundation/files/EncodedFile.h"

#include "foundation/Namespaces.h"
#include "foundation/files/ExtensionMethod.h"
#include "foundation/files/FileSaveUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Files.h"

// `FileSaveUtil::Load` cannot tell a damaged file from a missing one and its `Save` logs every retry, so this uses
// their paths and encoding but handles the failures itself.

namespace Quillfern::inline Core {
namespace {

bool IsTaken(const std::string& path) { return Files::Exists(path) || Files::FolderExists(path); }

}

bool EncodedFile::Read(const std::function<void(const std::string& text)>& read) {
    // Each read judges the file afresh, so one that has become readable can be written again.
    _isDamagedInPlace = false;
    _isLeftAlone = false;
    if (!IsTaken(Path())) return false;

    std::string message;
    try {
        // A folder in its place holds no record, and moving it aside loses nothing.
        const std::string text = Files::Exists(Path()) ? Files::ReadText(Path()) : std::string();
        // Decoding and the caller's parsing share this `try`, so a `std::runtime_error` from
        // either counts as damage, while a `FileError` means the file could not be read.
        read(ExtensionMethod::DecodeFromBase64(text));
        return true;
    } catch (const FileError& failure) {
        _isLeftAlone = true;
        Log::Error(
            Format("[{0} - Load] \"{1}\" cannot be read, so it is left as it is and nothing will be saved in it: {2}",
                   _tag, _name, failure.what()));
        return false;
    } catch (const std::runtime_error& damage) {
        message = Format("[{0} - Load] \"{1}\" is damaged and starts anew: {2}\n", _tag, _name, damage.what());
    }
    // Set before the attempt and cleared by `SetAside` only after the rename, so a failed rename
    // leaves it true and `Write` tries again.
    _isDamagedInPlace = true;
    try {
        message += "It is kept as " + SetAside();
    } catch (const FileError& failure) {
        message += failure.what();
    }
    Log::Error(message);
    return false;
}

bool EncodedFile::Write(std::string_view text) {
    if (_isLeftAlone) return true;
    try {
        // If this throws, the replacement below is skipped and the flag stays set, so the damaged
        // content is not overwritten.
        if (_isDamagedInPlace && IsTaken(Path())) SetAside();
        _isDamagedInPlace = false;
        Files::Replace(Path(), ExtensionMethod::EncodeToBase64(text));
        _hasLastWriteFailed = false;
    } catch (const FileError& failure) {
        // Logs only at the change from success to failure; the next write that succeeds arms it
        // again.
        if (!_hasLastWriteFailed) Log::Error(Format("[FileSaveUtil - Save] \"{0}\": {1}", _name, failure.what()));
        _hasLastWriteFailed = true;
    }
    return !_hasLastWriteFailed;
}

std::string EncodedFile::Path() const { return FileSaveUtil::GetFullPath(_name, true); }

std::string EncodedFile::SetAside() {
    std::string kept = Path() + ".corrupt";
    // Earlier kept copies are not overwritten: the first is "X.corrupt", the next "X.2.corrupt",
    // then "X.3.corrupt".
    for (int number = 2; IsTaken(kept); ++number) kept = Format("{0}.{1}.corrupt", Path(), number);
    Files::Rename(Path(), kept);
    _isDamagedInPlace = false;
    return kept;
}

}
