#pragma once

#include <map>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/ui/text/Typeface.h"

namespace Platform {

class Texture;
struct DistanceField;

/// The distance fields of the glyphs drawn so far, on as many pages as they need.
class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> page; ///< None for a glyph without ink.
        Rect uv;
        Rect box; ///< From the pen on the baseline, in ems.
    };

    static const Entry& Find(Typeface& face, std::uint32_t glyph);

private:
    Entry Insert(const DistanceField& field);
    void MakeRoom(int width, int height);

    std::map<std::pair<const Typeface*, std::uint32_t>, Entry> _entries;
    std::shared_ptr<Texture> _page;
    int _x = 0;
    int _y = 0;
    int _shelfHeight = 0;
};

}
