#pragma once

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

/// Text as part of a picture, for where a sprite is wanted rather than a label.
namespace Platform::TextPainter {

/// Wraps the text to the box and centres it there, in pixels. It may hold the colour tags of `RichText`.
void Paint(Bitmap& picture, std::string_view text, const Rect& box, int fontSize, Color color);

}
