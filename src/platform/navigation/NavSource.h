#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/navigation/TileBaker.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A box that the navigation mesh is baked from. It follows its object's place, scale and yaw, and counts whether or
/// not the object is active, unless it lies under a `NavVariant`. An object may carry many.
class NavSource final : public Component {
public:
    struct Setup {
        Vec3 size{1};
        /// In the object's own space.
        Vec3 center{0};
        bool isObstacle = true;
    };

    /// Agents walk on its top. Floors join where they touch and differ by no more than 0.2 m in height.
    static Setup Floor(Vec3 center, Vec3 size) { return {size, center, false}; }
    /// Agents keep clear of it, unless it hangs 1.7 m or more above the floor.
    static Setup Obstacle(Vec3 center, Vec3 size) { return {size, center, true}; }

    explicit NavSource(Setup setup);
    ~NavSource() override;

    /// Hands the mesh every box that has appeared, moved or been switched since the last call.
    static void SubmitChanges();

protected:
    void OnMoved() override { NoteChange(); }
    void OnParentChanged() override { NoteChange(); }

private:
    void NoteChange();
    void Submit();
    std::optional<NavBox> CurrentBox() const;

    Setup _setup;
    std::optional<NavBox> _submitted;
    bool _hasChanged = false;
};

}
