#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace Platform {

/// How a row or a column sizes a child.
enum class ChildSize {
    /// As it was authored, or as its own fitter has it.
    Keep,
    /// As its text or its own group needs.
    Preferred,
    /// Across the group, all of the room; along it, an equal share of what the others leave.
    Fill,
};

/// Makes one child an exception in its parent's layout group.
class LayoutElement final : public Component {
public:
    struct Setup {
        std::optional<ChildSize> width = {};
        std::optional<ChildSize> height = {};
        /// The group leaves it alone, as for a background.
        bool isIgnored = false;
    };

    explicit LayoutElement(Setup setup) : _setup(setup) {}

    const Setup& Wishes() const { return _setup; }

private:
    Setup _setup;
};

}
