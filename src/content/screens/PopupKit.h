#pragma once

#include "content/screens/Kit.h"
#include "platform/ui/ScrollView.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead::Content::Kit {

inline constexpr float APPEAR_SECONDS = 0.15F;

struct PopupOptions {
    /// Dims the hotel and keeps fingers off it.
    bool blind = true;
    RectLayout layout = RectLayout::Fill();
};

struct PopupParts {
    PopupFrame frame;
    /// Takes the popup's contents, and is what moves as it appears.
    Object& body;
    /// The button "_btnBlind" behind the body; false without a blind.
    Ref<Button> blind;
};

/// Makes `root` a popup's canvas. The blind covers the whole screen; the body is laid out within the safe area.
PopupParts Popup(Object& root, const PopupOptions& options = {});

/// A cream panel that fills the body, under a teal band with an icon and the title, which is the label returned.
Label& TitledPanel(Object& body, std::string title, std::string_view icon);
/// How much of the panel's top the band takes.
inline constexpr float TITLE_BAND = 94;

/// A list that scrolls up and down. Its content still needs a layout group.
ScrollView& ScrollingList(Object& parent, const RectLayout& layout);
/// Such a list, with as many cells to a row as fit.
ScrollView& ScrollingGrid(Object& parent, const RectLayout& layout, Vec2 cellSize, float gap);

/// The popup fades in while its body grows to size and settles.
AppearAnim_Animator PopIn(const PopupParts& popup);
/// The popup fades in while its body slides home from `offset`.
AppearAnim_Animator SlideIn(const PopupParts& popup, Vec2 offset = {0, -80});

}
