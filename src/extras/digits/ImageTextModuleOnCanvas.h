#pragma once

#include "extras/digits/CharacterType.h"
#include "extras/digits/PunctuationControlModule.h"
#include "extras/pools/IPoolObject.h"
#include "platform/ui/Image.h"

namespace Quillfern::inline UI {

/// One pooled character of a printed number.
class ImageTextModuleOnCanvas : public Behaviour, public IPoolObject {
public:
    struct Setup {
        Ref<Image> imageText = {};
        /// On the image's object, which is anchored at the character's foot.
        Ref<PunctuationControlModule> punctuationControlModule = {};
    };

    explicit ImageTextModuleOnCanvas(Setup setup) : _setup(std::move(setup)) {}

    /// These two take effect at the next `Init`.
    void SetCharacterType(CharacterType type) { _characterType = type; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void Init();

    /// Also names the object after the sprite.
    void SetSpriteToImage(const Sprite& sprite);
    void SetParent(const Ref<Object>& parent);
    void SetImageSize(Vec2 size);
    void SetColor(Color color) { _setup.imageText->SetColor(color); }
    void ReturnToPool();

    void OnGenerate() override { _initParent = GetObject().Parent(); }
    void OnGet() override { GetObject().SetActive(true); }
    void OnReturn() override { GetObject().SetParent(_initParent, Keep::LocalPlacement); }
    void OnTerminate() override;

private:
    Setup _setup;
    CharacterType _characterType = CharacterType::None;
    Vec2 _pivot{0};
    Ref<Object> _initParent;
    Ref<RectTransform> _rtf;
};

}
