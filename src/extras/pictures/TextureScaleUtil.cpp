/*
 * Resizes a texture by filling a new bitmap in horizontal slices, one to a thread, and then
 * swapping it in. Both workers share one loop that maps target pixels back to the source, and
 * differ in the ratio and in how they read there. The slices need no lock: they only read the
 * source, and each writes rows of its own.
 */
#include "extras/pictures/TextureScaleUtil.h"

#include <algorithm>
#include <thread>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace Quillfern::inline Util::TextureScaleUtil {
namespace {

Vec2 SizeOf(const Bitmap& bitmap) { return {bitmap.Width(), bitmap.Height()}; }

// Needed for the right and bottom neighbours, which can lie one past the edge. Only the upper end
// is clamped, as the callers' coordinates start at 0.
Pixel ClampedAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(std::min(x, bitmap.Width() - 1), std::min(y, bitmap.Height() - 1));
}

/// `sample` gets the source's pixel at or before each target pixel, and how far beyond it that lies.
void Resample(const ThreadData& slice, Vec2 ratio, auto sample) {
    for (int y = slice.Start; y < slice.End; ++y) {
        for (int x = 0; x < slice.target.Width(); ++x) {
            const Vec2 place = Vec2(x, y) * ratio;
            slice.target.At(x, y) = sample(static_cast<int>(place.x), static_cast<int>(place.y), glm::fract(place));
        }
    }
}

void Report(std::string_view argument) {
    Log::Error(Format("[TextureScaleUtil.ChangeScale] {0}가 정상적이지 않습니다.", argument));
}

}

void ChangeScale(const std::shared_ptr<Texture>& texture, int width, int height, bool useBilinear) {
    if (!texture || texture->Pixels().IsEmpty()) return Report("텍스쳐");
    if (width <= 0) return Report("width ");
    if (height <= 0) return Report("height ");

    const auto worker = useBilinear ? BilinearScale : PointScale;
    // The core count may be reported as 0, hence the lower bound. The upper one gives each slice
    // at least one row.
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, height);
    const int rows = height / cores;
    Bitmap scaled(width, height);
    // These join as they are dropped, so no slice can be forgotten or waited for in vain.
    std::vector<std::jthread> threads;
    for (int i = 0; i < cores - 1; ++i)
        threads.emplace_back(worker, ThreadData{texture->Pixels(), scaled, rows * i, rows * (i + 1)});
    // The calling thread takes the last slice, with the rows that the division left over: 10 rows
    // on 4 cores make slices of 2, 2, 2 and 4.
    worker({texture->Pixels(), scaled, rows * (cores - 1), height});
    if (!threads.empty()) {
        Log::Info("Scaleing Process Begin.");
        // Clearing joins the threads. It has to come before the swap below, since they still read
        // the old pixels and write to `scaled`.
        threads.clear();
        Log::Info("Scaleing Process End.");
    }
    texture->Edit() = std::move(scaled);
}

void BilinearScale(const ThreadData& slice) {
    // With 1 taken off, the last target pixel stays short of the last source pixel. From 5 to 10
    // wide the ratio is 0.4, so x = 9 lands on 3.6 and mixes columns 3 and 4.
    Resample(slice, (SizeOf(slice.source) - 1.0F) / SizeOf(slice.target), [&](int x, int y, Vec2 beyond) {
        const auto along = [&](int row) {
            return ColorLerpUnclamped(ClampedAt(slice.source, x, row).ToColor(),
                                      ClampedAt(slice.source, x + 1, row).ToColor(), beyond.x);
        };
        return Pixel::From(ColorLerpUnclamped(along(y), along(y + 1), beyond.y));
    });
}

void PointScale(const ThreadData& slice) {
    // The fraction is dropped: from 2 to 4 wide the ratio is 0.5, and the columns read are 0, 0,
    // 1, 1.
    Resample(slice, SizeOf(slice.source) / SizeOf(slice.target),
             [&](int x, int y, Vec2) { return ClampedAt(slice.source, x, y); });
}

Color ColorLerpUnclamped(Color c1, Color c2, float value) { return LerpUnclamped(c1, c2, value); }

}
