#pragma once

namespace Quillfern::inline UI {

/// Also a character's index in a theme.
enum class CharacterType { _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, Comma, Period, Plus, Minus, None = 1000 };

enum class PunctuationMark { None, Comma, Period };

}
