/*
 * Runs bursts of pooled icons: each is thrown to a random place around the spread point, then
 * flies into the absorb point. `Init` must come before `Play`, as it fills the pool and makes the
 * hidden rectangle that measures positions. `Play` lays out a fan with fixed end points, and
 * `RunPlay` then times the two phases, starting a routine per icon in each. The used flag ties
 * this together: taking an icon sets it, landing or `HideAllParticle` clears it, and a flight
 * stops once its icon is no longer used.
 */
#include "interface/currency/CurrencyEffector.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/MathUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "interface/currency/CurrencyParticle.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {
namespace {

// Each icon turns 18 to 40.5 degrees further than the one before, so neighbours get different
// directions and about twelve icons fill a full turn.
constexpr float MIN_ANGLE_STEP = Radians(18);
constexpr float MAX_ANGLE_STEP = Radians(40.5F);

void MoveMarker(const Ref<RectTransform>& marker, Vec3 worldPosition) {
    if (!marker) return;
    Object& object = marker->GetObject();
    object.SetPosition(worldPosition);
    // The given position may lie off the canvas plane; clearing the local depth puts the marker
    // back into its parent's plane.
    object.SetLocalPosition({Vec2(object.LocalPosition()), 0});
}

}

void CurrencyEffector::OnStart() {
    if (_setup.autoInitOnStart) Init();
}

// Can run again: the helper is made once, empty slots are dropped, and `Grow` adds only what the
// pool lacks. A pool that is already large enough gives a count of zero or less, which adds
// nothing.
void CurrencyEffector::Init() {
    if (!_calcSupportRTF) {
        _calcSupportRTF = RectTransform::AddChild(GetObject(), "CalcSupport", RectLayout());
        SetShown(_calcSupportRTF, false);
    }
    if (!_setup.particleOrigin) return;
    std::erase_if(_setup.particleList, [](const auto& particle) { return !particle; });
    Grow(_setup.particleCount - static_cast<int>(_setup.particleList.size()));
}

