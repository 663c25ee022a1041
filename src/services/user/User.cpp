/*
 * Reads and changes one static player record, along with a big coin amount that has a file of its
 * own. Access to the record goes through `Data`, which loads it on first use, or through `Change`,
 * which also marks it as dirty for `Save`. Small helpers let a list be shorter than the id asked
 * for. A banner's daily count is set back only when it is next read or raised.
 */
#include "services/user/User.h"

#include <algorithm>
#include <limits>

#include "foundation/files/FileSaveUtil.h"
#include "foundation/text/CollectionExtensions.h"
#include "platform/system/WallClock.h"

namespace Quillfern::inline Core {
namespace {

constexpr double SECONDS_PER_HOUR = 3600;

bool Has(const auto& values, int id) { return id >= 0 && id < std::ssize(values); }

template <class T>
T At(const std::vector<T>& values, int id) {
    return Has(values, id) ? values[id] : T{};
}

template <class T>
void Put(std::vector<T>& values, int id, T value) {
    if (id < 0) return;
    // Growing fills the gap with zeros: writing id 7 to a list of 5 makes it 8 long, and ids 5 and
    // 6 read as 0 or false.
    if (!Has(values, id)) values.resize(static_cast<std::size_t>(id) + 1);
    values[id] = value;
}

void Increase(std::vector<int>& counts, int id, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 instead of
    // overflowing.
    Put(counts, id, static_cast<int>(std::clamp<std::int64_t>(At(counts, id) + amount, Limits::min(), Limits::max())));
}

}

void User::Init(bool dataClear) {
    // Set by the first load alone, so a later `Init` does not move it.
    if (!_data) LastAdTime = WallClock::LocalNow();
    if (dataClear || !_data) _data = UserData::Load();
    _bigCoin = BigInt::Parse(FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN)).value_or(0);
}

void User::Save() {
    // Reading the mark also clears it, so a second `Save` without a change in between writes
    // nothing.
    if (!std::exchange(_dirty, false)) return;
    Data().Save();
    FileSaveUtil::Save(FILENAME_BIGCOIN, _bigCoin.ToString(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
}

void User::SetCoin(int value) {
    Change().coin = std::max(value, 0);
    // Listeners get the stored value, not the argument: after `SetCoin(-5)` they receive 0.
    OnChangedCoinEvent(Coin());
}

void User::SetRoundCoin(int value) { Change().roundCoin = std::max(value, 0); }
void User::SetKey(int value) { Change().key = std::max(value, 0); }

void User::SetBigCoin(const BigInt& value) {
    // Must come before the assignment. On first use it runs `Init`, which reads the stored amount
    // into `_bigCoin` and would overwrite the new one.
    Change();
    _bigCoin = std::max(value, BigInt());
    OnChangeBigCoinEvent(_bigCoin);
}

void User::SetIsOnOpenAppAds(bool value) {
    // An unchanged value leaves the record unmarked and so causes no write.
    if (value != IsOnOpenAppAds()) Change().isOnOpenAppAds = value;
}

std::optional<std::string> User::FIREBASE_UID() { return _data ? std::optional(_data->fb_id) : std::nullopt; }

void User::SetFIREBASE_UID(std::string value) {
    if (CollectionExtensions::IsNullOrEmpty(Data().fb_id)) Change().fb_id = std::move(value);
}

int User::GetSkinCnt(int skinID) { return At(Data().skin_piece_cnt, skinID); }
bool User::IsSkinFound(int skinID) { return At(Data().skin_find, skinID); }
bool User::IsSkinUnlocked(int skinID) { return At(Data().skin_unlock, skinID); }
void User::IncreaseSkinCnt(int skinID, int val) { Increase(Change().skin_piece_cnt, skinID, val); }
void User::SetSkinFound(int skinID) { Put(Change().skin_find, skinID, true); }
void User::SetSkinUnlocked(int skinID) { Put(Change().skin_unlock, skinID, true); }
// Covers the skins the list has now; an id beyond its end still reads as locked.
void User::SetSkinUnlockedAll() { Change().skin_unlock.assign(Data().skin_unlock.size(), true); }

int User::GetBannerCount(int bannerID) { return At(Data().banner_total_cnt, bannerID); }

int User::GetDailyBannerCount(int bannerID) {
    // The list of totals decides which banners exist. The daily lists are then indexed without a
    // check, so they must be at least as long.
    if (!Has(Data().banner_total_cnt, bannerID)) return 0;
    TurnBannerDay(bannerID);
    return Data().banner_daily_cnt[bannerID];
}

void User::IncreaseBannerCount(int bannerID) {
    if (!Has(Data().banner_total_cnt, bannerID)) return;
    // An old day's count has to go before the new one is added: 3 from yesterday becomes 0 and
    // then 1.
    TurnBannerDay(bannerID);
    Increase(Change().banner_total_cnt, bannerID, 1);
    Increase(Change().banner_daily_cnt, bannerID, 1);
}

DateTime User::UtcNow() { return WallClock::UtcNow(); }

DateTime User::LocalNow() {
    // The offset is a text in hours: "5.5" adds 19800 seconds, and a text that is no number adds
    // none.
    return UtcNow().AddSeconds(CollectionExtensions::DoubleValue(Data().timeOffsetStr, 0) * SECONDS_PER_HOUR);
}

UserData& User::Data() {
    if (!_data) Init(false);
    return *_data;
}

UserData& User::Change() {
    _dirty = true;
    return Data();
}

void User::TurnBannerDay(int bannerID) {
    const int today = WallClock::LocalNow().Split().day;
    if (Data().banner_daily_time[bannerID] == today) return;
    Change().banner_daily_time[bannerID] = today;
    Change().banner_daily_cnt[bannerID] = 0;
}

}
