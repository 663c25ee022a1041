/*
 * Finds colours by name in one table shared by the whole program, and reads hex text once the name
 * lookup has failed. The table is changed without a lock, so `SetNamed` must not run while another
 * thread looks names up.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> PURE{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x00FF00},
    {"grey", 0x808080},
    {"magenta", 0xFF00FF},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

using Names = std::array<std::pair<std::string_view, Color>, PURE.size()>;

// Built on first use, so it is ready even for a lookup made while other statics are being
// initialised.
Names& Shades() {
    static Names shades = [] {
        Names pure;
        std::ranges::transform(PURE, pure.begin(),
                               [](const auto& named) { return std::pair(named.first, Color::Hex(named.second)); });
        return pure;
    }();
    return shades;
}

}

std::optional<Color> Color::Named(std::string_view name) {
    // Names are compared letter for letter, so "Red" is not found.
    const auto found = std::ranges::find(Shades(), name, &Names::value_type::first);
    if (found == Shades().end()) return {};
    return found->second;
}

bool Color::SetNamed(std::string_view name, Color color) {
    const auto found = std::ranges::find(Shades(), name, &Names::value_type::first);
    if (found == Shades().end()) return false;
    found->second = color;
    return true;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (const auto named = Named(text)) return named;
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    // The short forms have one digit a channel. In "#F80" the 8 gives 8 / 15, the same as 0x88 /
    // 255 in "#FF8800".
    const std::size_t width = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so comparing the end refuses
        // text such as "#1G0000".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}
