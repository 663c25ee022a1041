#pragma once

#include <string>
#include <vector>

namespace Quillfern::inline Core {

/// The framework's player record as it is stored: the fields are the file's members, in its order.
struct UserData {
    static constexpr const char* FILE_NAME = "UserData";
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int cur_stage = 1;
    int level = 1;
    float totalIaaRev = 0;
    float totalAdRvRev = 0;
    float lastRvRev = 0;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;
    std::string timeOffsetStr;

    /// A record that is missing or incomplete is made whole and written at once. A file that holds no record is set
    /// aside first; one that cannot be opened is never written.
    static UserData Load();
    void Save();
};

}
