/*
 * Helps tests that drive the whole game: waits until the hotel is ready, finds an object's
 * rectangle and narrows a list of seen things to one part of the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/ui/RectTransform.h"
#include "state/Main.h"

namespace Testing {

using Orvanstead::Drive::Sight::Shown;

inline void WaitForHotel(Orvanstead::Drive::Driver& driver) {
    using Orvanstead::Main;
    // A failed ASSERT returns from this function alone, so the caller goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(driver.WaitUntil(10, [] { return Main::Instance() && Main::Instance()->IsInitialized(); }));
    driver.Wait(4);
}

inline Platform::Rect OnScreen(const Platform::Object& object) {
    using namespace Platform;
    const auto rect = object.Get<RectTransform>();
    return {Vec2(rect->WorldPoint(Anchor::BottomLeft)), Vec2(rect->WorldPoint(Anchor::TopRight))};
}

/// Those of `things` that lie below an object of that name.
inline std::vector<Shown> Inside(std::string_view name, std::vector<Shown> things) {
    std::erase_if(things, [name](const Shown& thing) {
        // Starts at the thing itself, so one that bears the name is kept too.
        for (auto above = thing.object; above; above = above->Parent()) {
            if (above->Name() == name) return false;
        }
        return true;
    });
    return things;
}

}
