/*
 * Tells tests where an object lies on the screen, and which of the shown things belong to a named
 * part of it.
 */
#pragma once

#include "drive/Sight.h"
#include "platform/ui/RectTransform.h"

namespace Testing {

using Orvanstead::Drive::Sight::Shown;

inline Platform::Rect OnScreen(const Platform::Object& object) {
    using namespace Platform;
    const auto rect = object.Get<RectTransform>();
    return {Vec2(rect->WorldPoint(Anchor::BottomLeft)), Vec2(rect->WorldPoint(Anchor::TopRight))};
}

/// Those of `things` that lie below an object of that name.
inline std::vector<Shown> Inside(std::string_view name, std::vector<Shown> things) {
    std::erase_if(things, [name](const Shown& thing) {
        // The search begins at the thing itself, so one that bears the name is kept too.
        for (auto above = thing.object; above; above = above->Parent()) {
            if (above->Name() == name) return false;
        }
        return true;
    });
    return things;
}

}
