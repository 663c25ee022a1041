#include "services/device/DeviceInfoManager.h"

#include <algorithm>
#include <mutex>

#include "foundation/Namespaces.h"
#include "foundation/settings/BuildSetting.h"
#include "foundation/settings/Endpoints.h"
#include "foundation/text/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Device.h"
#include "platform/system/Encoding.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Uuid.h"
#include "platform/system/http/Http.h"

namespace Quillfern::inline Analytics::inline DeviceInfo::DeviceInfoManager {
namespace {

using CollectionExtensions::IsNullOrEmpty;

constexpr const char* UNKNOWN_COUNTRY = "Unknown";
constexpr std::size_t MAX_ANSWER_BYTES = 1024;

struct DeviceInfoData {
    std::string countryCode;
    std::string deviceId;
    std::string operatingSystem;
    std::string googleAdId;
    std::string adjustId;
};

/// Held through a whole save too, so that the newer of two saves is the one that stays.
std::mutex mutex;
DeviceInfoData data;

std::string Get(std::string DeviceInfoData::*field) {
    const std::scoped_lock lock(mutex);
    return data.*field;
}

void Set(std::string DeviceInfoData::*field, std::string value) {
    const std::scoped_lock lock(mutex);
    data.*field = std::move(value);
}

void LoadInfo() {
    if (!Files::Exists(FilePath())) return;
    try {
        const Json json = Json::ParseObject(Files::ReadText(FilePath()));
        const std::scoped_lock lock(mutex);
        data = {.countryCode = json["countryCode"].AsString(),
                .deviceId = json["deviceId"].AsString(),
                .operatingSystem = json["operatingSystem"].AsString(),
                .googleAdId = json["googleAdId"].AsString(),
                .adjustId = json["adjustId"].AsString()};
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("Failed to load device info: ") + error.what());
    }
}

void SaveInfo() {
    try {
        const std::scoped_lock lock(mutex);
        const Json json = Json::Object({{"countryCode", data.countryCode},
                                        {"deviceId", data.deviceId},
                                        {"operatingSystem", data.operatingSystem},
                                        {"googleAdId", data.googleAdId},
                                        {"adjustId", data.adjustId}});
        Files::Replace(FilePath(), json.Pretty());
    } catch (const FileError& error) {
        Log::Error(std::string("Failed to save device info: ") + error.what());
    }
}

void InitializeValues() {
    if (IsNullOrEmpty(DeviceId())) SetDeviceId(Uuid::New());
    if (IsNullOrEmpty(OperatingSystem())) SetOperatingSystem(Device::Current().operatingSystem);
}

/// A stored code is never asked for again, so a captive portal's page must not pass for one.
bool LooksLikeCountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return (text.size() == 2 || text.size() == 3) && std::all_of(text.begin(), text.end(), isLetter);
}

void TakeCountryCode(const HttpResponse& response) {
    const std::string code(Encoding::Trim(response.body));
    if (!response.Succeeded() || (!code.empty() && !LooksLikeCountryCode(code))) {
        Log::Error("Error fetching country code: " +
                   (response.Succeeded() ? "The answer is no country code." : response.error));
        SetCountryCode(UNKNOWN_COUNTRY);
        return;
    }
    SetCountryCode(code);
    SaveInfo();
    Log::Info("Country code fetched and saved: " + code);
}

void CheckInitializationCompletion(const std::function<void()>& onInitialized) {
    if (onInitialized && !IsNullOrEmpty(CountryCode())) Log::Guard(onInitialized);
}

void StartFetchCountryCodeThread(const std::string& service, std::function<void()> onInitialized) {
    Http::Send({.url = service + "/country", .maxAnswerBytes = MAX_ANSWER_BYTES},
               [onInitialized = std::move(onInitialized)](const HttpResponse& response) {
                   TakeCountryCode(response);
                   CheckInitializationCompletion(onInitialized);
               });
}

}

std::string FilePath() { return DataFolder::Path(InfoFileName); }

void Initialize(std::function<void()> onInitialized) {
    LoadInfo();
    InitializeValues();

    const std::string service = Endpoints::Load().geolocation;
    const bool isCountryKnown = !IsNullOrEmpty(CountryCode()) && CountryCode() != UNKNOWN_COUNTRY;
    if (!isCountryKnown && service.empty()) SetCountryCode(UNKNOWN_COUNTRY);
    SaveInfo();

    if (isCountryKnown || service.empty()) return CheckInitializationCompletion(onInitialized);
    StartFetchCountryCodeThread(service, std::move(onInitialized));
}

std::string CountryCode() { return Get(&DeviceInfoData::countryCode); }
std::string DeviceId() { return Get(&DeviceInfoData::deviceId); }
std::string OperatingSystem() { return Get(&DeviceInfoData::operatingSystem); }
std::string GoogleAdId() { return Get(&DeviceInfoData::googleAdId); }
std::string AdjustId() { return Get(&DeviceInfoData::adjustId); }

void SetCountryCode(std::string countryCode) { Set(&DeviceInfoData::countryCode, std::move(countryCode)); }
void SetDeviceId(std::string deviceId) { Set(&DeviceInfoData::deviceId, std::move(deviceId)); }
void SetOperatingSystem(std::string operatingSystem) {
    Set(&DeviceInfoData::operatingSystem, std::move(operatingSystem));
}

void SetGoogleAdId(std::string googleAdId) {
    Set(&DeviceInfoData::googleAdId, std::move(googleAdId));
    SaveInfo();
}

void SetAdjustId(std::string adId) {
    if (IsNullOrEmpty(adId)) return;
    Set(&DeviceInfoData::adjustId, std::move(adId));
    SaveInfo();
}

std::string BuildVersion() { return std::string(Application::Version()); }

bool IsVaildBuildVersion() {
    const std::string version = BuildVersion();
    return BuildSetting::IS_DEV() ||
           (version.ends_with(".0.0") && std::count(version.begin(), version.end(), '.') == 2);
}

}
