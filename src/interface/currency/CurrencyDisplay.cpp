/*
 * Runs the parts of a counter that do not depend on its kind of number: the label, the icon pulse
 * and the flying icons. On creation it sets up the effect and subscribes to its landings, which
 * come back through `OnAbsorbParticle` to drive the pulse and the haptic. `FlyIcons` hands a burst
 * to the effect and ends as the first icon lands, so a caller can run its count from there.
 */
#include "interface/currency/CurrencyDisplay.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "foundation/waits/CoroutineUtil.h"
#include "interface/currency/CurrencyEffector.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/system/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {

void CurrencyDisplay::OnCreate() {
    if (_setup.fx) {
        // The effect sets itself up only with `autoInitOnStart`; before `Init` it has no helper
        // rectangle to measure positions with.
        _setup.fx->Init();
        _setup.fx->OnAbsorbParticle.Add(this, &CurrencyDisplay::OnAbsorbParticle);
    }
    HookCreate();
}

void CurrencyDisplay::OnDestroy() { HookDestroy(); }

void CurrencyDisplay::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    if (_setup.fx) _setup.fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyDisplay::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    if (_setup.fx) _setup.fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CurrencyDisplay::SetSpreadPoint_FromWorld(Vec3 worldPos, const Ref<Camera>& worldCamera,
                                               const Ref<RectTransform>& uiCanvasRect) {
    if (!worldCamera || !uiCanvasRect) return;
    // A pad under the player's feet projects far off the screen: its icons come from the nearest edge.
    const Vec2 share = Vec2(worldCamera->WorldToScreenPoint(worldPos)) / Screen::Size();
    SetSpreadPoint_FromUI(uiCanvasRect->WorldPoint({Clamp01(share.x), Clamp01(share.y)}));
}

void CurrencyDisplay::SetIcon(const Sprite& sprite) {
    if (_setup.icon) _setup.icon->SetSprite(sprite);
}

void CurrencyDisplay::SetFxInfo(const Sprite& icon, Vec2 size) {
    _fxIcon = icon;
    _fxSize = size;
}

void CurrencyDisplay::SetFxCountInfo(int min, int max, float countPerValue) {
    _setup.minFxMaxCountPerObtain = min;
    _setup.maxFxMaxCountPerObtain = max;
    _setup.fxCountPerValue = countPerValue;
}

void CurrencyDisplay::OnAbsorbParticle() {
    const double now = Time::Now();
    // Pulse and haptic keep separate clocks. With 0.1 s intervals, landings at 5.00, 5.04 and 5.12
    // s pulse at 5.00 and 5.12, while `HookAbsorbParticle` runs for all three.
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    HookAbsorbParticle();
}

void CurrencyDisplay::PlayIconAnim() {
    if (!_setup.iconAnim) return;
    _setup.iconAnim->Stop();
    _setup.iconAnim->Play();
}

// Needs an effect, which `HasFx` tells. When nothing can fly, `countDuration` keeps the caller's
// value.
Routine CurrencyDisplay::FlyIcons(int count, float& countDuration) {
    struct Flights {
        float shortest;
        float longest;
    };

    // The lower limit wins: with limits of 1 and 30, a count of 0 still flies one icon and 50
    // flies 30.
    count = std::max(_setup.minFxMaxCountPerObtain, std::min(count, _setup.maxFxMaxCountPerObtain));
    // A play that never starts would never call back.
    if (count <= 0 || !_setup.fx->GetObject().IsActiveInHierarchy()) co_return;

    const bool usesOwnIcon = !_fxIcon && _setup.icon;
    // Shared with the callback, which the effect may still hold after this routine is gone; a
    // plain local would then dangle.
    const auto flights = std::make_shared<std::optional<Flights>>();
    _setup.fx->Play(usesOwnIcon ? _setup.icon->Sprite() : _fxIcon, usesOwnIcon ? RectOf(_setup.icon)->Size() : _fxSize,
                    count, [flights](float shortest, float longest) {
                        *flights = Flights{shortest, longest};
                    });
    while (!*flights) co_await NextFrame{};

    // Flights of 0.3 to 0.7 s give 0.4 s. A lone icon has equal times, so the floor of 0.25 s
    // applies.
    countDuration = std::max(MIN_COUNT_DURATION, (*flights)->longest - (*flights)->shortest);
    co_await CoroutineUtil::WaitForSeconds((*flights)->shortest);
}

void CurrencyDisplay::HideIcons() {
    if (_setup.fx) _setup.fx->HideAllParticle();
}

void CurrencyDisplay::ShowText(const std::string& text) { SetText(_setup.valueTMP, text); }

}
