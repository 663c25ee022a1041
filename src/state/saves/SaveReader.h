#pragma once

#include <string>
#include <string_view>

#include "state/saves/SaveNode.h"

namespace Orvanstead {

/// Reads the save files' lenient JSON: quotes are optional, and a comma may trail. A key that comes twice takes its
/// later value. No record stores an array, so one reads as a value that holds nothing.
class SaveReader {
public:
    static constexpr int MAX_DEPTH = 32;

    /// Throws `std::runtime_error`, which says what is wrong and where, unless the text is one object or array.
    static SaveNode Read(std::string_view text);

private:
    explicit SaveReader(std::string_view text) : _text(text) {}

    SaveNode ReadValue(int depth);
    SaveNode ReadObject(int depth);
    SaveNode SkipArray(int depth);
    std::string ReadScalar();
    std::string ReadQuoted();
    std::string ReadCodeUnits();

    /// Moves past a separating comma; false at the closing bracket, which it also moves past.
    bool HasMore(char closing, bool isFirst);
    void SkipBlanks();
    bool Take(char wanted);
    char TakeAny();
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string_view _text;
    std::size_t _at = 0;
};

}
