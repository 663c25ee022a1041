#pragma once

#include <string_view>

/// Small values that outlive a run, kept in "preferences.json" in the data folder. Main thread only.
namespace Platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);

/// A changed value is on disk when this returns.
void SetInt(std::string_view key, int value);

/// Forgets every key; `Save` makes that last.
void DeleteAll();
void Save();

}
