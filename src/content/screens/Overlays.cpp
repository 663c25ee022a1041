/*
 * Builds the object trees behind the popup layer, the toast and the loading cover, and registers
 * each under the resource path of the class it belongs to. A template function gets a root object,
 * adds a canvas and the child objects, and adds the view component last, because the view is
 * handed references to parts that must exist by then. The loading cover has two faces of the same
 * make, one for the full screen and one with a small spinner. The scene for `Next` needs no tree,
 * as its root gets that one component.
 */
#include "content/screens/Overlays.h"

#include "content/screens/Kit.h"
#include "content/screens/Shapes.h"
#include "interface/overlays/SimpleLoadingView.h"
#include "interface/overlays/SimpleToastMessageView.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"
#include "state/popups/PopupManager.h"
#include "state/popups/PopupManagerBehaviour.h"
#include "state/scene/Next.h"

namespace Orvanstead::Content {
namespace {

/// Above the day summary, from which it is shown, and below the toast.
constexpr int COVER_ORDER = 10500;

void PopupLayer(Object& root) {
    root.Add<PopupManagerBehaviour>({.canvas = Canvas::OnScreen(root, PopupManager::DEFAULT_ORDER)});
}

void Toast(Object& root) {
    Canvas& canvas = Canvas::OnScreen(root);
    // It rises from here, and stands above the desk monitor. On a wide screen it starts low enough for two lines to
    // stay under the status bar to the end of their rise.
    Object& align = Kit::ByShape(Kit::Group(root, "_rtfAlign"), Kit::At(Anchor::Center, {0, 100}, {0, 0}),
                                 Kit::At(Anchor::Center, {0, 176}, {0, 0}));
    Image& background = Kit::Patch(align, "_itemView", Kit::At(Anchor::Center, {0, 0}, {600, 80}), Palette::NAVY, 17);
    Object& item = background.GetObject();
    Label& message =
        Kit::Group(item, "_tmpMessage").Add<Label>({.fontSize = 28, .color = Palette::CREAM, .wrap = false});
    Object& rim = Kit::Group(item, "Rim");
    // Without this the layout added to the item below would give the rim a slot of its own beside
    // the message, instead of leaving it as a frame around the whole item.
    rim.Add<LayoutElement>({.isIgnored = true});
    rim.Add<Image>(
        {.sprite = Shapes::RoundedOutline(), .color = Palette::BRASS, .borderScale = 0.7F, .raycastTarget = false});
    item.Add<HorizontalLayout>(
        {.padding = {28, 28, 20, 20}, .childWidth = ChildSize::Preferred, .childHeight = ChildSize::Preferred});
    // The fitter replaces the 600 by 80 given to the background with the size its layout asks for.
    // A message 300 wide makes an item 356 wide, with 28 of padding on either side.
    item.Add<ContentSizeFitter>({.width = true, .height = true});

    // The item starts at alpha 0, so nothing is seen until the view raises it, and it lets touches
    // through to whatever lies below.
    auto& itemView = item.Add<SimpleToastMessageItemView>({
        .imageBg = background,
        .tmpMessage = message,
        .canvasGroup = item.Add<GroupFader>({.alpha = 0, .blocksRaycasts = false}),
        .curve = Curve::EaseOut(),
        .rtfSelf = background.RectTransform(),
    });
    root.Add<SimpleToastMessageView>({.rtfAlign = align.Get<RectTransform>(), .itemView = itemView, .canvas = canvas});
}

/// Fills the screen and stops every finger, with a picture in the middle.
SimpleLoadingView::ScreenInfo LoadingFace(Object& root, std::string name, const RectLayout& picture,
                                          const Sprite& sprite) {
    Object& face = Kit::Group(root, std::move(name));
    Image& dimd = face.Add<Image>({.color = Palette::NAVY});
    Image& thumbnail = Kit::Picture(face, "Thumbnail", picture, sprite);
    // This list is positional, so its order must follow the members of `ScreenInfo`.
    return {face, face.Add<GroupFader>(), dimd, thumbnail, thumbnail.RectTransform()};
}

void LoadingCover(Object& root) {
    Canvas::OnScreen(root, COVER_ORDER);
    // Around the centre, the picture spans 165 down to -25, the title -35 to -105 and the stars
    // -114 to -150, so a larger picture needs the other two moved as well. The picture starts with
    // an empty sprite.
    const auto cover = LoadingFace(root, "_fullOfScreen", Kit::At(Anchor::Center, {0, 70}, {190, 190}), {});
    Kit::Text(*cover.Self, "Title", Kit::At(Anchor::Center, {0, -70}, {640, 70}), "Orvanstead Hotel",
              {.size = 52, .color = Palette::CREAM});
    for (const float x : {-44.F, 0.F, 44.F}) {
        Kit::Icon(*cover.Self, "Star", Kit::At(Anchor::Center, {x, -132}, {36, 36}), "Icons/Star");
    }

    const auto spinner =
        LoadingFace(root, "_partsOfScreen", Kit::At(Anchor::Center, {0, 0}, {96, 96}), Sprite::Load("Icons/Sun"));
    root.Add<SimpleLoadingView>({.fullOfScreen = cover, .partsOfScreen = spinner});
}

}

void RegisterOverlays() {
    Templates::Register(PopupManager::RESOURCE_PATH, PopupLayer);
    Templates::Register(SimpleToastMessageView::RESOURCE_PATH, Toast);
    Templates::Register(SimpleLoadingView::RESOURCE_PATH, LoadingCover);
    Scenes::Register(std::string(Next::NEXT_SCENE_NAME), [](Object& root) { root.Add<Next>(); });
}

}
