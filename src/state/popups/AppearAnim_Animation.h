#pragma once

#include "platform/animation/AnimationPlayer.h"
#include "state/popups/IAppearAnim.h"

namespace Orvanstead {

/// Appears by playing one clip to its end, and disappears in a frame.
class AppearAnim_Animation final : public IAppearAnim {
public:
    explicit AppearAnim_Animation(Ref<AnimationPlayer> anim) : _anim(std::move(anim)) {}

    Routine Co_Appear() override {
        if (_anim) _anim->Play();
        while (_anim && _anim->IsPlaying()) co_await NextFrame{};
    }
    Routine Co_Disappear() override { co_await NextFrame{}; }

private:
    Ref<AnimationPlayer> _anim;
};

}
