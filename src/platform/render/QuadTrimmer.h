#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/QuadList.h"

namespace Platform {

/// Cuts away the parts of the screen's quads that opaque quads drawn after them hide, so that a software renderer
/// never shades those pixels: a panel under its cards, a shadow under what casts it. A large picture loses its clear
/// parts too, and its parts of one colour are drawn plain, which costs far less than reading the picture. Lists are
/// taken from the last drawn to the first. Only upright rectangles on the screen that are plain and opaque, or such
/// parts of a picture, hide anything, and only upright rectangles of one colour are cut; any other quad is left out
/// only where it is hidden whole. What shows is drawn as before, to within a level of each channel: cuts fall between
/// pixels, and the edges of a quad stay where they were.
class QuadTrimmer {
public:
    /// The quads [first, end) of a list, drawn under `toPixels`. Gives what of them shows, as a list of its own, or
    /// nothing when all of them show whole. Their own opaque rectangles then hide what is drawn before.
    std::optional<QuadList> Take(const QuadList& quads, int first, int end, const Mat4& toPixels);

private:
    /// The pixels that opaque quads taken so far cover whole, none within another.
    std::vector<Rect> _hidden;
    /// Those that overlap the quad in hand.
    std::vector<Rect> _near;
};

}
