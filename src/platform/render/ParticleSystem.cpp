/*
 * Advances particles in steps, taken from a routine once a frame or by hand through Simulate. A
 * step moves and ages what is in the air, drops what has expired, and then lets a running round
 * emit. Random values are drawn once, at birth; current size and opacity are worked out from them
 * and the age.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"

namespace Platform {
namespace {

template <class T>
T Draw(const Between<T>& range) {
    // One random share serves the whole value, so a colour lies on the straight blend between the
    // two ends.
    return Lerp(range.min, range.max, Random::Decor().Value());
}

Vec3 DrawDirection(Vec3 axis, float spread) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere instead
    // of crowding them round the axis. A spread of 180 gives -1 to 1, the full sphere; 0 gives the
    // axis itself.
    const float ahead = Random::Decor().Range(std::cos(Radians(spread)), 1.0F);
    const float aside = std::sqrt(std::max(0.0F, 1 - ahead * ahead));
    const float turn = Random::Decor().Range(0.0F, 2 * PI);
    axis = Normalized(axis);
    // Crossing with a nearly parallel vector would give almost no length to normalize, so a steep
    // axis is crossed with RIGHT instead.
    const Vec3 right = Normalized(Cross(axis, std::abs(axis.y) < 0.9F ? UP : RIGHT));
    return axis * ahead + (right * std::cos(turn) + Cross(axis, right) * std::sin(turn)) * aside;
}

}

template <class Change>
void ParticleSystem::Apply(bool withChildren, Change change) {
    if (!withChildren) return change(*this);
    for (const auto& system : GetObject().GetAllInChildren<ParticleSystem>()) change(*system);
}

void ParticleSystem::Play(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) {
        if (!system._isEmitting) system.BeginRound();
        system.Wake();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    Wake();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    Apply(withChildren, [&](ParticleSystem& system) {
        system.StopCoroutine(system._running);
        if (restart) {
            system._particles.clear();
            system.BeginRound();
        }
        // The last step takes the remainder: with a fixed step of 0.02, 0.05 seconds run as 0.02,
        // 0.02 and 0.01.
        for (float left = seconds; left > 0; left -= Time::FixedDelta())
            system.Step(std::min(left, Time::FixedDelta()));
    });
}

Rect ParticleSystem::TextureRectOf(const Particle& particle) const {
    const TextureSheet& sheet = _settings.sheet;
    if (!sheet.enabled) return {Vec2(0), Vec2(1)};
    const int columns = std::max(sheet.tilesX, 1), rows = std::max(sheet.tilesY, 1);
    // The fraction stays below 1, so a frame number stays below its count, and a sum past 1 starts
    // over.
    const float progress = Clamp01(glm::fract(sheet.frameOverTime(particle.Age()) + sheet.startFrame(particle.Age())));
    const auto frameAmong = [progress](int count) { return static_cast<int>(progress * static_cast<float>(count)); };
    const bool oneRow = sheet.animation == TextureSheet::Animation::SingleRow;
    const int frame =
        (oneRow ? sheet.rowIndex * columns + frameAmong(columns) : frameAmong(columns * rows)) % (columns * rows);
    // Frames count from the top but uv from the bottom, so the row is flipped. On 4 by 2 tiles,
    // progress 0.6 gives frame 4: column 0, row 0, the bottom left cell.
    const Vec2 tiles(columns, rows), corner(frame % columns, rows - 1 - frame / columns);
    return {corner / tiles, (corner + 1.0F) / tiles};
}

Mat4 ParticleSystem::SimulationToWorld() const {
    if (_settings.space == SimulationSpace::World) return Mat4(1);
    const bool isCustom = _settings.space == SimulationSpace::Custom && _settings.customSpace;
    return (isCustom ? *_settings.customSpace : GetObject()).LocalToWorld();
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) Play(false);
    // Picks up a round that was begun while Wake could not start the routine.
    if (_isEmitting) Wake();
}

void ParticleSystem::OnDisable() {
    StopCoroutine(_running);
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Wake() {
    // A second routine beside the first would step the same particles twice a frame.
    if (IsLive() && Graphics::IsDrawing() && !_running) _running = StartCoroutine(Run());
}

Routine ParticleSystem::Run() {
    while (_isEmitting || !_particles.empty()) {
        co_await NextFrame{};
        Step(_settings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

void ParticleSystem::BeginRound() {
    _isEmitting = _isBurstDue = true;
    _roundTime = _owed = 0;
}

void ParticleSystem::Step(float seconds) {
    // Exponential decay does not depend on how time is cut: with a drag of 1, two half seconds
    // keep 0.61 * 0.61 = 0.37, as one second does.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * keptSpeed + _settings.acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        Refresh(particle);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    // Emitting last gives newcomers their full life and lets them take the room of those just
    // removed.
    if (_isEmitting) StepEmission(seconds);
}

void ParticleSystem::StepEmission(float seconds) {
    if (std::exchange(_isBurstDue, false)) Spawn(_settings.burst);
    // Fractions carry over: at a rate of 20 and steps of 0.03, 0.6 spawns none, then 1.2 spawns
    // one and leaves 0.2. Particles refused at the maximum are not owed later.
    _owed += _settings.rate * seconds;
    const float due = std::floor(_owed);
    Spawn(static_cast<int>(due));
    _owed -= due;

    _roundTime += seconds;
    if (_roundTime < _settings.duration) return;
    // Time past the end is dropped, so a step ends at most one round. A looping system bursts
    // again in its next step.
    _roundTime = 0;
    _isEmitting = _isBurstDue = _settings.loop;
}

void ParticleSystem::Spawn(int count) {
    count = std::min(count, _settings.maxParticles - static_cast<int>(_particles.size()));
    if (count <= 0) return;
    const Object& object = GetObject();
    const bool isLocal = _settings.space == SimulationSpace::Local;
    const Mat4 toSimulation = isLocal ? Mat4(1) : glm::inverse(SimulationToWorld()) * object.LocalToWorld();
    // In world space an object scaled by 2 doubles size and speed here. In local space this is 1,
    // and the renderer applies the object's scale instead, so it counts once either way.
    const float scale = _settings.scaling == ParticleScaling::Hierarchy ? Length(Vec3(toSimulation[0])) : 1;

    for (int i = 0; i < count; ++i) {
        Particle particle;
        for (int axis = 0; axis < 3; ++axis)
            particle.position[axis] = _settings.volume[axis] * (Random::Decor().Value() - 0.5F);
        particle.position = TransformPoint(toSimulation, particle.position);
        // The 0 keeps the translation out of a direction.
        const Vec3 direction = toSimulation * Vec4(DrawDirection(_settings.direction, _settings.spread), 0);
        particle.velocity = Normalized(direction) * Draw(_settings.speed) * scale;
        particle.rotation = Draw(_settings.rotation);
        particle.spin = Draw(_settings.spin);
        // The floor keeps Age from dividing by zero.
        particle.startLifetime = particle.remainingLifetime = std::max(Draw(_settings.lifetime), 1e-3F);
        particle.startSize = Draw(_settings.size) * scale;
        particle.startColor = Draw(_settings.color);
        Refresh(particle);
        _particles.push_back(particle);
    }
}

void ParticleSystem::Refresh(Particle& particle) const {
    const float age = particle.Age();
    // A length of 0 means no fade. With the default fades, age 0.75 gives 1 * 0.25 / 0.5, half the
    // opacity.
    const auto ramp = [](float time, float length) { return length > 0 ? Clamp01(time / length) : 1; };
    particle.size = Vec2(particle.startSize * Lerp(1.0F, _settings.endScale, age));
    particle.color = particle.startColor;
    particle.color.a *= ramp(age, _settings.fadeIn) * ramp(1 - age, _settings.fadeOut);
}

}
