#include "state/saves/SaveFile.h"

#include "foundation/Namespaces.h"
#include "foundation/files/ExtensionMethod.h"
#include "foundation/files/FileSaveUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Files.h"
#include "state/saves/SaveReader.h"

// `FileSaveUtil::Load` cannot tell a damaged file from a missing one and its `Save` logs every retry, so this uses
// their paths and encoding but handles the failures itself.

namespace Orvanstead {
namespace {

bool IsTaken(const std::string& path) { return Files::Exists(path) || Files::FolderExists(path); }

}

std::optional<SaveNode> SaveFile::Read() {
    _isDamagedInPlace = false;
    if (!IsTaken(Path())) return {};

    std::string message;
    try {
        return SaveReader::Read(ExtensionMethod::DecodeFromBase64(Files::ReadText(Path())));
    } catch (const std::runtime_error& damage) {
        message = Format("[SaveDataBase - Load] \"{0}\" is damaged and starts anew: {1}\n", _name, damage.what());
    }
    _isDamagedInPlace = true;
    try {
        message += "It is kept as " + SetAside();
    } catch (const FileError& failure) {
        message += failure.what();
    }
    Log::Error(message);
    return {};
}

bool SaveFile::Write(const SaveNode& root) {
    try {
        if (_isDamagedInPlace && IsTaken(Path())) SetAside();
        _isDamagedInPlace = false;
        Files::Replace(Path(), ExtensionMethod::EncodeToBase64(root.ToText()));
        _hasLastWriteFailed = false;
    } catch (const FileError& failure) {
        if (!_hasLastWriteFailed) Log::Error(Format("[FileSaveUtil - Save] \"{0}\": {1}", _name, failure.what()));
        _hasLastWriteFailed = true;
    }
    return !_hasLastWriteFailed;
}

std::string SaveFile::Path() const { return FileSaveUtil::GetFullPath(_name, true); }

std::string SaveFile::SetAside() {
    std::string kept = Path() + ".corrupt";
    for (int number = 2; IsTaken(kept); ++number) kept = Format("{0}.{1}.corrupt", Path(), number);
    Files::Rename(Path(), kept);
    _isDamagedInPlace = false;
    return kept;
}

}
