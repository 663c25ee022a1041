#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "platform/render/Sprite.h"

namespace Quillfern::inline UI {

/// One pooled icon of a `CurrencyEffector`. A missing part reads as none or zero and ignores writes.
class CurrencyParticle final : public BehaviourBase {
public:
    struct Setup {
        Ref<RectTransform> rectTransform;
        /// Must not catch touches.
        Ref<Image> icon;
        Ref<GroupFader> group;
    };

    explicit CurrencyParticle(Setup setup) : _setup(std::move(setup)) {}

    /// Frees the icon and puts it out of sight.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    Sprite IconSprite() const;
    void SetIconSprite(const Sprite& sprite);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    float Alpha() const;
    void SetAlpha(float alpha);

private:
    Setup _setup;
    bool _isUsed = false;
};

}
