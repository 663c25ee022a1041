#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

/// Text with `<color=yellow>`, `<color=#rrggbb>` or `<color=#rrggbbaa>` ... `</color>` tags, which nest.
/// Anything else between angle brackets is ordinary text.
namespace Platform::RichText {

struct Span {
    std::string_view text;
    std::optional<Color> color; ///< Empty outside every tag.
};

/// The spans point into `text`.
std::vector<Span> Parse(std::string_view text);

std::string WithoutTags(std::string_view text);

}
