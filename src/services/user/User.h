#pragma once

#include <optional>

#include "foundation/Namespaces.h"
#include "platform/core/Event.h"
#include "platform/system/BigInt.h"
#include "platform/system/DateTime.h"
#include "services/user/UserData.h"

namespace Quillfern::inline Core {

/// The framework's general player record; the hotel's own state lives in its save records. The record is loaded by
/// `Init` or on first use, and changes reach the disk only with `Save`. Main thread only.
class User {
public:
    using UserData = Core::UserData;

    static constexpr int SKIN_ID_MAX = UserData::SKIN_ID_MAX;
    static constexpr int BANNER_ID_MAX = UserData::BANNER_ID_MAX;
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    static inline Event<int> OnChangedCoinEvent;
    static inline Event<const BigInt&> OnChangeBigCoinEvent;
    /// These two are not stored.
    static inline int LastLoseCoin = 0;
    static inline DateTime LastAdTime;

    /// With `dataClear`, a record that is already loaded is read anew.
    static void Init(bool dataClear);
    static bool IsInitialize() { return _data.has_value(); }
    static void Save();

    /// These four store a negative value as 0.
    static int Coin() { return Data().coin; }
    static void SetCoin(int value);
    static int RoundCoin() { return Data().roundCoin; }
    static void SetRoundCoin(int value);
    static int Key() { return Data().key; }
    static void SetKey(int value);
    static const BigInt& BigCoin() { return _bigCoin; }
    static void SetBigCoin(const BigInt& value);

    static int Stage() { return Data().stage; }
    static void SetStage(int value) { Change().stage = value; }
    static int CurStage() { return Data().cur_stage; }
    static void SetCurStage(int value) { Change().cur_stage = value; }
    static int Level() { return Data().level; }
    static void SetLevel(int value) { Change().level = value; }
    static int Score() { return Data().score; }
    static void SetScore(int value) { Change().score = value; }
    static int LastRanking() { return Data().last_ranking; }
    static void SetLastRanking(int value) { Change().last_ranking = value; }

    static int Skin() { return Data().skin; }
    static void SetSkin(int value) { Change().skin = value; }
    static int Item() { return Data().item; }
    static void SetItem(int value) { Change().item = value; }
    static int Color() { return Data().color; }
    static void SetColor(int value) { Change().color = value; }
    static std::string NickName() { return Data().nick_name; }
    static void SetNickName(std::string value) { Change().nick_name = std::move(value); }
    static std::string Country() { return Data().country; }
    static void SetCountry(std::string value) { Change().country = std::move(value); }
    static bool IsCountryUnlocked() { return Data().is_country_unlocked; }
    static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }
    static bool IsRewardShown() { return Data().is_reward_shown; }
    static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }

    static int AdImpressionCount() { return Data().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }
    static int IsImpressionCount() { return Data().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
    static float TotalIaaRev() { return Data().totalIaaRev; }
    static void SetTotalIaaRev(float value) { Change().totalIaaRev = value; }
    static float TotalAdRvRev() { return Data().totalAdRvRev; }
    static void SetTotalAdRvRev(float value) { Change().totalAdRvRev = value; }
    static float LastRvRev() { return Data().lastRvRev; }
    static void SetLastRvRev(float value) { Change().lastRvRev = value; }
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value);

    /// Nothing while no record is loaded. The first identifier set is the one that stays.
    static std::optional<std::string> FIREBASE_UID();
    static void SetFIREBASE_UID(std::string value);

    /// A skin beyond the lists reads as 0 or false, and writing it makes them grow. A negative id is ignored.
    static int GetSkinCnt(int skinID);
    static bool IsSkinFound(int skinID);
    static bool IsSkinUnlocked(int skinID);
    static void IncreaseSkinCnt(int skinID, int val);
    static void SetSkinFound(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();

    /// An unknown banner reads as 0 and is not counted.
    static int GetBannerCount(int bannerID);
    static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

    static DateTime UtcNow();
    /// By the offset from UTC that the device had when the record was made.
    static DateTime LocalNow();

private:
    static UserData& Data();
    static UserData& Change();
    static void TurnBannerDay(int bannerID);

    static inline std::optional<UserData> _data;
    static inline bool _dirty = false;
    static inline BigInt _bigCoin;
};

}
