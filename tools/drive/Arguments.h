#pragma once

#include <string>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

namespace Orvanstead::Drive {

/// The words of a command's line, taken from the left. A missing or malformed one throws `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    std::string Word();
    /// Not negative.
    int Count();
    double Number();
    /// Two numbers that count from the top left, as a screen point of the game.
    Vec2 Point();
    /// What is left of the line, which may be nothing.
    std::string Rest();
    /// What is left of the line, which must be something.
    std::string Text();
    /// Throws when anything is left.
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

/// Between a picture's pixels, from the top left, and the game's screen points; the same both ways.
Vec2 Flipped(Vec2 point);

}
