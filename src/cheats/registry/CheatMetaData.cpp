/*
 * Keeps the console's selected group and the cheats' statuses in memory and mirrors them to a JSON
 * file. CreateMetaData reads the file once; after that, each setter changes the record and writes
 * the whole of it back. Statuses are found by a hash of group and cheat name, so the names
 * themselves are not stored. File errors of type std::runtime_error are logged and do not reach
 * the caller.
 */
#include "cheats/registry/CheatMetaData.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/logging/LogClassPrinter.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Encoding.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace Quillfern {
namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("CheatMetaData", "2266bb");
    return printer;
}

}

std::string CheatMetaData::FILE_PATH() { return DataFolder::Path("cheat_metafile.json"); }

CheatMetaData CheatMetaData::CreateMetaData() {
    CheatMetaData record;
    if (!Files::Exists(FILE_PATH())) return record;
    try {
        const std::string text = Files::ReadText(FILE_PATH());
        // A blank file counts as a missing one, and returns before the parser could report it as
        // an error.
        if (Encoding::Trim(text).empty()) return record;
        const Json json = Json::Parse(text);
        record._lastSelectGroupIndex = json["_lastSelectGroupIndex"].AsInt();
        for (const Json& entry : json["_cheatStatusDatas"].Items()) {
            record._cheatStatusDatas.push_back({entry["GroupCheatHash"].AsInt(), entry["Status"].AsString()});
        }
    } catch (const std::runtime_error& failure) {
        // What was read before the failure stays in the record: if the third entry throws, the
        // group index and the first two entries are still returned.
        Printer().Error("CreateMetaData", std::string("Failed to load CheatMetaData: ") + failure.what());
    }
    return record;
}

void CheatMetaData::SaveMetaData() const {
    Json entries = Json::Array();
    for (const CheatStatusData& entry : _cheatStatusDatas) {
        entries.Push(Json::Object({{"GroupCheatHash", entry.GroupCheatHash}, {"Status", entry.Status}}));
    }
    const Json json = Json::Object({{"_lastSelectGroupIndex", _lastSelectGroupIndex}, {"_cheatStatusDatas", entries}});
    try {
        Files::Replace(FILE_PATH(), json.Pretty());
    } catch (const std::runtime_error& failure) {
        // The record in memory keeps the change, and the next save writes everything again.
        Printer().Error("SaveMetaData", std::string("Failed to save CheatMetaData: ") + failure.what());
    }
}

// Runs two sums over the UTF-16 units, one for those at even places and one for those at odd
// places, then joins them. For "a", sums[0] becomes (5381 * 33) ^ 97 = 177604, sums[1] stays 5381,
// and the result is 372029373. The arithmetic is unsigned because it is meant to wrap at 32 bits.
// The results are stored in the file, so any change here cuts saved statuses off from their
// cheats.
std::int32_t CheatMetaData::Hash(std::string_view text) {
    const std::string bytes = Encoding::ToUtf16Le(text);
    const auto byteAt = [&](std::size_t index) -> std::uint32_t { return static_cast<unsigned char>(bytes[index]); };

    std::array<std::uint32_t, 2> sums{5381, 5381};
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
        const std::uint32_t unit = byteAt(2 * i) | (byteAt(2 * i + 1) << 8U);
        // Text after a null character does not count towards the key.
        if (unit == 0) break;
        sums[i % 2] = (sums[i % 2] * 33) ^ unit;
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941);
}

// Gives no value for any other text, including the empty status of a cheat that was never saved,
// so callers can tell "not saved" from "False".
std::optional<bool> CheatMetaData::ParseBool(std::string_view status) {
    std::string word(Encoding::Trim(status));
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which bytes above 127 may become.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

void CheatMetaData::SetLastSelectGroupIndex(int index) {
    _lastSelectGroupIndex = index;
    SaveMetaData();
}

std::string CheatMetaData::GetStatus(const std::string& groupName, const std::string& cheatName) {
    return GetorCreateCheatItemData(groupName, cheatName).Status;
}

void CheatMetaData::SetStatus(const std::string& groupName, const std::string& cheatName, std::string status) {
    GetorCreateCheatItemData(groupName, cheatName).Status = std::move(status);
    SaveMetaData();
}

// An unknown pair gets an entry with an empty status, so even GetStatus can add one; it reaches
// the file with the next save. The reference returned is good only until another entry is added,
// as the vector may then move.
CheatStatusData& CheatMetaData::GetorCreateCheatItemData(const std::string& groupName, const std::string& cheatName) {
    const std::int32_t key = Hash(groupName + "_" + cheatName);
    const auto found = std::ranges::find(_cheatStatusDatas, key, &CheatStatusData::GroupCheatHash);
    return found != _cheatStatusDatas.end() ? *found : _cheatStatusDatas.emplace_back(CheatStatusData{key});
}

}
