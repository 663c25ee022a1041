#pragma once

#include <functional>
#include <string>

/// The device record, "device_info.json". Any thread may read and set; a plain setter changes memory only.
namespace Quillfern::inline Analytics::inline DeviceInfo::DeviceInfoManager {

inline constexpr const char* InfoFileName = "device_info.json";

std::string FilePath();

/// Loads the record, fills its gaps and saves it. `onInitialized` runs once the country is settled: inside this
/// call, or on the thread of the request that asks for it.
void Initialize(std::function<void()> onInitialized);

/// Empty while it is being asked for, and "Unknown" when nobody could tell.
std::string CountryCode();
/// Random, made on the first start.
std::string DeviceId();
std::string OperatingSystem();
std::string GoogleAdId();
std::string AdjustId();

void SetCountryCode(std::string countryCode);
void SetDeviceId(std::string deviceId);
void SetOperatingSystem(std::string operatingSystem);

/// These two also save. An empty `adId` is ignored.
void SetGoogleAdId(std::string googleAdId);
void SetAdjustId(std::string adId);

std::string BuildVersion();
/// True in a developer build, and for a version of the form "x.0.0".
bool IsVaildBuildVersion();

}
