/*
 * Keeps the player record in one encoded JSON file. `ForEachMember` pairs the stored names with
 * the fields, and both directions use it: `Load` runs it with `Read` to fill a record that starts
 * from defaults, and `Save` runs it to gather the fields for writing. `Load` then mends the banner
 * lists and the hour offset, and saves at once if either was lacking.
 */
#include "services/user/UserData.h"

#include "foundation/Namespaces.h"
#include "foundation/files/EncodedFile.h"
#include "foundation/text/CollectionExtensions.h"
#include "platform/core/Format.h"
#include "platform/system/Json.h"
#include "platform/system/WallClock.h"

namespace Quillfern::inline Core {
namespace {

// These names are the keys in the stored file. Renaming one makes `Load` miss the value saved
// under the old name, and a field left out here is neither read nor written.
void ForEachMember(UserData& data, const auto& visit) {
    visit("score", data.score);
    visit("last_ranking", data.last_ranking);
    visit("fb_id", data.fb_id);
    visit("color", data.color);
    visit("skin", data.skin);
    visit("item", data.item);
    visit("coin", data.coin);
    visit("key", data.key);
    visit("stage", data.stage);
    visit("cur_stage", data.cur_stage);
    visit("level", data.level);
    visit("totalIaaRev", data.totalIaaRev);
    visit("totalAdRvRev", data.totalAdRvRev);
    visit("lastRvRev", data.lastRvRev);
    visit("adimpressionCount", data.adimpressionCount);
    visit("rvimpressionCount", data.rvimpressionCount);
    visit("isimpressionCount", data.isimpressionCount);
    visit("nick_name", data.nick_name);
    visit("country", data.country);
    visit("createTime", data.createTime);
    visit("updateTime", data.updateTime);
    visit("banner_total_cnt", data.banner_total_cnt);
    visit("banner_daily_cnt", data.banner_daily_cnt);
    visit("banner_daily_time", data.banner_daily_time);
    visit("skin_piece_cnt", data.skin_piece_cnt);
    visit("skin_unlock", data.skin_unlock);
    visit("skin_find", data.skin_find);
    visit("is_country_unlocked", data.is_country_unlocked);
    visit("is_reward_shown", data.is_reward_shown);
    visit("roundCoin", data.roundCoin);
    visit("isOnOpenAppAds", data.isOnOpenAppAds);
    visit("timeOffsetStr", data.timeOffsetStr);
}

void Read(const Json& json, int& value) { value = json.AsInt(value); }
void Read(const Json& json, bool& value) { value = json.AsBool(value); }
void Read(const Json& json, float& value) { value = json.AsFloat(value); }
void Read(const Json& json, std::string& value) { value = json.AsString(value); }

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    // Anything but an array leaves the default list in place. An array replaces it whole, length
    // included: three stored entries for `skin_unlock` leave 3, not 101.
    if (!json.IsArray()) return;
    values.clear();
    for (const Json& item : json.Items()) {
        T value{};
        Read(item, value);
        values.push_back(value);
    }
}

EncodedFile& File() {
    static EncodedFile file(UserData::FILE_NAME, "UserData");
    return file;
}

/// Null for a new record.
Json ReadFile() {
    Json json;
    File().Read([&json](const std::string& text) { json = Json::ParseObject(text); });
    return json;
}

}

UserData UserData::Load() {
    const Json json = ReadFile();
    // Set before the members are read, so that a stored creation time replaces it and only a
    // record without one keeps the present time.
    UserData data{.createTime = WallClock::LocalNow().ToUsText()};
    ForEachMember(data, [&json](const char* name, auto& value) { Read(json[name], value); });

    // Asks the JSON and not `data`, whose default list already holds 11 zeros and would hide the
    // gap.
    const bool lacksBanners = json["banner_total_cnt"].Items().empty();
    if (lacksBanners) {
        data.banner_total_cnt = data.banner_daily_cnt = data.banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
    }
    // One banner id indexes all three.
    data.banner_daily_cnt.resize(data.banner_total_cnt.size());
    data.banner_daily_time.resize(data.banner_total_cnt.size());

    const bool lacksOffset = CollectionExtensions::IsNullOrEmpty(data.timeOffsetStr);
    if (lacksOffset) data.timeOffsetStr = ToText(WallClock::UtcOffsetHours());

    if (lacksBanners || lacksOffset) data.Save();
    return data;
}

void UserData::Save() {
    // Stamped before the fields are gathered, or the file would carry the previous time.
    updateTime = WallClock::LocalNow().ToUsText();
    Json json;
    ForEachMember(*this, [&json](const char* name, const auto& value) { json.Set(name, value); });
    File().Write(json.Compact());
}

}
