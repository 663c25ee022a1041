#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/system/DateTime.h"

/// The installation record, "device_installation_info.json", loaded or begun on first use. Days are UTC days.
/// Any thread may call; a plain setter changes memory only.
namespace Quillfern::inline Analytics::inline DeviceInfo::DeviceInstallationInfo {

inline constexpr const char* InfoFileName = "device_installation_info.json";

std::string FilePath();

/// Notes today as a day of use, and saves if it is a new one.
void RecordAccessDate();
int GetDaysSinceInstallation();
/// The days of use after the first.
int GetActiveDaysCount();

DateTime InstallationDate();
std::string UserAcquisitionChannel();
std::string UserAcquisitionCampaign();
void SetInstallationDate(DateTime date);
void SetUserAcquisitionChannel(std::string channel);
void SetUserAcquisitionCampaign(std::string campaign);

/// Fills in whichever of the two is not known yet, and saves if either was.
void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);

}
