#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

enum class FontWeight { Bold, Medium };

/// One font file, opened when it is first needed. Lengths are in ems.
class Typeface {
public:
    struct Glyph {
        std::uint32_t id = 0;
        float advance = 0;
        Vec2 offset{0};
        std::size_t character = 0; ///< Index into the shaped text.
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Coverage {
        int width = 0;
        int height = 0;
        int left = 0; ///< Pixels from the pen to the left edge.
        int top = 0;  ///< Pixels from the baseline up to the top edge.
        std::vector<std::uint8_t> pixels;
    };

    /// The face of that weight, or the first fallback that has the character.
    static Typeface& For(char32_t character, FontWeight weight);

    /// A font file that the game needs and that is not installed, for the start-up check.
    static std::optional<std::string> FindMissingFile();

    explicit Typeface(std::string path);
    ~Typeface();

    /// From left to right, whichever way the text reads.
    std::vector<Glyph> Shape(std::u32string_view text);
    Coverage Rasterize(std::uint32_t glyph, int pixelsPerEm);

private:
    struct Shaper;
    struct Rasterizer;

    Shaper& OpenShaper();
    bool Has(char32_t character);

    std::string _path;
    std::unique_ptr<Shaper> _shaper;
    std::unique_ptr<Rasterizer> _rasterizer;
};

}
