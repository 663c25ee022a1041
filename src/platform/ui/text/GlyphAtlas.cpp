/*
 * Packs glyph distance fields into shared texture pages, in shelves from left to right, and
 * remembers where each one went. Find does the work once per face and glyph.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "platform/render/Texture.h"
#include "platform/ui/text/DistanceField.h"

namespace Platform {
namespace {

constexpr int PAGE_SIZE = 768;

}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, std::uint32_t glyph) {
    static GlyphAtlas atlas;
    const auto [entry, isNew] = atlas._entries.try_emplace({&face, glyph});
    if (isNew) entry->second = atlas.Insert(DistanceField::Of(face, glyph));
    // References into a std::map stay valid while further glyphs are added.
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const DistanceField& field) {
    if (field.texels.empty()) return {};
    // Has to come before the page is edited, as it may replace the page and the position.
    MakeRoom(field.width, field.height);

    Bitmap& page = _page->Edit();
    auto texel = field.texels.begin();
    // The field starts with its top row, which belongs at the highest y of its place.
    for (int y = _y + field.height - 1; y >= _y; --y) {
        for (int x = _x; x < _x + field.width; ++x) page.At(x, y).a = *texel++;
    }

    const Vec2 corner(std::exchange(_x, _x + field.width), _y);
    const Vec2 size(field.width, field.height);
    const Vec2 ems = size / static_cast<float>(DistanceField::TEXELS_PER_EM);
    return {.page = _page,
            .uv = {corner / Vec2(PAGE_SIZE), (corner + size) / Vec2(PAGE_SIZE)},
            .box = {field.topLeft - Vec2(0, ems.y), field.topLeft + Vec2(ems.x, 0)}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > PAGE_SIZE) {
        _x = 0;
        _y += std::exchange(_shelfHeight, 0);
    }
    if (!_page || _y + height > PAGE_SIZE) {
        // Entries on the former page share its ownership and so keep it alive.
        _page = Texture::Create(Bitmap(PAGE_SIZE, PAGE_SIZE, {255, 255, 255, 0}));
        _x = _y = _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, height);
}

}
