#include "services/device/DeviceInstallationInfo.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "foundation/text/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/WallClock.h"

namespace Quillfern::inline Analytics::inline DeviceInfo::DeviceInstallationInfo {
namespace {

using CollectionExtensions::IsNullOrEmpty;

struct Record {
    std::string channel;
    std::string campaign;
    DateTime installationDate;
    /// In the order they were first recorded.
    std::vector<std::string> accessedDates;
    DateTime lastCheckedDate = WallClock::UtcNow().Date();

    Record() {
        LoadInfo();
        if (installationDate != DateTime()) return;
        installationDate = WallClock::UtcNow();
        SaveInfo();
    }

    bool AddDay(const std::string& day) {
        const bool isNew = std::find(accessedDates.begin(), accessedDates.end(), day) == accessedDates.end();
        if (isNew) accessedDates.push_back(day);
        return isNew;
    }

    /// Older records hold both in the channel, the campaign starting at a word such as "spring_sale".
    void SplitChannel() {
        constexpr const char* BLANKS = " \t\r\n\v\f";
        for (std::size_t gap = channel.find_first_of(BLANKS, 1); gap != std::string::npos;) {
            const std::size_t word = channel.find_first_not_of(BLANKS, gap);
            const std::size_t wordEnd = channel.find_first_of(BLANKS, word);
            const std::size_t underscore = channel.find('_', word);
            if (underscore < std::min(wordEnd, channel.size()) - 1) {
                campaign = channel.substr(word);
                channel.resize(gap);
                return;
            }
            gap = wordEnd;
        }
    }

    void LoadInfo() {
        if (!Files::Exists(FilePath())) return;
        try {
            const Json json = Json::ParseObject(Files::ReadText(FilePath()));
            const auto installed = DateTime::ParseIso(json["installationDate"].AsString());
            if (!installed) throw JsonError("The installation date is not a date.");

            installationDate = *installed;
            for (const std::string& day : json["accessedDates"].AsStrings()) AddDay(day);
            channel = json["userAcquisitionChannel"].AsString();
            campaign = json["userCampaign"].AsString();
            if (IsNullOrEmpty(campaign)) SplitChannel();
        } catch (const std::runtime_error& error) {
            Log::Error(std::string("Failed to load device installation info: ") + error.what());
        }
    }

    void SaveInfo() const {
        const Json json = Json::Object({{"userAcquisitionChannel", channel},
                                        {"userCampaign", campaign},
                                        {"installationDate", installationDate.ToIso()},
                                        {"accessedDates", accessedDates}});
        try {
            Files::Replace(FilePath(), json.Pretty());
        } catch (const FileError& error) {
            Log::Error(std::string("Failed to save device installation info: ") + error.what());
        }
    }
};

/// The record, for one thread at a time.
class LockedRecord {
public:
    Record* operator->() const {
        static Record record;
        return &record;
    }

private:
    static inline std::mutex _mutex;
    std::scoped_lock<std::mutex> _lock{_mutex};
};

}

std::string FilePath() { return DataFolder::Path(InfoFileName); }

void RecordAccessDate() {
    const LockedRecord record;
    if (record->AddDay(WallClock::UtcNow().ToIsoDate())) record->SaveInfo();
}

int GetDaysSinceInstallation() {
    const LockedRecord record;
    const DateTime today = WallClock::UtcNow().Date();
    if (today > record->lastCheckedDate) {
        record->lastCheckedDate = today;
        record->SaveInfo();
    }
    return today.DaysSince(record->installationDate);
}

int GetActiveDaysCount() { return static_cast<int>(LockedRecord()->accessedDates.size()) - 1; }

DateTime InstallationDate() { return LockedRecord()->installationDate; }
std::string UserAcquisitionChannel() { return LockedRecord()->channel; }
std::string UserAcquisitionCampaign() { return LockedRecord()->campaign; }
void SetInstallationDate(DateTime date) { LockedRecord()->installationDate = date; }
void SetUserAcquisitionChannel(std::string channel) { LockedRecord()->channel = std::move(channel); }
void SetUserAcquisitionCampaign(std::string campaign) { LockedRecord()->campaign = std::move(campaign); }

void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign) {
    const LockedRecord record;
    const bool lacksChannel = IsNullOrEmpty(record->channel) || record->channel == "Unknown";
    const bool lacksCampaign = IsNullOrEmpty(record->campaign);
    if (lacksChannel) record->channel = channel;
    if (lacksCampaign) record->campaign = campaign;
    if (lacksChannel || lacksCampaign) record->SaveInfo();
}

}
