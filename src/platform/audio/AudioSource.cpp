/*
 * Times a play on the game clock and tells the back end what should be heard. `PlayDelayed` resets
 * the source and enlists it with `AudioSystem`, whose tick then calls `Advance` to run down the
 * delay, send changes to the voice and move the position. The position moves with or without a
 * voice, so a play ends at the same time on a quiet back end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 10;

}

AudioSource::AudioSource() = default;

void AudioSource::OnEnable() {
    if (_setup.playOnEnable) Play();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (clip != _setup.clip) Stop();
    _setup.clip = clip;
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!_setup.clip || !IsLive()) return;

    _isPlaying = true;
    _delayLeft = seconds > 0 ? seconds : 0;
    _advancedAt = Time::Unscaled();
    AudioSystem::Enlist(this);
    if (_delayLeft == 0) StartVoice();
}

void AudioSource::Stop() {
    if (_voice != NO_VOICE) AudioSystem::Backend().Stop(std::exchange(_voice, NO_VOICE));
    _isPlaying = false;
    _position = 0;
}

void AudioSource::StartVoice() {
    // No time has passed, so `Locate` leaves the pitch alone, but it records the distance from
    // which the next frame's movement is measured.
    _heard = Listen(0);
    _voice = AudioSystem::Backend().Start(_setup.clip->File(), _heard, _setup.priority);
}

void AudioSource::Advance() {
    if (!_setup.clip) return Stop();

    const double elapsed = Time::Unscaled() - std::exchange(_advancedAt, Time::Unscaled());
    if (_delayLeft > 0) {
        _delayLeft -= elapsed;
        if (_delayLeft <= 0) StartVoice();
        return;
    }

    if (_voice != NO_VOICE) {
        const VoiceState state = Listen(elapsed);
        // The back end hears of a state only when it differs from the last one sent.
        if (std::exchange(_heard, state) != state) AudioSystem::Backend().Change(_voice, state);
    }

    const double length = _setup.clip->Length();
    // `Speed()` leaves out the pitch that `Locate` applies for movement, so the listener does not
    // alter how long a play lasts.
    _position += elapsed * Speed();
    if (_position < length) return;
    if (_setup.loop && length > 0) {
        // Keeps the overshoot: 2.1 in a clip of 2 seconds goes on from 0.1.
        _position = std::fmod(_position, length);
        return;
    }
    // The device runs a little behind the game, so its voice is let go to finish rather than stopped.
    _voice = NO_VOICE;
    Stop();
}

// Above 0 even for a zero or negative pitch, so the position never stands still or runs backwards.
float AudioSource::Speed() const { return _setup.pitch > MIN_PITCH ? std::min(_setup.pitch, MAX_PITCH) : MIN_PITCH; }

VoiceState AudioSource::Listen(double elapsed) {
    const float fader = _mixerGroup ? _mixerGroup->volume : 1;
    VoiceState state{.gain = _isMuted ? 0 : Clamp01(_setup.volume * fader), .pitch = Speed(), .loop = _setup.loop};
    if (_setup.spatial.blend > 0) Locate(state, elapsed);
    return state;
}

void AudioSource::Locate(VoiceState& state, double elapsed) {
    const Ref<AudioListener> listener = AudioListener::Current();
    const Vec3 offset = GetObject().Position() - (listener ? listener->GetObject().Position() : Vec3(0));
    const Vec3 right = listener ? listener->GetObject().Right() : RIGHT;
    const float distance = Length(offset);
    // Positive while source and listener move apart.
    const float moved = distance - std::exchange(_listenerDistance, distance);

    state.gain *= _setup.spatial.GainAt(distance);
    // At distance 0 there is no direction, so the pan stays in the middle.
    if (distance > 0) state.pan = _setup.spatial.PanAt(Dot(offset, right) / distance);
    if (elapsed > 0) state.pitch *= _setup.spatial.PitchAt(moved / static_cast<float>(elapsed));
}

}
