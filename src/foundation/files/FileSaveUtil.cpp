/*
 * Saves, loads, finds and deletes whole files by name. The operations turn down an empty name,
 * then derive the path; saving, reading and deleting run inside `Attempt`, which turns an
 * exception into a log line and a failed result. The name option is part of the path, so a file
 * must be loaded, checked and deleted with the same `useEncodeFileName` it was saved with.
 */
#include "foundation/files/FileSaveUtil.h"

#include "foundation/Namespaces.h"
#include "foundation/files/ExtensionMethod.h"
#include "platform/core/Log.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"

namespace Quillfern::inline Core::FileSaveUtil {
namespace {

constexpr const char* NO_DATA = "[Quillfern.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.";

bool CheckName(std::string_view fileName, const std::string& operation) {
    if (fileName.empty()) Log::Error("[Quillfern.Core.FileSaveUtil." + operation + "] 파일명이 비어있습니다.");
    return !fileName.empty();
}

// Runs `work` and tells whether it finished. Only `std::runtime_error` and types derived from it
// are caught; other exceptions reach the caller.
bool Attempt(const std::string& operation, const auto& work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[FileSaveUtil - " + operation + "] " + error.what() + "\n\n");
        return false;
    }
}

bool Write(std::string_view fileName, bool useEncodeFileName, std::string_view bytes) {
    return Attempt("Save", [&] { Files::Replace(GetFullPath(fileName, useEncodeFileName), bytes); });
}

// A missing file gives an empty optional without a log line, as it is no error. `content` is
// assigned only after `reader` has returned, so a failure halfway leaves it empty too.
std::optional<std::string> Read(std::string_view fileName, bool useEncodeFileName, const auto& reader) {
    std::optional<std::string> content;
    if (!CheckName(fileName, "Load")) return content;
    const std::string path = GetFullPath(fileName, useEncodeFileName);
    if (Files::Exists(path)) Attempt("Load", [&] { content = reader(path); });
    return content;
}

}

std::string GetFullPath(std::string_view fileName, bool useEncodeFileName) {
    return useEncodeFileName ? DataFolder::Path(ExtensionMethod::EncodeToBase64(fileName)) : DataFolder::Path(fileName);
}

bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!CheckName(fileName, "Save")) return false;
    // Empty text only earns a warning and is still written, whereas `SaveBytes` refuses absent
    // data.
    if (data.empty()) Log::Warning(NO_DATA);
    // The conditional yields a view. The encoded string behind it is a temporary that lives until
    // this statement ends, so keeping the view in a variable first would leave it dangling.
    return Write(fileName, useEncodeFileName, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : data);
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    const auto readText = [useEncodeData](const std::string& path) {
        const std::string text = Files::ReadText(path);
        // This runs inside `Attempt`, so a decoding error is logged there instead of reaching the
        // caller.
        return useEncodeData ? ExtensionMethod::DecodeFromBase64(text) : text;
    };
    // An empty result may also mean that the file holds empty text; `Exists` tells a missing file
    // apart.
    return Read(fileName, useEncodeFileName, readText).value_or("");
}

bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    if (!CheckName(fileName, "Save")) return false;
    if (!data) Log::Warning(NO_DATA);
    // The test of `data` comes first because `*data` is undefined on an empty optional.
    return data && Write(fileName, useEncodeFileName, *data);
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    // Hands the optional on as it is, so unlike in `Load` a failure stays distinct from empty
    // content.
    return Read(fileName, useEncodeFileName, Files::Read);
}

bool Exists(std::string_view fileName, bool useEncodeFileName) {
    return CheckName(fileName, "Exists") && Files::Exists(GetFullPath(fileName, useEncodeFileName));
}

void Delete(std::string_view fileName, bool useEncodeFileName) {
    if (!CheckName(fileName, "Delete")) return;
    Attempt("Delete", [&] { Files::Delete(GetFullPath(fileName, useEncodeFileName)); });
}

}
