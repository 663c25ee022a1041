#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/DateTime.h"

/// How long and how often the application is used, kept in "session_data.json". Any thread may call.
namespace Quillfern::inline Analytics::inline Session::SessionTimeTracker {

/// Begins a session and starts the ticker, once.
void Initialize();

/// These three do nothing before `Initialize`.
void Pause();
void Resume();
/// Joins the ticker, then stamps and saves the record. Only the first call does.
void Quit();

/// The getters throw `std::logic_error` before `Initialize`.
int GetSessionCount();
double GetElapsedTimeSeconds();
double GetTodayPlayTimeSeconds();
double GetTotalPlayTimeSeconds();
double GetUserTotalPlayTimeSeconds();
DateTime GetSessionStartTimeDateTime();

}
