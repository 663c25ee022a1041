#pragma once

#include <map>

#include "extras/tweens/SimpleTransformInfo.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline Util::inline SimpleTF {

/// Moves, turns and scales other objects between named poses along named curves. A request that cannot be met is
/// logged, and its callback is called at once.
class SimpleTransformer2 : public Behaviour {
public:
    /// Position and rotation are the world's; scale is local.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    enum class EUpdateOption { Frame, FixedStep };

    friend constexpr EOption operator|(EOption a, EOption b) {
        return static_cast<EOption>(static_cast<int>(a) | static_cast<int>(b));
    }

    struct CurveInfo {
        std::string Key;
        Platform::Curve Curve;
    };

    struct Setup {
        std::vector<Ref<SimpleTransformInfo>> infos = {};
        std::vector<CurveInfo> curves = {};
    };

    using Key = const std::string&;

    explicit SimpleTransformer2(Setup setup) : _setup(std::move(setup)) {}

    /// Reads the keys, once. Of two equal keys the later holds.
    void InitSet();

    Ref<Object> GetTransform(Key key);
    /// These three are zero for an unknown key.
    Vec3 GetPosition(Key key);
    Vec3 GetRotation(Key key);
    Vec3 GetScale(Key key);
    /// Null for an unknown key.
    const Curve* GetCurve(Key key);

    void ChangeImmediate(const Ref<Object>& target, EOption option, Key endKey);
    /// Follows the end pose if that moves. Without a `beginKey`, it starts from where the target stands.
    RoutineHandle Change(const Ref<Object>& target, EOption option, float duration, Key endKey, Key curveKey,
                         const Action<>& doneCallback = {}, bool isClamped = true);
    RoutineHandle Change(const Ref<Object>& target, EOption option, float duration, Key beginKey, Key endKey,
                         Key curveKey, const Action<>& doneCallback = {}, bool isClamped = true);

    RoutineHandle ChangePositionBezier(const Ref<Object>& target, EUpdateOption updateOption, float duration,
                                       Key middleKey, Key endKey, Key curveKey, const Action<>& doneCallback = {});
    /// The ranges are the sizes of boxes round the two poses, in which the points are drawn.
    RoutineHandle ChangeRangePositionBezier(const Ref<Object>& target, EUpdateOption updateOption, float duration,
                                            Key middleKey, Vec3 middleRange, Key endKey, Vec3 endRange, Key curveKey,
                                            const Action<>& doneCallback = {});

    /// That many level jolts in `duration`, and one more back to where it began.
    void Shake(const Ref<Object>& target, float duration, int shakingCount, float maxRange, float rangeRatio,
               bool toSmall);

    static float CalcShakeToLargeRange(float range, float ratio, int count);
    static Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta);

private:
    /// A pose that a request names, and what messages call it.
    struct PoseKey {
        const char* role;
        std::string key;
    };

    void OnStart() override { InitSet(); }

    /// Empty when the request can be met.
    std::string FindFault(const Ref<Object>& target, const std::vector<PoseKey>& poses, Key curveKey);
    RoutineHandle ChangeAlong(const Ref<Object>& target, EOption option, float duration,
                              const std::vector<PoseKey>& poses, Key curveKey, const Action<>& doneCallback,
                              bool isClamped);

    Setup _setup;
    bool _initedSet = false;
    std::map<std::string, Ref<Object>> _infoSet;
    std::map<std::string, Curve> _curveSet;
};

}
