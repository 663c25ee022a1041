#include "platform/core/Color.h"

#include <array>
#include <charconv>
#include <utility>

namespace Platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> NAMED{{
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

}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : NAMED) {
        if (text == name) return Hex(rgb);
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t width = text.size() > 4 ? 2 : 1;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return {};
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}
