/*
 * Holds one icon's look and its used flag, with null checks around each part, while the effector's
 * routines move it frame by frame. `Use` claims the icon and `Init` gives it back to the pool.
 */
#include "interface/currency/CurrencyParticle.h"

#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {

// Sprite and size stay as last set; only position, scale, alpha and the flag are reset.
void CurrencyParticle::Init() {
    constexpr Vec2 FAR_OUTSIDE{100000, 0};
    SetAnchoredPosition(FAR_OUTSIDE);
    SetLocalScale(Vec3(1));
    // Hides the icon without deactivating its object; the effector's `Spread` sets the alpha back
    // to 1.
    SetAlpha(0);
    // A spread or absorb routine still running for this icon ends when it next checks this flag.
    _isUsed = false;
}

Sprite CurrencyParticle::IconSprite() const { return _setup.icon ? _setup.icon->Sprite() : Sprite(); }

void CurrencyParticle::SetIconSprite(const Sprite& sprite) {
    if (_setup.icon) _setup.icon->SetSprite(sprite);
}

Vec2 CurrencyParticle::SizeDelta() const { return _setup.rectTransform ? _setup.rectTransform->SizeDelta() : Vec2(0); }

void CurrencyParticle::SetSizeDelta(Vec2 size) {
    if (_setup.rectTransform) _setup.rectTransform->SetSizeDelta(size);
}

Vec2 CurrencyParticle::AnchoredPosition() const {
    return _setup.rectTransform ? _setup.rectTransform->AnchoredPosition() : Vec2(0);
}

void CurrencyParticle::SetAnchoredPosition(Vec2 position) {
    if (_setup.rectTransform) _setup.rectTransform->SetAnchoredPosition(position);
}

Vec3 CurrencyParticle::LocalScale() const {
    return _setup.rectTransform ? _setup.rectTransform->GetObject().LocalScale() : Vec3(0);
}

void CurrencyParticle::SetLocalScale(Vec3 scale) {
    if (_setup.rectTransform) _setup.rectTransform->GetObject().SetLocalScale(scale);
}

float CurrencyParticle::Alpha() const { return _setup.group ? _setup.group->Alpha() : 0; }

void CurrencyParticle::SetAlpha(float alpha) {
    if (_setup.group) _setup.group->SetAlpha(alpha);
}

}
