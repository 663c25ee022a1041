/*
 * Builds the loading screen: a backdrop, two versions of the logo display, and a bar with a gauge
 * and an advice card. Each builder adds its objects to the screen and notes them in one shared
 * setup, which is passed to the loader last, when it is complete. Logos are animated by functions
 * of the playhead alone, applied once at the start so that they wait in their opening pose. The
 * display with the partner and the bar begin inactive.
 */
#include "content/scenes/loading/LoadingScene.h"

#include <array>

#include "content/scenes/loading/LoadingMessages.h"
#include "content/screens/Kit.h"
#include "foundation/startup/App.h"
#include "foundation/startup/Loader.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GroupFader.h"

namespace Orvanstead::Content {
namespace {

using Kit::At;

/// In front of all that the game scene shows while it starts.
constexpr int SORTING_ORDER = 30000;
constexpr float LOGO_SECONDS = 0.9F;
constexpr Color DUSK = Color::Hex(0x2F6672);
constexpr Color NIGHT = Color::Hex(0x182236);
constexpr TextEffect RAISED{.shadow = NIGHT.WithAlpha(0.6F)};

/// Both halves of the town are this large; the left one is the right one's mirror image.
constexpr Vec2 TOWN_SIZE{960, 180};
constexpr Vec2 GAUGE_SIZE{504, 24};

struct Glint {
    Vec2 position;
    float size;
    float delay;
};

// A glint takes 0.3 seconds to open, so no delay may exceed 0.6 if it is to finish within
// LOGO_SECONDS; the last one here ends at 0.85.
constexpr std::array<Glint, 4> GLINTS{
    {{{-150, 205}, 64, 0.3F}, {{158, 150}, 84, 0.4F}, {{-172, 40}, 46, 0.5F}, {{128, 246}, 40, 0.55F}}};

// The object must already have a RectTransform, as the result is dereferenced unchecked.
RectTransform& RectOf(const Object& object) { return *object.Get<RectTransform>(); }

/// How far a move that lasts from `start` to `end` has got.
float Phase(const Playhead& playhead, float start, float end, Ease ease) {
    return Eased(ease, InverseLerp(start, end, playhead.time));
}

/// The logo stands at the clip's start until it is told to play.
Animator& Animate(Object& logo, const Action<const Playhead&>& pose) {
    // Runs the pose straight away, so whatever it touches must exist before this call, and any
    // resting position must have been read.
    pose({});
    return logo.Add<Animator>().AddState("Waiting").AddState("Logo", {.length = LOGO_SECONDS, .pose = pose});
}

Sprite Sky() {
    // A single column of pixels is enough, since the colour changes only with height and the image
    // is stretched. The blend runs from row 40 to row 180, with an even mix at 110.
    return Sprite::Painted({1, 256}, [] {
        Bitmap sky(1, 256);
        for (int y = 0; y < sky.Height(); ++y) {
            const float height = InverseLerp(40, 180, static_cast<float>(y));
            sky.At(0, y) = Pixel::From(Lerp(DUSK, Palette::NAVY, SmoothStep(height)));
        }
        return sky;
    });
}

RectTransform& Backdrop(Object& screen) {
    Object& sky = Kit::Group(screen, "_bgRtf");
    sky.Add<Image>({.sprite = Sky()});
    for (const float side : {-1.0F, 1.0F}) {
        // Hangs the picture by its lower left corner from the middle of the screen's bottom edge.
        // A scale of -1 then flips it about that corner, so the halves meet in the middle.
        const RectLayout half{Anchor::Bottom, Anchor::Bottom, Anchor::BottomLeft, {0, -4}, TOWN_SIZE};
        Kit::Icon(screen, "Town", half, "Loading/Town").GetObject().SetLocalScale({side, 1, 1});
    }
    // Just the sky is returned; the two town pictures are its siblings and not its children.
    return RectOf(sky);
}

Object& Wordmark(Object& parent, Vec2 position) {
    Object& words = Kit::Group(parent, "Wordmark", At(Anchor::Center, position, {600, 160}));
    Kit::Text(words, "Name", Kit::Row(0, 110), "Orvanstead", {.size = 88, .color = Palette::CREAM, .effect = RAISED});
    Kit::Text(words, "Kind", Kit::Row(106, 50), "H  O  T  E  L",
              {.size = 36, .color = Palette::BRASS, .effect = RAISED});
    for (const float side : {-1.0F, 1.0F}) {
        Kit::Patch(words, "Rule", At(Anchor::Bottom, {side * 185, 27}, {100, 4}), Palette::BRASS, 2);
    }
    return words;
}

/// The emblem springs up, the name rises below it, and glints flash round them.
Loader::LogoInfo HouseLogo(Object& group, Vec2 position, float scale) {
    Object& logo = Kit::Group(group, "Quillfern", At(Anchor::Center, position, {600, 520}));
    logo.SetLocalScale(Vec3(scale));
    const Ref<Image> glow =
        Kit::Picture(logo, "Glow", At(Anchor::Center, {0, 110}, Vec2(620)), Sprite::SoftDot(), Palette::BRASS);
    const Ref<Image> emblem = Kit::Icon(logo, "Emblem", At(Anchor::Center, {0, 110}, Vec2(264)), "Icons/App");
    // The fader sits on the whole wordmark, so the maker's line added to it below fades and rises
    // with the name.
    const Ref<GroupFader> words = Wordmark(logo, {0, -105}).Add<GroupFader>();
    Kit::Text(words->GetObject(), "Maker", Kit::Row(170, 34), "a Quillfern game",
              {.size = 24, .color = Palette::CREAM.WithAlpha(0.7F)});

    std::vector<Ref<Image>> glints;
    for (const Glint& glint : GLINTS) {
        // Kept in the order of GLINTS, because the animation pairs the two by index.
        glints.emplace_back(Kit::Picture(logo, "Glint", At(Anchor::Center, glint.position, Vec2(glint.size)),
                                         Sprite::Glint(), Palette::CREAM));
    }

    // Has to be read before `Animate`, which poses the logo at once and so moves the words 40
    // down. Read later, that shift would become part of their home.
    const Vec2 home = RectOf(words->GetObject()).AnchoredPosition();
    Animator& animator = Animate(logo, [=](const Playhead& playhead) {
        // OutBack overshoots before it settles: at 1.1 the emblem is a tenth too large and tilted
        // by -1.8 degrees, past upright, and then swings back.
        const float spring = Phase(playhead, 0, 0.45F, Ease::OutBack);
        emblem->GetObject().SetLocalScale(Vec3(spring));
        emblem->GetObject().SetLocalEulerAngles({0, 0, 18 * (1 - spring)});
        glow->SetAlpha(0.3F * Phase(playhead, 0.1F, 0.6F, Ease::OutQuad));

        const float rise = Phase(playhead, 0.2F, 0.6F, Ease::OutCubic);
        words->SetAlpha(rise);
        // Starts 40 below home and closes in as the words fade in; at a rise of 0.5 they are 20
        // below.
        RectOf(words->GetObject()).SetAnchoredPosition(home - Vec2(0, 40 * (1 - rise)));
        for (std::size_t i = 0; i < glints.size(); ++i) {
            glints[i]->GetObject().SetLocalScale(
                Vec3(Phase(playhead, GLINTS[i].delay, GLINTS[i].delay + 0.3F, Ease::OutBack)));
        }
    });
    return {.rtfSelf = RectOf(logo), .animator = animator, .mainLogo = emblem, .subLogos = glints};
}

/// The picture comes from the build settings.
Loader::LogoInfo PartnerLogo(Object& group, Vec2 position) {
    Image& picture = Kit::Picture(group, "Partner", At(Anchor::Center, position, Vec2(160)), {});
    // The pose outlives this call, so it holds a Ref of its own to the object.
    const Ref<Object> logo = picture.GetObject();
    Animator& animator = Animate(*logo, [logo](const Playhead& playhead) {
        // Starts at 0.3, while the house emblem is still springing up, so the two logos follow
        // each other closely.
        logo->SetLocalScale(Vec3(Phase(playhead, 0.3F, 0.7F, Ease::OutBack)));
    });
    return {.rtfSelf = RectOf(*logo), .animator = animator, .mainLogo = picture};
}

// The house logo is built twice, full size on its own and at 0.75 above the partner's, and each
// copy has its own animator and its own group to fade.
void AddLogos(Object& screen, Loader::Setup& setup) {
    Object& alone = Kit::Group(screen, "_logoQuillfernOnly");
    setup.logoQuillfernOnly = {alone.Add<GroupFader>(), HouseLogo(alone, {0, 40}, 1)};

    Object& together = Kit::Group(screen, "_logoWithParnter");
    setup.logoWithParnter = {together.Add<GroupFader>(), HouseLogo(together, {0, 170}, 0.75F),
                             PartnerLogo(together, {0, -220})};
    together.SetActive(false);
}

void AddBar(Object& screen, Loader::Setup& setup) {
    Object& bar = Kit::Group(screen, "_bar");
    Wordmark(bar, {0, 268}).SetLocalScale(Vec3(0.7F));
    setup.loadingMessage =
        Kit::Picture(bar, "_loadingMessage", At(Anchor::Center, {0, 40}, LoadingMessages::CARD_SIZE), {});

    // The rim is 520 by 40. Inset by 4, the track is 512 by 32, and the 504 by 24 gauge leaves 4
    // free all round. The corner radii shrink by 4 each time as well, so the curves stay parallel.
    Object& rim =
        Kit::Patch(bar, "Rim", At(Anchor::Center, {0, -156}, GAUGE_SIZE + 16.0F), Palette::CREAM, 20).GetObject();
    Object& track = Kit::Patch(rim, "Track", RectLayout::Fill(4), NIGHT, 16).GetObject();
    // Anchored at its left end, so a change of width moves only the right one.
    setup.loadingGauge =
        Kit::Patch(track, "_loadingGauge", At(Anchor::Left, {4, 0}, GAUGE_SIZE), Palette::BRASS, 12).RectTransform();

    setup.bar = bar;
    bar.SetActive(false);
}

}

void LoadingScene(Object& root) {
    root.AddChild("App").Add<App>();
    root.AddChild("EventSystem").Add<EventSystem>();

    Object& screen = root.AddChild("Loader");
    Canvas::OnScreen(screen, SORTING_ORDER);
    // The backdrop is built within this initializer, so it comes before the logos and the bar
    // among the screen's children.
    Loader::Setup setup{.bgRtf = Backdrop(screen),
                        .loadingMessageSprites = LoadingMessages::English(),
                        .loadingMessageSprites_kr = LoadingMessages::Korean(),
                        .loadingMessageSprites_jp = LoadingMessages::Japanese()};
    AddLogos(screen, setup);
    AddBar(screen, setup);
    // Comes last: the setup is moved away here, and the logos and the bar must be in it by then.
    screen.Add<Loader>(std::move(setup));
}

}
