#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "platform/animation/Curve.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline UI {

class CurrencyParticle;

/// Icons that burst from the spread point in a fan and then fly into the absorb point. Its object needs a rectangle
/// on a canvas and must stay active. Plays may overlap.
class CurrencyEffector final : public BehaviourBase {
public:
    /// Distances are canvas units and times are seconds.
    struct Setup {
        /// Counters call `Init` themselves.
        bool autoInitOnStart = false;
        int particleCount = 100;
        bool autoGenerate = true;
        int autoGenerateCount = 50;
        int autoGenerateMaxCount = 300;
        /// One icon, anchored at its parent's centre.
        Template<CurrencyParticle> particleOrigin;
        std::vector<Ref<CurrencyParticle>> particleList;

        float spread_MinDistance = 30;
        float spread_MaxDistance = 130;
        float spread_MinTimeLength = 0.2F;
        float spread_MaxTimeLength = 0.45F;
        float spread_StartScale = 0.7F;
        float spread_EndScale = 0.7F;
        float spread_FinishWaitTime = 0;
        Curve spread_MoveCurve;
        Curve spread_ScaleCurve;
        /// An empty marker of its own, which the effector moves.
        Ref<RectTransform> spread_CenterPoint;

        float absorb_MinTimeLength = 0.3F;
        float absorb_MaxTimeLength = 0.7F;
        float absorb_EndScale = 1;
        /// How far a flight bows upward, as a share of its length.
        float absorb_Arc = 0;
        Curve absorb_MoveCurve;
        Curve absorb_ScaleCurve;
        /// Another such marker.
        Ref<RectTransform> absorb_CenterPoint;
    };

    /// Called as the icons set off for the absorb point, with their shortest and longest flight time.
    using OnPlayAbsorb = Action<float, float>;

    explicit CurrencyEffector(Setup setup) : _setup(std::move(setup)) {}

    void Init();

    /// Without a sprite the icons keep their own, and their size. A count below 1 calls neither callback.
    void Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              Action<> onFinishAbsorb = {}, const Ref<Object>& spreadPoint = {});
    void Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const Ref<Object>& spreadPoint);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Action<> onFinishAbsorb = {}, const Ref<Object>& spreadPoint = {});
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const Ref<Object>& spreadPoint);

    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    /// Ends every play without its callbacks.
    void HideAllParticle();

    /// Raised for each icon that lands.
    Event<> OnAbsorbParticle;

private:
    struct SpreadInfo {
        Ref<CurrencyParticle> Partial;
        Vec2 SpreadEndPoint;
        float SpraedTimeLength;
        float AbsorbDist;
        Vec2 AbosrbEndPoint;
    };

    void OnStart() override;

    void Grow(int count);
    void TakeFreeParticles(std::size_t count, std::vector<Ref<CurrencyParticle>>& taken);
    std::vector<Ref<CurrencyParticle>> TakeParticles(int count);
    std::vector<SpreadInfo> LayOutFan(const Sprite& iconSprite, Vec2 iconSize, int count);
    Vec2 Calc_WorldToAnchoredPos(const Ref<RectTransform>& targetRTF) const;

    Routine RunPlay(std::vector<SpreadInfo> fan, OnPlayAbsorb onPlayAbsorb, Action<> onFinishAbsorb);
    void StartAbsorbing(const std::vector<SpreadInfo>& fan, const OnPlayAbsorb& onPlayAbsorb);
    Routine Spread(SpreadInfo info);
    Routine Absorb(SpreadInfo info, float duration);

    Setup _setup;
    std::size_t _lastUsedPartialIndex = 0;
    Ref<RectTransform> _calcSupportRTF;
};

}
