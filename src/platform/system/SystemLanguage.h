#pragma once

namespace Platform {

/// Language numbers are stored in the preferences, so they never change. Every number from 0 to `Unknown` is a
/// language; only those that the game tells apart have a name.
enum class SystemLanguage : int {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 43,
};

}
