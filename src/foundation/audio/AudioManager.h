#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/audio/AudioPlayList.h"
#include "foundation/audio/CacheAudio.h"
#include "foundation/audio/PlayOption3D.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class AudioListener;
struct AudioMixerGroup;
}

namespace Quillfern::inline Core::inline Audio {

/// One music source, a fixed pool of effect sources and a listener, kept across scene loads and made on first use.
/// A failure is a warning in the log and an empty result.
class AudioManager : public Behaviour {
public:
    /// Does nothing once the manager exists.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
    static AudioManager& Instance();

    AudioManager(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

    /// Stored as preferences. A muted source plays on, silently.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool isMute);
    static bool IsPlayingBGM();

    static bool CacheAudio(std::string_view resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    /// Without `force`, the clip that is already playing only takes the new settings, and the result is empty.
    static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(const Ref<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    /// Plays the clips one after another, skipping those that do not load.
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePaths, float volume = 1, float pitch = 1,
                                     bool loop = true);
    /// Stops the music, list or not.
    static void StopBGMList();

    /// Never cuts another effect off: with every source busy, nothing plays.
    static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(AudioKey key, std::string_view resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const Ref<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(AudioKey key, const Ref<AudioClip>& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);

    static void StopAudio_All();
    static void StopAudio_TargetKey(AudioKey key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(Vec3 worldPosition);
    /// The listener follows the target for as long as that exists.
    static void SetListener_AutoPositioning(const Ref<Object>& target);
    static void SetSfxMixer(const Ref<AudioMixerGroup>& mixerGroup);

private:
    struct Playback {
        float volume;
        float pitch;
        bool loop;
        float delay;

        void ApplyTo(AudioSource& source) const;
    };

    void OnInit();
    void ApplyMutes();
    Ref<AudioSource> GetSource();
    bool OnPlayBGM_Internal(const Ref<AudioClip>& clip, const Playback& playback, bool force);
    Ref<AudioSource> OnPlaySFX_Internal(const Ref<AudioClip>& clip, const Playback& playback,
                                        const PlayOption3D& option3D);
    AudioPlayInfo GeneratePlayInfo(AudioKey key, const Ref<AudioSource>& source, float delay);
    Routine CoroutineBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop);
    Routine CoroutineListener_AutoPositioning(Ref<Object> target);

    static inline Ref<AudioManager> _instance;

    Ref<AudioListener> _listener;
    Ref<AudioSource> _bgm;
    std::vector<Ref<AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    RoutineHandle _bgmList;
    RoutineHandle _following;
    int _lastPlayedIndex = -1;
};

}
