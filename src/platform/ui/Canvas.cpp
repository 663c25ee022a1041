/*
 * Keeps the live canvases in two sorted lists, one for the screen and one for the world, and turns
 * them into quads on every draw. Enabling a canvas fits and lists it; the first one listed also
 * subscribes `SubmitAll` and `RehearseAll` to `Graphics`. Drawing flushes the layout, then each
 * canvas paints its graphics and queues the quads. A list is found through the canvas's present
 * space, so a canvas must leave its list before its space or sorting order changes the place it
 * belongs in.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rehearsal.h"
#include "platform/scene/World.h"
#include "platform/system/Screen.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/ShapedText.h"

namespace Platform {
namespace {

std::vector<Canvas*>& Listed(Canvas::Space space) {
    static std::array<std::vector<Canvas*>, 2> lists;
    return lists[static_cast<std::size_t>(space)];
}

void SubmitAll(DrawQueue& queue) {
    // Pending layout has to be settled before painting reads the rectangles.
    Layout::Flush();
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen}) {
        for (Canvas* const canvas : Listed(space)) Log::Guard([&] { canvas->Submit(queue); });
    }
}

// Announces the textures that drawing will need: those of the images, and the atlas pages for the
// 94 printable ASCII characters from '!' to '~' in both weights.
void RehearseAll(Rehearsal& rehearsal) {
    for (const Ref<Image>& image : World::FindAll<Image>()) rehearsal.Add({.texture = image->Sprite().Texture()});

    std::string printable;
    for (char character = '!'; character <= '~'; ++character) printable += character;
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::Medium}) {
        const ShapedText text(printable, weight, false);
        for (const ShapedText::Glyph& glyph : text.Glyphs())
            rehearsal.Add({.texture = GlyphAtlas::Find(*glyph.face, glyph.id).page, .distanceField = true});
    }
}

}

Canvas& Canvas::OnScreen(Object& object, int sortingOrder) {
    object.SetLayer(Layer::UI);
    if (!object.Get<RectTransform>()) RectTransform::Place(object, RectLayout::Fill());
    return object.Add<Canvas>({.sortingOrder = sortingOrder});
}

// At 100 units per metre the scale is 0.01, so a canvas 200 units wide spans 2 metres. The
// position is saved first and put back after `Place`, which lays the rectangle out anew.
Canvas& Canvas::InWorld(Object& object, Vec2 size, float unitsPerMetre) {
    const Vec3 position = object.LocalPosition();
    RectTransform::Place(object, {.sizeDelta = size});
    object.SetLocalPosition(position);
    object.SetLocalScale(Vec3(1 / unitsPerMetre));
    return object.Add<Canvas>({.space = Space::World});
}

// Pixels per canvas unit, chosen so that the shorter side of the screen measures `SHORT_SIDE`
// units. The lower bound of 1 keeps it above zero, as `Fit` divides by it.
float Canvas::ScaleFactor() {
    return static_cast<float>(std::max(1, std::min(Screen::Width(), Screen::Height()))) / SHORT_SIDE;
}

const std::vector<Canvas*>& Canvas::All(Space space) { return Listed(space); }

void Canvas::FollowScreenSize() {
    static Vec2 followed{0};
    // Stores the new size while comparing the old one, so the canvases are refitted only after a
    // change.
    if (std::exchange(followed, Screen::Size()) == Screen::Size()) return;
    const std::vector<Ref<Canvas>> canvases(All(Space::Screen).begin(), All(Space::Screen).end());
    for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
}

void Canvas::SetSortingOrder(int sortingOrder) {
    // A canvas that is not live just stores the number; `List` uses it when the canvas is enabled.
    if (std::exchange(_sortingOrder, sortingOrder) == sortingOrder || !IsLive()) return;
    Unlist();
    List();
}

void Canvas::Submit(DrawQueue& queue) {
    if (_space == Space::World) return SubmitToWorld(queue);
    Paint();
    // The identity matrix is enough, since the quads are already in pixels.
    queue.AddScreen(_quads, Mat4(1), _sortingOrder);
}

void Canvas::Modify(Appearance& appearance) const {
    appearance.canvas = this;
    // A clip from further up was measured in another canvas's paint space, so it does not carry
    // over.
    appearance.clip.reset();
    if (_space == Space::World) appearance.worldToPaint = glm::inverse(GetObject().LocalToWorld());
}

void Canvas::OnEnable() {
    Fit();
    List();
}

void Canvas::OnDisable() { Unlist(); }

void Canvas::OnParentChanged() {
    if (!IsLive()) return;
    // Must come before `OnEnable`: fitting may take over the new outer canvas's space, and
    // `Unlist` would then search the wrong list.
    Unlist();
    OnEnable();
}

// Starts at the parent, so that a canvas does not find itself.
Ref<Canvas> Canvas::Outer() const {
    const Ref<Object> parent = GetObject().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

void Canvas::Paint() {
    static CanvasPainter painter;
    Walk([](Object& object, const Appearance& appearance) {
        // An object faded out completely contributes no graphics.
        if (appearance.alpha <= 0) return false;
        for (const auto& component : object.Components()) {
            auto* const graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsLive()) painter.Add(*graphic, appearance);
        }
        return true;
    });
    painter.Finish(_quads);
}

void Canvas::SubmitToWorld(DrawQueue& queue) {
    const Object& object = GetObject();
    const Rect rect = object.Get<RectTransform>()->LocalRect();
    const Vec3 centre = object.TransformPoint({rect.Center(), 0});
    // Twice the rectangle's own radius, for what sticks out of it.
    const float radius = Distance(object.TransformPoint({rect.min, 0}), object.TransformPoint({rect.max, 0}));
    // Tested before painting, so an empty or unseen canvas costs no quads.
    if (radius <= 0 || !queue.Sees(object, centre, radius)) return;

    Mat4 toWorld = object.LocalToWorld();
    // Seen from the side that `Forward` points to, the canvas would read backwards, so it is
    // mirrored about its own centre: with the centre at x = 10, a point at 4 moves to 16.
    if (Dot(queue.View().eye - centre, object.Forward()) > 0) {
        toWorld *= Compose({2 * rect.Center().x, 0, 0}, NO_ROTATION, {-1, 1, 1});
    }
    Paint();
    queue.AddWorld(_quads, toWorld, _sortingOrder);
}

// Only an outermost screen canvas follows the screen. At a scale factor of 2, a screen of 1920 by
// 1080 pixels gives a rectangle of 960 by 540 units, scaled by 2 and centred at (960, 540). A
// nested canvas takes on the space of the one around it.
void Canvas::Fit() {
    Object& object = GetObject();
    const Ref<Canvas> outer = Outer();
    if (outer) _space = outer->_space;

    const bool wasFitted = std::exchange(_isFittedToScreen, !outer && _space == Space::Screen);
    if (_isFittedToScreen) {
        RectTransform::Place(object, {.sizeDelta = Screen::Size() / ScaleFactor()});
        object.SetLocalScale(Vec3(ScaleFactor()));
        object.SetPosition({Screen::Size() * 0.5F, 0});
        return;
    }
    // A canvas that has just moved under another drops the screen scale and fills its parent
    // instead.
    if (wasFitted) object.SetLocalScale(Vec3(1));
    if (wasFitted || !object.Get<RectTransform>()) RectTransform::Place(object, RectLayout::Fill());
}

void Canvas::List() {
    static bool isSubscribed = false;
    if (!std::exchange(isSubscribed, true)) {
        Graphics::OnDraw.Add(SubmitAll);
        Graphics::OnRehearse.Add(RehearseAll);
    }

    auto& listed = Listed(_space);
    // Inserts after equal orders, so that among equals the latest comes last: adding a 1 to 0, 1,
    // 5 puts it just before the 5.
    listed.insert(std::ranges::upper_bound(listed, _sortingOrder, {}, &Canvas::SortingOrder), this);
}

// Does nothing if the canvas is not in the list.
void Canvas::Unlist() { std::erase(Listed(_space), this); }

}
