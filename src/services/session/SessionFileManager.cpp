/*
 * Turns the session record into JSON text and back, one key for each field under the field's own
 * name. Loading gives a record or nothing, and `SessionTimeTracker::Initialize` starts from an
 * empty record when it gets nothing. The ticker thread saves after a counted tick, and `Quit`
 * saves once more after that thread has been joined, so these two never write at the same moment.
 */
#include "services/session/SessionFileManager.h"

#include "platform/core/Log.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"

namespace Quillfern::inline Analytics::inline Session::SessionFileManager {

std::string FilePath() { return DataFolder::Path("session_data.json"); }

std::optional<SessionData> LoadSessionData() {
    if (!Files::Exists(FilePath())) return std::nullopt;
    try {
        const Json json = Json::ParseObject(Files::ReadText(FilePath()));
        // The texts are taken over unchecked. `Complete` has to run on the loaded record before it
        // is used, since it gives missing and malformed fields their first values.
        return SessionData{.sessionStartTime = json["sessionStartTime"].AsString(),
                           .elapsedTime = json["elapsedTime"].AsString(),
                           .sessionCount = json["sessionCount"].AsInt(),
                           .sessionId = json["sessionId"].AsString(),
                           .todayPlayTime = json["todayPlayTime"].AsString(),
                           .totalPlayTime = json["totalPlayTime"].AsString(),
                           .userTotalPlayTime = json["userTotalPlayTime"].AsString(),
                           .currentDate = json["currentDate"].AsString(),
                           .lastSessionEndTime = json["lastSessionEndTime"].AsString()};
    } catch (const std::runtime_error& error) {
        Log::Info(std::string("Failed to load session data: ") + error.what());
        return std::nullopt;
    }
}

void SaveSessionData(SessionData& sessionData, std::int64_t sessionDuration) {
    // The record is passed by reference, so the caller's copy changes too. A duration of 3661 is
    // stored as "01:01:01".
    sessionData.SetElapsedTimeSpan(sessionDuration);
    const Json json = Json::Object({{"sessionStartTime", sessionData.sessionStartTime},
                                    {"elapsedTime", sessionData.elapsedTime},
                                    {"sessionCount", sessionData.sessionCount},
                                    {"sessionId", sessionData.sessionId},
                                    {"todayPlayTime", sessionData.todayPlayTime},
                                    {"totalPlayTime", sessionData.totalPlayTime},
                                    {"userTotalPlayTime", sessionData.userTotalPlayTime},
                                    {"currentDate", sessionData.currentDate},
                                    {"lastSessionEndTime", sessionData.lastSessionEndTime}});
    try {
        // The whole record is written every time, so after a failed write the next successful one
        // loses nothing. Only a `FileError` is held back here.
        Files::Replace(FilePath(), json.Pretty());
    } catch (const FileError& error) {
        Log::Info(std::string("Failed to save session data: ") + error.what());
    }
}

}
