/*
 * Turns a number into characters and lines them up in a layout row made by `Init`. Each print
 * checks the printer, returns the former characters to their pools, and then appends sign, digits
 * and punctuation from left to right. The characters come from preview pools, the printer's own or
 * the shared ones, and `_list` remembers them so that they can be recoloured and returned.
 */
#include "extras/digits/PrintImageText.h"

#include <cmath>

#include "extras/digits/ImageTextManager.h"
#include "extras/digits/ImageTextModuleOnCanvas.h"
#include "extras/digits/ImageTextSetting.h"
#include "extras/digits/ThemeModule.h"
#include "extras/views/UIComponentUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"

namespace Quillfern::inline UI {

void PrintImageText::Init() {
    constexpr Vec2 ROW_SIZE{1000, 200};
    if (_isInit) return;
    if (!GetObject().GetInParent<Canvas>()) {
        Log::Error("There is No Parent Canvas, please do canvas setting.");
        // `_isInit` stays false here, so `Init` can be called again once there is a canvas.
        return;
    }
    Object& row = RectTransform::AddChild(GetObject(), "Parent", {.sizeDelta = ROW_SIZE}).GetObject();
    _horizontalLayoutGroup = row.Add<HorizontalLayout>(
        {.spacing = _setup.spacing, .padding = _setup.paddingOffset, .alignment = _setup.align});
    row.Add<ContentSizeFitter>();
    _canvasGroup = row.Add<GroupFader>({.interactable = false, .blocksRaycasts = false});
    if (ImageTextSetting::SetInnerObjectPool()) InitTables();
    _isInit = true;
}

void PrintImageText::Release() {
    _innerPools.ReleasePools();
    _list.clear();
    _horizontalLayoutGroup = {};
    _canvasGroup = {};
}

void PrintImageText::PrintText(int value) {
    if (!BeginRow()) return;
    Append(GetProperPrefixType(value));
    // Widened first, because the absolute value of the lowest `int` does not fit an `int`.
    AppendDigits(ToText(std::abs(std::int64_t{value})));
}

void PrintImageText::PrintText(float value) {
    // The row is begun first, so a value that is not finite still clears the former number.
    if (!BeginRow() || !std::isfinite(value)) return;
    // The fraction may round up to a full 100, which is carried into the whole part: 1.996 gives
    // 99.6, then 100, and prints as 2.00.
    const auto rounded = static_cast<int>(std::nearbyint(std::fmod(std::abs(value), 1.0F) * 100));
    const double whole = std::trunc(std::abs(value)) + (rounded == 100 ? 1.0 : 0.0);
    const int hundredths = rounded % 100;
    const bool isZero = whole == 0 && hundredths == 0;

    // What rounds to zero counts as zero, so -0.001 gets no minus.
    Append(GetProperPrefixType(isZero ? 0 : value));
    // 0.5 prints as .50, but zero itself as 0.00.
    if (whole > 0 || isZero) AppendDigits(ToText(whole, "F0"));
    Append(CharacterType::Period);
    AppendDigits(ToText(hundredths, "D2"));
}

void PrintImageText::HideText() {
    for (const auto& item : _list) {
        if (item) item->ReturnToPool();
    }
    // A returned character may be handed out again by its pool, so the row must forget it.
    _list.clear();
}

void PrintImageText::ChangeAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void PrintImageText::ChangeColor(Color color) {
    for (const auto& item : _list) {
        if (item) item->SetColor(color);
    }
}

CharacterType PrintImageText::GetProperPrefixType(double value) const {
    if (!_setup.needSign) return CharacterType::None;
    // Zero gets a plus.
    return value < 0 ? CharacterType::Minus : CharacterType::Plus;
}

Vec2 PrintImageText::GetFontSize(CharacterType characterType) const {
    if (!_setup.usingImageTextSettingFontSize) return _setup.fontSize;
    return ImageTextSetting::DataOf(_setup.theme).GetProperSize(static_cast<int>(characterType));
}

// Pools that already lie under the parent are adopted first; the theme is laid anew only if it was
// not among them.
void PrintImageText::InitTables() {
    if (!_setup.parentOfPools) CreateInnerObjectPool();
    // Still empty when the theme is `None`, which has been logged by then.
    if (!_setup.parentOfPools) return;
    for (const Ref<Object>& child : _setup.parentOfPools->Children()) _innerPools.Adopt(*child);
    if (_innerPools.Has(_setup.theme)) return;
    _innerPools.Adopt(ThemePools::Lay(*_setup.parentOfPools, _setup.theme, ImageTextSetting::DataOf(_setup.theme)));
}

void PrintImageText::CreateInnerObjectPool() {
    constexpr const char* NAME = "ParentOfPools";
    if (_setup.theme == ImageTextTheme::None) {
        Log::Error("Theme is None");
        return;
    }
    // An object of this name is used again, so its pools are found rather than doubled.
    const Ref<Object> existing = UIComponentUtil::FindChild(GetObject(), NAME);
    _setup.parentOfPools = existing ? *existing : GetObject().AddChild(NAME);
    for (const auto& marker : _setup.parentOfPools->GetAllInChildren<ThemeModule>(Search::IncludeInactive)) {
        if (marker->Theme() == _setup.theme)
            Log::Error(Format("Aleay created theme pool : {0}", ToString(_setup.theme)));
    }
}

const ThemePools& PrintImageText::Pools() const {
    // A preview goes before the settings, also for a printer with inner pools.
    if (_previewPools) return *_previewPools;
    if (ImageTextSetting::SetInnerObjectPool()) return _innerPools;
    return ImageTextManager::Instance();
}

bool PrintImageText::BeginRow() {
    if (!_horizontalLayoutGroup) {
        Log::Error("no init complete");
        return false;
    }
    if (_setup.theme == ImageTextTheme::None) {
        Log::Error("Please, Set 'Image Text Theme'");
        return false;
    }
    // Comes after the checks, so a print that is refused leaves the former number standing.
    HideText();
    _horizontalLayoutGroup->SetAlignment(_setup.align);
    _horizontalLayoutGroup->SetSpacing(_setup.spacing);
    return true;
}

void PrintImageText::AppendDigits(std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left, as 1,234,567. The two decimals never meet this.
        if (_setup.needComma && i > 0 && (digits.size() - i) % 3 == 0) Append(CharacterType::Comma);
        Append(static_cast<CharacterType>(digits[i] - '0'));
    }
}

void PrintImageText::Append(CharacterType character) {
    const auto item = Pools().GetImageTextFromObjectPool(_setup.theme, character, _horizontalLayoutGroup->GetObject());
    // `None` ends here, which is how a number without a sign gets no prefix.
    if (!item) return;
    item->SetImageSize(GetFontSize(character));
    _list.push_back(item);
}

}
