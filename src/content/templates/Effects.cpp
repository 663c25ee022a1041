/*
 * Sets up the particle effects for cleaning and glitter on top of one helper, Emit, which makes an
 * object play its particles when it is enabled. The two bursts are returned switched off, and a
 * caller fires one by switching it on. The twinkle is left on and runs without end.
 */
#include "content/templates/Effects.h"

#include "platform/render/ParticleRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Orvanstead::Content {
namespace {

const Between<Color> GLITTER{Color::Hex(0xFFD75E), Color::Hex(0xFFFBE6)};
const Between<Color> DUST{Color::Hex(0xFFFFFF, 0.75F), Color::Hex(0xE4D8C4, 0.6F)};

}

Object& Emit(Object& object, ParticleSettings settings, Sprite sprite) {
    // Overrides whatever the caller passed, because the effects and the cleaning tools are started
    // by switching their objects on.
    settings.playOnEnable = true;
    object.Add<ParticleSystem>(std::move(settings));
    object.Add<ParticleRenderer>({.sprite = std::move(sprite)});
    return object;
}

Object& AddSparkleBurst(Object& parent, std::string name) {
    Object& burst = parent.AddChild(std::move(name));
    // Switched off before the particles are added, so that the burst does not go off while it is
    // being built.
    burst.SetActive(false);
    // AddDustBurst returns its object switched off, and it would stay so when the parent is
    // switched on. Switched on here, under an inactive parent, it waits and then goes off together
    // with the glints.
    AddDustBurst(burst, "Dust").SetActive(true);
    return Emit(burst,
                {.burst = 16,
                 .volume = Vec3(0.3F),
                 .spread = 80,
                 .speed = {0.7F, 1.9F},
                 .lifetime = {0.55F, 1},
                 .size = {0.12F, 0.26F},
                 .spin = {-120, 120},
                 .color = GLITTER,
                 .drag = 2.5F,
                 .endScale = 0.3F},
                Sprite::Glint());
}

Object& AddDustBurst(Object& parent, std::string name) {
    Object& burst = parent.AddChild(std::move(name));
    burst.SetActive(false);
    // The puffs grow to 1.8 times their size as they slow down, whereas the glints above shrink to
    // 0.3.
    return Emit(burst,
                {.burst = 7,
                 .volume = Vec3(0.2F),
                 .spread = 100,
                 .speed = {0.5F, 1.1F},
                 .lifetime = {0.35F, 0.6F},
                 .size = {0.2F, 0.32F},
                 .color = DUST,
                 .drag = 3,
                 .endScale = 1.8F},
                Sprite::SoftDot());
}

Object& AddTwinkle(Object& parent, Vec3 position, Vec3 volume) {
    // At 4 a second, each lasting 0.9 seconds, there are between three and four glints at a time,
    // spread through `volume`.
    return Emit(parent.AddChild("Twinkle", position),
                {.loop = true,
                 .rate = 4,
                 .volume = volume,
                 .spread = 10,
                 .speed = 0.12F,
                 .lifetime = 0.9F,
                 .size = {0.08F, 0.16F},
                 .color = GLITTER,
                 .fadeIn = 0.4F},
                Sprite::Glint());
}

}
