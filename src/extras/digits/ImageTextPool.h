#pragma once

#include "extras/digits/ImageTextModuleOnCanvas.h"
#include "extras/pools/BaseObjectPool.h"

namespace Quillfern::inline UI {

/// The copies of one character.
class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    const Sprite& GetSprite() const { return _targetSprite; }
    void SetSprite(Sprite sprite) { _targetSprite = std::move(sprite); }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    /// Does nothing: the character is the pool's key.
    void SetCharacterType() {}

private:
    void OnInit() override;
    void OnGrow(ImageTextModuleOnCanvas& item) override;

    Sprite _targetSprite;
    Vec2 _pivot{0};
};

}
