/*
 * Declares the toast's item, which owns its widgets through Setup and runs one show routine at a
 * time. Init gives it its looks, and each Show then replaces the text and the routine.
 */
#pragma once

#include <string_view>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/animation/Curve.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Quillfern::inline Util::inline STM {

/// The toast itself: a label on a tinted background.
class SimpleToastMessageItemView : public BehaviourBase {
public:
    struct Setup {
        Ref<Image> imageBg;
        Ref<Label> tmpMessage;
        /// Starts at alpha 0.
        Ref<GroupFader> canvasGroup;
        /// Shapes the rise; the fade is linear.
        Curve curve;
        Ref<RectTransform> rtfSelf;
    };

    explicit SimpleToastMessageItemView(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Sprite& bgSprite, Color bgColor, FontWeight fontAsset, const TextEffect& fontMaterial);
    void SetFont(FontWeight fontAsset, const TextEffect& fontMaterial);
    void Show(std::string_view message, const Action<>& doneCallback);

private:
    // One point of the animation: the vertical anchored position and the opacity, which Rise
    // blends and Apply writes to the widgets.
    struct Pose {
        float height;
        float alpha;
    };

    Routine Co_Show(Action<> doneCallback);
    Routine Rise(Pose from, Pose to);
    void Apply(Pose pose);

    Setup _setup;
    // Kept so that the next Show can stop this run.
    RoutineHandle _coShow;
};

}