void CurrencyEffector::Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            Action<> onFinishAbsorb, const Ref<Object>& spreadPoint) {
    if (count <= 0) return;
    // The marker has to move before `LayOutFan`, which reads both markers once; moving them later
    // leaves this play as it was.
    if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
    if (const auto rect = RectOf(this)) rect->SetSizeDelta(Vec2(0));
    StartCoroutine(RunPlay(LayOutFan(iconSprite, iconSize, count), std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

void CurrencyEffector::Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            const Ref<Object>& spreadPoint) {
    Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), Action<>(), spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Action<> onFinishAbsorb,
                            const Ref<Object>& spreadPoint) {
    Play(Sprite(), Vec2(0), count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Ref<Object>& spreadPoint) {
    Play(count, std::move(onPlayAbsorb), Action<>(), spreadPoint);
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_setup.spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_setup.absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::HideAllParticle() {
    // Clearing the used flags alone would not do: a new play could take an icon before its old
    // flight checks the flag, and two routines would then move it.
    StopAllCoroutines();
    for (std::size_t i = 0; i < _setup.particleList.size(); ++i) {
        if (const auto& particle = _setup.particleList[i]) {
            particle->Init();
        } else {
            Log::Warning(Format("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                GetObject().Name(), i));
        }
    }
}

void CurrencyEffector::Grow(int count) {
    for (int i = 0; i < count; ++i) {
        const auto particle = _setup.particleOrigin.Instantiate(GetObject());
        if (!particle) return;
        particle->Init();
        _setup.particleList.push_back(particle);
    }
}

// Walks the pool as a ring from the slot after the last one visited, which spreads use over all
// icons, and visits each slot at most once. Marking an icon right away keeps an overlapping play
// from taking it too.
void CurrencyEffector::TakeFreeParticles(std::size_t count, std::vector<Ref<CurrencyParticle>>& taken) {
    const auto& pool = _setup.particleList;
    for (std::size_t seen = 0; seen < pool.size() && taken.size() < count; ++seen) {
        _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % pool.size();
        const auto& particle = pool[_lastUsedPartialIndex];
        if (!particle || particle->IsUsed()) continue;
        particle->Use();
        taken.push_back(particle);
    }
}

// May return fewer icons than asked for, when the others are busy and the pool cannot grow enough.
std::vector<Ref<CurrencyParticle>> CurrencyEffector::TakeParticles(int count) {
    std::vector<Ref<CurrencyParticle>> taken;
    TakeFreeParticles(count, taken);
    const int missing = count - static_cast<int>(taken.size());
    if (missing == 0 || !_setup.autoGenerate) return taken;

    const int batch = std::max(1, _setup.autoGenerateCount);
    const int room = _setup.autoGenerateMaxCount - static_cast<int>(_setup.particleList.size());
    // Growth is rounded up to whole batches, then cut to the room left. With 60 missing and
    // batches of 50, room for 200 adds 100 and room for 80 adds 80. A pool at or over its maximum
    // gives zero or less, and `Grow` does nothing.
    Grow(std::min(room, (std::min(missing, room) + batch - 1) / batch * batch));
    TakeFreeParticles(count, taken);
    return taken;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::LayOutFan(const Sprite& iconSprite, Vec2 iconSize,
                                                                      int count) {
    const Vec2 centre = Calc_WorldToAnchoredPos(_setup.spread_CenterPoint);
    const Vec2 goal = Calc_WorldToAnchoredPos(_setup.absorb_CenterPoint);
    Random& random = Random::Decor();
    float angle = random.Range(0.0F, 2 * PI);

    std::vector<SpreadInfo> fan;
    for (const auto& particle : TakeParticles(count)) {
        angle += random.Range(MIN_ANGLE_STEP, MAX_ANGLE_STEP);
        const float distance = random.Range(_setup.spread_MinDistance, _setup.spread_MaxDistance);
        // An icon thrown farther takes longer: with the default limits, 80 units is halfway
        // between 30 and 130 and takes 0.325 s.
        const float time =
            MathUtil::Lerp_Percent_Between_A_and_B(_setup.spread_MinDistance, _setup.spread_MaxDistance, distance,
                                                   _setup.spread_MinTimeLength, _setup.spread_MaxTimeLength);
        const Vec2 end = centre + distance * Vec2(std::cos(angle), std::sin(angle));
        if (iconSprite) {
            particle->SetIconSprite(iconSprite);
            particle->SetSizeDelta(iconSize);
        }
        particle->SetAnchoredPosition(centre);
        // The flight length counts from where the spread ends, not from the centre, because the
        // absorb flight starts there.
        fan.push_back({particle, end, time, Distance(end, goal), goal});
    }
    return fan;
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<RectTransform>& targetRTF) const {
    if (!_calcSupportRTF || !targetRTF) {
        Log::Warning(_calcSupportRTF ? "[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!"
                                     : "[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return Vec2(0);
    }
    // Converts by moving the hidden helper onto the target and reading back its anchored position,
    // which is relative to this object, as the icons' positions are. One helper serves every call,
    // so the position is returned as a value.
    _calcSupportRTF->GetObject().SetPosition(targetRTF->WorldPoint(Anchor::Center));
    return _calcSupportRTF->AnchoredPosition();
}

Routine CurrencyEffector::RunPlay(std::vector<SpreadInfo> fan, OnPlayAbsorb onPlayAbsorb, Action<> onFinishAbsorb) {
    // With no free icon both callbacks still run, so a caller that waits for the flight times, as
    // `CurrencyDisplay::FlyIcons` does, can go on.
    if (fan.empty()) {
        onPlayAbsorb(0, 0);
        onFinishAbsorb();
        co_return;
    }
    float longestSpread = 0;
    for (const SpreadInfo& info : fan) {
        longestSpread = std::max(longestSpread, info.SpraedTimeLength);
        StartCoroutine(Spread(info));
    }
    co_await CoroutineUtil::WaitForSeconds(longestSpread + _setup.spread_FinishWaitTime);
    StartAbsorbing(fan, onPlayAbsorb);
    co_await CoroutineUtil::WaitForSeconds(_setup.absorb_MaxTimeLength);
    onFinishAbsorb();
}

// The fan must not be empty, as `minmax` needs at least one element. With the default times,
// distances of 200, 300 and 400 give flights of 0.3, 0.5 and 0.7 s.
void CurrencyEffector::StartAbsorbing(const std::vector<SpreadInfo>& fan, const OnPlayAbsorb& onPlayAbsorb) {
    const auto [nearest, farthest] = std::ranges::minmax(fan, {}, &SpreadInfo::AbsorbDist);
    const auto flightTime = [this, min = nearest.AbsorbDist, max = farthest.AbsorbDist](const SpreadInfo& info) {
        // A single icon or equal distances leave no range to interpolate over, so all take the
        // longest time.
        if (min == max) return _setup.absorb_MaxTimeLength;
        return Lerp(_setup.absorb_MinTimeLength, _setup.absorb_MaxTimeLength, InverseLerp(min, max, info.AbsorbDist));
    };
    for (const SpreadInfo& info : fan) StartCoroutine(Absorb(info, flightTime(info)));
    onPlayAbsorb(flightTime(nearest), flightTime(farthest));
}

Routine CurrencyEffector::Spread(SpreadInfo info) {
    const Ref<CurrencyParticle> particle = info.Partial;
    const Vec2 start = particle->AnchoredPosition();
    particle->SetLocalScale(Vec3(_setup.spread_StartScale));
    particle->SetAlpha(1);
    for (float elapsed = 0; elapsed < info.SpraedTimeLength && particle && particle->IsUsed();) {
        elapsed += Time::Delta();
        const float t = elapsed / info.SpraedTimeLength;
        particle->SetAnchoredPosition(Lerp(start, info.SpreadEndPoint, _setup.spread_MoveCurve(t)));
        particle->SetLocalScale(
            Vec3(Lerp(_setup.spread_StartScale, _setup.spread_EndScale, _setup.spread_ScaleCurve(t))));
        co_await NextFrame{};
    }
}

Routine CurrencyEffector::Absorb(SpreadInfo info, float duration) {
    const Ref<CurrencyParticle> particle = info.Partial;
    const Vec2 start = particle->AnchoredPosition();
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        const float way = _setup.absorb_MoveCurve(t);
        // The bow is zero at both ends and highest halfway: an arc of 0.2 over 400 units lifts the
        // icon by 80.
        const Vec2 bow(0, _setup.absorb_Arc * info.AbsorbDist * std::sin(PI * way));
        particle->SetAnchoredPosition(Lerp(start, info.AbosrbEndPoint, way) + bow);
        particle->SetLocalScale(
            Vec3(Lerp(_setup.spread_EndScale, _setup.absorb_EndScale, _setup.absorb_ScaleCurve(t))));
        co_await NextFrame{};
        if (!particle || !particle->IsUsed()) co_return;
    }
    // The icon is freed before the event goes out, so a listener that starts a new play can take
    // it again.
    particle->Init();
    OnAbsorbParticle();
}

}
