/*
 * Turns a position on the rainbow, hexadecimal text or a random draw into a colour.
 */
#include "extras/pictures/ColorUtils.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/system/Encoding.h"

namespace Orvanstead::ColorUtils {

Color LerpRainbow(float progress) {
    // Seven colours have six gaps between them, so 0.25 gives 1.5: halfway from orange to yellow.
    const float place = Clamp01(progress) * (RainbowColors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At 1 the index is 6 and its successor wraps to 0, which stays in range. The fraction is 0
    // then, so violet comes out.
    return Lerp(RainbowColors[index], RainbowColors[(index + 1) % RainbowColors.size()],
                place - static_cast<float>(index));
}

Color HexToColor(std::string hex, float alpha) {
    constexpr std::size_t DIGITS = 6;
    // Built before the "#" is removed, so the message quotes the text as it was given.
    const std::invalid_argument failure("\"" + hex + "\" is not a colour.");
    std::erase(hex, '#');
    if (hex.size() < DIGITS) throw failure;

    std::uint32_t rgb = 0;
    for (std::size_t start = 0; start < DIGITS; start += 2) {
        const std::string_view pair = Encoding::Trim(std::string_view(hex).substr(start, 2));
        std::uint32_t channel = 0;
        if (pair.empty() || std::from_chars(pair.begin(), pair.end(), channel, 16).ptr != pair.end()) throw failure;
        // "#FFA500" gives FF, A5 and 00, which shift together into 0xFFA500.
        rgb = rgb << 8 | channel;
    }
    return Color::Hex(rgb, alpha);
}

Color GetRandomColor() { return {Random::Decor().Value(), Random::Decor().Value(), Random::Decor().Value(), 1}; }

}
