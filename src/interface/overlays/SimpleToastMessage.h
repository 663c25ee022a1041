#pragma once

#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

namespace Platform {
enum class FontWeight;
struct TextEffect;
}

/// A short message that rises, stays for two seconds and fades. A new one replaces the one that is showing.
namespace Quillfern::inline Util::inline STM::SimpleToastMessage {

/// Makes the view, which lives through every scene load. The other operations call it when they need to.
void Init();
/// An empty message is ignored. The callback of a toast that is replaced is never called.
void Show(std::string_view message, const Action<>& doneCallback = {});
void SetFont(FontWeight fontAsset, const TextEffect& fontMaterial);

}
