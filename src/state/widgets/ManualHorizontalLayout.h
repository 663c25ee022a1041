#pragma once

#include <cstdint>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Platform {
class Label;
class RectTransform;
}

namespace Orvanstead {

/// Lays a row out from left to right, only for a few frames after a change.
class ManualHorizontalLayout : public BehaviourBase {
public:
    /// Long enough for labels whose text settles late.
    static constexpr int UPDATE_FRAME = 3;

    struct Setup {
        /// The row, which is given the width it needs.
        Ref<RectTransform> rtf;
        std::vector<Ref<RectTransform>> rtfList;
        /// Labels whose width is fitted to their text first.
        std::vector<Ref<Label>> tmpList;
        float leftPadding = 0;
        float rightPadding = 0;
        float spacing = 8;
    };

    explicit ManualHorizontalLayout(Setup setup) : _setup(std::move(setup)) {}

    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void Update() override;

private:
    Setup _setup;
    std::int64_t _updateFinishFrame = 0;
};

}
