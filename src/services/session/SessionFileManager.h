#pragma once

#include <optional>

#include "services/session/SessionData.h"

/// The record's file. A failure is logged, never thrown.
namespace Quillfern::inline Analytics::inline Session::SessionFileManager {

std::string FilePath();

/// Nothing when the file is missing or unreadable.
std::optional<SessionData> LoadSessionData();
/// Makes `sessionDuration` the record's elapsed time first.
void SaveSessionData(SessionData& sessionData, std::int64_t sessionDuration);

}
