#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace Quillfern::inline Util::TextureScaleUtil {

/// One slice of a resize: the target's rows from `Start` up to `End`.
struct ThreadData {
    const Bitmap& source;
    Bitmap& target;
    int Start;
    int End;
};

/// Resizes in place, with a slice for each processor core, and returns when all are done.
void ChangeScale(const std::shared_ptr<Texture>& texture, int width, int height, bool useBilinear = true);

void BilinearScale(const ThreadData& slice);
void PointScale(const ThreadData& slice);
Color ColorLerpUnclamped(Color c1, Color c2, float value);

}
