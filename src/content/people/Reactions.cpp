/*
 * Builds one set of reaction effects, not one for each guest, and files them by reaction in the
 * manager it returns. An effect is an inactive object with a burst and a picture bubble, whose
 * player grows it, holds it and shrinks it again. The pictures are drawn from SVG text and
 * registered as sprites when first asked for.
 */
#include "content/people/Reactions.h"

#include "content/templates/Effects.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Ease.h"
#include "platform/render/SpriteRenderer.h"

namespace Orvanstead::Content {
namespace {

struct Emblem {
    // Names both the sprite's path and the effect's object, so it must be unique: a second emblem
    // of the same name would get the first one's picture.
    std::string_view name;
    EGuestReaction reaction;
    /// Round (50, 46), in a picture of 100 by 100.
    std::string_view drawing;
};

constexpr Emblem EMBLEMS[] = {
    {"Heart", EGuestReaction::Nice,
     "<path d='M50 72C14 48 24 22 40 25Q47 26 50 34Q53 26 60 25C76 22 86 48 50 72Z' fill='#F0565A'/>"
     "<circle cx='37' cy='36' r='4.5' fill='#FFC9C0'/>"},
    {"Star", EGuestReaction::Nice,
     "<path d='M50 20L58 37L76 39L63 52L66 70L50 61L34 70L37 52L24 39L42 37Z' fill='#F7BE3A' stroke='#F7BE3A' "
     "stroke-width='6' stroke-linejoin='round'/>"
     "<path d='M44 43v3M56 43v3M45 52q5 5 10 0' fill='none' stroke='#7A4E33' stroke-width='3' "
     "stroke-linecap='round'/>"},
    {"Rain", EGuestReaction::Bad,
     "<path d='M33 53a11 11 0 0 1 0 -22a16 16 0 0 1 30 -2a12 12 0 0 1 4 24z' fill='#6B7590'/>"
     "<path d='M38 60l-3 8M52 60l-4 12M65 60l-3 8' stroke='#4C9BF0' stroke-width='5' stroke-linecap='round'/>"},
    {"Queasy", EGuestReaction::Bad,
     "<circle cx='50' cy='46' r='28' fill='#A5C85A'/>"
     "<path d='M36 35l8 5l-8 5M64 35l-8 5l8 5M37 59q4 -7 9 -2t9 0t8 2' fill='none' stroke='#24324A' stroke-width='4' "
     "stroke-linecap='round' stroke-linejoin='round'/>"},
};

constexpr float BUBBLE_SIZE = 0.36F;
constexpr float LIFETIME = 2;
constexpr float POP_TIME = 0.3F;

Sprite Picture(const Emblem& emblem) {
    const std::string path = "Reactions/" + std::string(emblem.name);
    if (!Sprite::Load(path)) {
        // Holds a copy of the emblem, whose views point at string literals, so it stays valid
        // whenever the painter runs. If no bitmap comes of the SVG, the picture is empty.
        const auto paint = [emblem] {
            const std::string svg =
                "<svg width='100' height='100'><path d='M34 85A42 42 0 1 0 18 73L10 94Z' fill='#FFF9EE' "
                "stroke='#24324A' "
                "stroke-width='3.5' stroke-linejoin='round'/>" +
                std::string(emblem.drawing) + "</svg>";
            return Bitmap::FromSvg(svg, 192).value_or(Bitmap());
        };
        Sprite::Register(path, Sprite::Painted(Vec2(100), paint, {}, {.mipmaps = true}));
    }
    return Sprite::Load(path);
}

Object& AddEffect(Object& parent, const Emblem& emblem) {
    Object& effect = parent.AddChild(std::string(emblem.name));
    effect.SetActive(false);
    (emblem.reaction == EGuestReaction::Nice ? AddSparkleBurst : AddDustBurst)(effect, "Burst").SetActive(true);

    const Ref<SpriteRenderer> bubble = effect.AddChild("Bubble").Add<SpriteRenderer>(
        {.sprite = Picture(emblem), .size = Vec2(0), .facesCamera = true, .sortingOrder = 1});
    const auto pop = [bubble](const Playhead& at) {
        // Grows for 0.3 s, holds, and shrinks from 1.7 s: at 0.15 s and at 1.85 s the quotient is
        // 0.5 alike. In between it passes 1, where the bubble counts on Eased to hold its end
        // value.
        const float size = Eased(Ease::OutBack, std::min(at.time, LIFETIME - at.time) / POP_TIME);
        bubble->SetSize(Vec2(BUBBLE_SIZE * size));
        bubble->SetEnabled(at.progress < 1);
        bubble->GetObject().SetLocalPosition(UP * (0.06F * at.progress));
    };
    effect.Add<AnimationPlayer>({.clip = {.length = LIFETIME, .pose = pop}, .playsAutomatically = true});
    return effect;
}

}

GuestReactionManager& AddReactions(Object& parent) {
    Object& reactions = parent.AddChild("GuestReactions");
    // Indexed below by the reaction's value, so this order has to match EGuestReaction, with Nice
    // at 0 and Bad at 1. An emblem of another reaction needs an entry here first, or the index
    // runs past the end.
    std::vector<GuestReactionInfo> infos{{EGuestReaction::Nice, {}}, {EGuestReaction::Bad, {}}};
    for (const Emblem& emblem : EMBLEMS)
        infos[static_cast<std::size_t>(emblem.reaction)].reactionVFXs.emplace_back(AddEffect(reactions, emblem));
    return reactions.Add<GuestReactionManager>({.infos = std::move(infos)});
}

}
