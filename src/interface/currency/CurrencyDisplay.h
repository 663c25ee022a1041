#pragma once

#include <string>

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Camera;
}

namespace Quillfern::inline UI {

class CurrencyEffector;

/// What every currency counter has, whatever kind of number it counts: the label, the icon that pulses, and the
/// fly-in effect.
class CurrencyDisplay : public BehaviourBase {
public:
    struct Setup {
        bool useAbsorbFx = true;
        int minFxMaxCountPerObtain = 1;
        int maxFxMaxCountPerObtain = 30;
        float fxCountPerValue = 0.8F;
        Ref<CurrencyEffector> fx;
        /// The flying icons take its sprite and size.
        Ref<Image> icon;
        /// Its clip is the pulse, restarted as often as every 0.1 s.
        Ref<AnimationPlayer> iconAnim;
        Ref<Label> valueTMP;
    };

    bool UseAbsorbFx() const { return _setup.useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _setup.useAbsorbFx = use; }

    // The effect reads its points as a change arrives: set them first, then change the amount.
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Ref<Camera>& worldCamera,
                                  const Ref<RectTransform>& uiCanvasRect);

    void SetIcon(const Sprite& sprite);
    /// Makes other icons fly than the counter's own.
    void SetFxInfo(const Sprite& icon, Vec2 size);
    void ClearFxInfo() { SetFxInfo({}, Vec2(0)); }

    int MinFxMaxCountPerObtain() const { return _setup.minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _setup.maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _setup.fxCountPerValue; }
    void SetFxCountInfo(int min, int max, float countPerValue);

    /// The landing pulse.
    void OnAbsorbParticle();

protected:
    static constexpr float MIN_COUNT_DURATION = 0.25F;

    explicit CurrencyDisplay(Setup setup) : _setup(std::move(setup)) {}

    virtual float Interval_Anim() const { return 0.1F; }
    virtual float Interval_Haptic() const { return 0.1F; }
    virtual void HookCreate() {}
    virtual void HookDestroy() = 0;
    virtual void HookEnable() {}
    virtual void HookDisable() {}
    virtual void HookFirstFrame() = 0;
    virtual void HookAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;

    bool HasFx() const { return static_cast<bool>(_setup.fx); }
    /// Flies `count` icons, kept within the limits, and ends as the first lands. `countDuration` becomes the time
    /// until the last has, and must outlive the routine.
    Routine FlyIcons(int count, float& countDuration);
    void HideIcons();
    void ShowText(const std::string& text);

private:
    void OnCreate() final;
    void OnStart() final { HookFirstFrame(); }
    void OnDestroy() final;

    Setup _setup;
    double _lastAnimAt = 0;
    double _lastHapticAt = 0;
    Sprite _fxIcon;
    Vec2 _fxSize{0};
};

}
