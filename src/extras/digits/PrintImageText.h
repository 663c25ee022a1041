#pragma once

#include "extras/digits/ThemePools.h"
#include "foundation/behaviours/BehaviourBase.h"
#include "platform/ui/Alignment.h"

namespace Platform {
class GroupFader;
class HorizontalLayout;
}

namespace Quillfern::inline UI {

/// Shows a number as a row of pooled pictures. It needs a canvas above it, and prints once it has started.
class PrintImageText : public BehaviourBase {
public:
    struct Setup {
        ImageTextTheme theme = ImageTextTheme::None;
        bool needComma = false;
        bool needSign = false;
        /// Each character takes its size from the theme, instead of `fontSize`.
        bool usingImageTextSettingFontSize = false;
        Vec2 fontSize{0};
        float spacing = 0;
        Padding paddingOffset = {};
        Alignment align = Alignment::Center;
        /// For inner pools: where they are kept, a child with a `ThemeModule` for each theme.
        Ref<Object> parentOfPools = {};
    };

    explicit PrintImageText(Setup setup) : _setup(std::move(setup)) {}

    /// A change shows at the next print, except of the padding and the pools' parent.
    Setup& Settings() { return _setup; }

    void Init();
    void Release();

    void PrintText(int value);
    /// With two decimals, and no zero before the period of a fraction. What is not finite shows nothing.
    void PrintText(float value);
    void HideText();
    void ChangeAlpha(float alpha);
    /// Of the characters that show now.
    void ChangeColor(Color color);
    /// Takes the characters from other pools from now on, such as those of `ImageTextManagerOnEditor`.
    void PreviewWith(std::shared_ptr<const ThemePools> pools) { _previewPools = std::move(pools); }

    CharacterType GetProperPrefixType(double value) const;
    Vec2 GetFontSize(CharacterType characterType) const;

private:
    void OnStart() override { Init(); }
    void OnDestroy() override { Release(); }

    void InitTables();
    void CreateInnerObjectPool();
    const ThemePools& Pools() const;
    /// False, after an error, when the printer cannot print.
    bool BeginRow();
    void AppendDigits(std::string_view digits);
    void Append(CharacterType character);

    Setup _setup;
    Ref<HorizontalLayout> _horizontalLayoutGroup;
    Ref<GroupFader> _canvasGroup;
    std::vector<Ref<ImageTextModuleOnCanvas>> _list;
    ThemePools _innerPools;
    std::shared_ptr<const ThemePools> _previewPools;
    bool _isInit = false;
};

}
