/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back whole.
 * `SetInt` changes it and saves at once, while `DeleteAll` clears only the memory.
 */
#include "platform/system/Preferences.h"

#include "platform/core/Log.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace Platform::Preferences {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

Json Load() {
    const std::string path = DataFolder::Path(FILE_NAME);
    if (!Files::Exists(path)) return Json::Object();
    try {
        return Json::ParseObject(Files::ReadText(path));
    } catch (const std::runtime_error& error) {
        // The unreadable file stays on disk until the next save replaces it.
        Log::Warning(std::string("The preferences cannot be read and start afresh: ") + error.what());
        return Json::Object();
    }
}

Json& Values() {
    static Json values = Load();
    return values;
}

}

int GetInt(std::string_view key, int fallback) { return Values()[key].AsInt(fallback); }

void SetInt(std::string_view key, int value) {
    // An unchanged number costs no write. The kind is checked too, because a missing key also
    // reads as 0 and setting 0 must still store it.
    if (Values()[key].IsNumber() && GetInt(key) == value) return;
    Values().Set(key, value);
    Save();
}

void DeleteAll() { Values() = Json::Object(); }

void Save() {
    try {
        Files::Replace(DataFolder::Path(FILE_NAME), Values().Pretty());
    } catch (const FileError& error) {
        Log::Error(std::string("The preferences were not saved: ") + error.what());
    }
}

}
