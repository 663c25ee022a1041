#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Spatial.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AudioMixerGroup;

/// Plays one clip at a time from its object's place. A play is timed on the unscaled game clock, so it lasts the same
/// frames with a sound device and without. Changes to a playing source are heard from the end of the frame.
class AudioSource : public Component {
public:
    struct Setup {
        Ref<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playOnEnable = false;
        /// From 0, the most important, to 256.
        int priority = 128;
        Platform::Spatial spatial;
    };

    AudioSource();
    explicit AudioSource(Setup setup) : _setup(std::move(setup)) {}

    /// From the clip's start. Does nothing without a clip, or on a source that is switched off.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also while muted, and while waiting out a delay.
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(_position); }

    const Ref<AudioClip>& Clip() const { return _setup.clip; }
    /// Another clip stops the play.
    void SetClip(const Ref<AudioClip>& clip);
    float Volume() const { return _setup.volume; }
    void SetVolume(float volume) { _setup.volume = volume; }
    float Pitch() const { return _setup.pitch; }
    void SetPitch(float pitch) { _setup.pitch = pitch; }
    bool Loop() const { return _setup.loop; }
    void SetLoop(bool loop) { _setup.loop = loop; }
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { _isMuted = isMuted; }
    int Priority() const { return _setup.priority; }
    const Platform::Spatial& Spatial() const { return _setup.spatial; }
    void SetSpatial(const Platform::Spatial& spatial) { _setup.spatial = spatial; }
    const Ref<AudioMixerGroup>& MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(const Ref<AudioMixerGroup>& group) { _mixerGroup = group; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    void Advance();
    void StartVoice();
    float Speed() const;
    VoiceState Listen(double elapsed);
    void Locate(VoiceState& state, double elapsed);

    Setup _setup;
    Ref<AudioMixerGroup> _mixerGroup;
    bool _isMuted = false;

    bool _isPlaying = false;
    double _delayLeft = 0;
    double _position = 0;
    double _advancedAt = 0;

    VoiceId _voice = NO_VOICE;
    VoiceState _heard;
    float _listenerDistance = 0;
};

}
