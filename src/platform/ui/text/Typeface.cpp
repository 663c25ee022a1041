/*
 * Turns characters into placed glyphs with HarfBuzz, and glyphs into pixels with FreeType. For
 * picks a face from one shared list, Shape gives glyph ids with their places in ems, and Rasterize
 * takes such an id, which means something only in the face that shaped it. Each library opens the
 * font file by itself at first need and is kept for later calls. Those calls reuse one buffer and
 * one size setting, so they must not overlap on a face.
 */
#include "platform/ui/text/Typeface.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include FT_FREETYPE_H

namespace Platform {
namespace {

// Both are places in the list in Faces() and must follow its order.
constexpr std::size_t FIRST_FALLBACK = 2;
constexpr std::size_t FIRST_OPTIONAL = 4;

/// One face for each FontWeight, then the fallbacks: rounded Hangul, and a plainer face with kana and symbols. The
/// last three, for Chinese, Thai and Arabic, serve only the update notice, and the game starts without them.
auto& Faces() {
    static const std::string FOLDER = "/usr/share/fonts/truetype/";
    static std::array faces{
        Typeface(FOLDER + "quicksand/Quicksand-Bold.ttf"),    Typeface(FOLDER + "quicksand/Quicksand-Medium.ttf"),
        Typeface(FOLDER + "nanum/NanumSquareRoundB.ttf"),     Typeface(FOLDER + "nanum/NanumGothicBold.ttf"),
        Typeface(FOLDER + "droid/DroidSansFallbackFull.ttf"), Typeface(FOLDER + "tlwg/Loma-Bold.ttf"),
        Typeface(FOLDER + "dejavu/DejaVuSans-Bold.ttf"),
    };
    return faces;
}

// A glyph for each character keeps the caret simple, and the font's "fi" loses its dot.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

}

struct Typeface::Shaper {
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, hb_font_destroy};
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
    float unitsPerEm = 1;
};

// A face that fails to open stays null, which Rasterize checks. Freeing the library frees its face
// too, so a copy would free both twice.
struct Typeface::Rasterizer {
    explicit Rasterizer(const std::string& path) {
        if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, path.c_str(), 0, &face);
    }
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;
    ~Rasterizer() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface& Typeface::For(char32_t character, FontWeight weight) {
    auto& faces = Faces();
    Typeface& preferred = faces[static_cast<std::size_t>(weight)];
    if (character <= U'~' || preferred.Has(character)) return preferred;
    for (std::size_t i = FIRST_FALLBACK; i < faces.size(); ++i) {
        if (faces[i].Has(character)) return faces[i];
    }
    return preferred;
}

std::optional<std::string> Typeface::FindMissingFile() {
    for (const Typeface& face : std::span(Faces()).first<FIRST_OPTIONAL>()) {
        if (!std::ifstream(face._path)) return face._path;
    }
    return {};
}

Typeface::Typeface(std::string path) : _path(std::move(path)) {}

Typeface::~Typeface() = default;

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text) {
    const Shaper& shaper = OpenShaper();
    hb_buffer_t* buffer = shaper.buffer.get();
    // Clearing also drops the content type, language, script and direction of the last text, so
    // they are set anew each time.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back as Glyph::character, even when the glyphs
    // come out in another order.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    // Set before the guess, which fills in just what is unset and would take the language from the
    // system's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper.font.get(), buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // HarfBuzz measures in font units here: an advance of 600 in a face of 1000 units per em
        // becomes 0.6.
        glyphs[i] = {.id = infos[i].codepoint,
                     .advance = static_cast<float>(places[i].x_advance) / shaper.unitsPerEm,
                     .offset = Vec2(places[i].x_offset, places[i].y_offset) / shaper.unitsPerEm,
                     .character = infos[i].cluster};
    }
    return glyphs;
}

Typeface::Coverage Typeface::Rasterize(std::uint32_t glyph, int pixelsPerEm) {
    if (!_rasterizer) _rasterizer = std::make_unique<Rasterizer>(_path);
    FT_Face face = _rasterizer->face;
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) return {};
    // Embedded bitmaps may hold one bit a pixel. Without them, rendering gives the byte a pixel
    // that the copy below takes.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{.width = static_cast<int>(bitmap.width),
                      .height = static_cast<int>(bitmap.rows),
                      .left = face->glyph->bitmap_left,
                      .top = face->glyph->bitmap_top,
                      .pixels = {}};
    // Rows in FreeType's buffer can be padded. Copying them one by one packs the pixels to the
    // width, and the copy outlives the next glyph loaded.
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, coverage.width, std::back_inserter(coverage.pixels));
    }
    return coverage;
}

Typeface::Shaper& Typeface::OpenShaper() {
    if (_shaper) return *_shaper;

    // An unreadable file gives an empty blob, not null. Such a face has no characters, so For
    // passes over an optional font that is not installed.
    hb_blob_t* file = hb_blob_create_from_file(_path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    _shaper = std::make_unique<Shaper>();
    _shaper->font.reset(hb_font_create(face));
    _shaper->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return *_shaper;
}

bool Typeface::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(OpenShaper().font.get(), character, &glyph) != 0;
}

}
