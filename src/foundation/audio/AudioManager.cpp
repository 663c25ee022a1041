/*
 * Plays music on one source and effects on a pool, all owned by a single instance that the static
 * methods reach through Instance(), which builds it when needed. A play by path takes its clip
 * from the cache, starts it on a source, records it in the play list under an owner's key, and
 * chains the source to the cache entry so that trimming spares it while it plays. Music lists and
 * the listener's following run as coroutines. Init has to come before any call that builds the
 * instance if its sizes are to count.
 */
#include "foundation/audio/AudioManager.h"

#include <algorithm>

#include "foundation/audio/ClipInfo.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Preferences.h"

namespace Quillfern::inline Core::inline Audio {
namespace {

constexpr std::string_view MUTE_BGM_KEY = "IsMuteBGM";
constexpr std::string_view MUTE_SFX_KEY = "IsMuteSFX";
constexpr int BGM_PRIORITY = 200;

}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    if (_instance) return;
    Object& object = Object::Create("AudioManager");
    _instance = object.Add<AudioManager>(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
    _instance->OnInit();
    object.KeepAcrossLoads();
}

AudioManager& AudioManager::Instance() {
    Init();
    return *_instance;
}

AudioManager::AudioManager(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
    : _sfxPool(static_cast<std::size_t>(std::max(sfxPoolingCount, 0))),
      _cachedAudio(autoClearCondition, autoClearTargetCount) {}

void AudioManager::OnInit() {
    _listener = GetObject().AddChild("Listener").Add<AudioListener>();
    _bgm = GetObject().AddChild("BGM").Add<AudioSource>({.priority = BGM_PRIORITY});
    Object& pool = GetObject().AddChild("SFXPool");
    for (std::size_t i = 0; i < _sfxPool.size(); ++i) {
        _sfxPool[i] = pool.AddChild(Format("SFX_{0:00}", i)).Add<AudioSource>();
    }
    ApplyMutes();
}

bool AudioManager::IsMuteBGM() { return Preferences::GetInt(MUTE_BGM_KEY) == 1; }
bool AudioManager::IsMuteSFX() { return Preferences::GetInt(MUTE_SFX_KEY) == 1; }

void AudioManager::SetIsMuteBGM(bool isMute) {
    // Stored first, because ApplyMutes reads the preference again instead of taking the value.
    Preferences::SetInt(MUTE_BGM_KEY, isMute ? 1 : 0);
    Instance().ApplyMutes();
}

void AudioManager::SetIsMuteSFX(bool isMute) {
    Preferences::SetInt(MUTE_SFX_KEY, isMute ? 1 : 0);
    Instance().ApplyMutes();
}

void AudioManager::ApplyMutes() {
    if (_bgm) _bgm->SetMuted(IsMuteBGM());
    for (const Ref<AudioSource>& source : _sfxPool) {
        if (source) source->SetMuted(IsMuteSFX());
    }
}

bool AudioManager::IsPlayingBGM() {
    const Ref<AudioSource>& bgm = Instance()._bgm;
    return bgm && bgm->IsPlaying();
}

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Sources let go of their clips before the cache unloads the audio data.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    const auto info = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    AudioPlayInfo play = PlayBGM(info ? info->Clip() : nullptr, volume, pitch, loop, delay, force);
    // A source comes back only if the clip loaded, so info is not null here. A clip merely left
    // playing is not counted as a new play.
    if (play.Source()) info->Chain(play.Source());
    return play;
}

AudioPlayInfo AudioManager::PlayBGM(const Ref<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    AudioManager& manager = Instance();
    // A running list would otherwise start its next track once this clip ended. It is stopped even
    // when the new clip turns out to be null.
    manager.StopCoroutine(manager._bgmList);
    if (!manager.OnPlayBGM_Internal(clip, {volume, pitch, loop, delay}, force)) return {};
    return manager.GeneratePlayInfo(nullptr, manager._bgm, delay);
}

bool AudioManager::OnPlayBGM_Internal(const Ref<AudioClip>& clip, const Playback& playback, bool force) {
    if (!clip || !_bgm) return false;
    // Applied before the early return, so that a clip left playing still takes the new volume,
    // pitch and loop; the delay is then ignored.
    playback.ApplyTo(*_bgm);
    if (_bgm->IsPlaying() && _bgm->Clip() == clip && !force) return false;
    _bgm->SetClip(clip);
    _bgm->PlayDelayed(playback.delay);
    return true;
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePaths, float volume, float pitch,
                                        bool loop) {
    AudioManager& manager = Instance();
    manager.RestartCoroutine(manager._bgmList, manager.CoroutineBGMList(resourcePaths, volume, pitch, loop));
    return manager.GeneratePlayInfo(nullptr, manager._bgm, 0);
}

// The paths are taken by value because a coroutine can outlive the arguments of the call that
// started it.
Routine AudioManager::CoroutineBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    // Shared ownership keeps these entries alive for the list even if the cache trims them. List
    // plays are not chained, so they neither raise a clip's priority nor protect it from trimming.
    std::vector<std::shared_ptr<ClipInfo>> tracks;
    for (const std::string& path : resourcePaths) {
        if (path.empty()) continue;
        if (auto info = _cachedAudio.GetClipInfo(path, false)) tracks.push_back(std::move(info));
    }

    // Counts failed starts since the last good one. A failed start does not wait for a frame, so
    // this count is what ends a looping list in which nothing plays. With no tracks the condition
    // is 0 < 0, so the modulo below never divides by zero. With three tracks, turn 4 plays index
    // 1.
    std::size_t missesInARow = 0;
    for (std::size_t turn = 0; missesInARow < tracks.size() && (loop || turn < tracks.size()); ++turn) {
        // The track itself must not loop, or the wait below would not end by itself. Forcing
        // restarts a clip that is already playing, which would otherwise count as a miss.
        if (!OnPlayBGM_Internal(tracks[turn % tracks.size()]->Clip(), {volume, pitch, false, 0}, true)) {
            ++missesInARow;
            continue;
        }
        missesInARow = 0;
        // At least one frame, or a source that cannot play would spin a looping list for ever.
        do {
            co_await NextFrame{};
        } while (_bgm && _bgm->IsPlaying());
    }
}

void AudioManager::StopBGMList() {
    AudioManager& manager = Instance();
    // The coroutine goes first: it takes a silent source as the end of a track and would start the
    // next one.
    manager.StopCoroutine(manager._bgmList);
    if (manager._bgm) manager._bgm->Stop();
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(nullptr, resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, std::string_view resourcePath, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    const auto info = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    if (!info) return {};
    AudioPlayInfo play = PlaySFX(key, info->Clip(), volume, pitch, loop, delay, option3D);
    if (play.Source()) info->Chain(play.Source());
    return play;
}

AudioPlayInfo AudioManager::PlaySFX(const Ref<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(nullptr, clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, const Ref<AudioClip>& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    AudioManager& manager = Instance();
    const Ref<AudioSource> source = manager.OnPlaySFX_Internal(clip, {volume, pitch, loop, delay}, option3D);
    return source ? manager.GeneratePlayInfo(key, source, delay) : AudioPlayInfo();
}

// A pooled source may still carry the settings of its last play, so volume, pitch, loop and the 3D
// option are applied each time. An Empty option is replaced by the default one.
Ref<AudioSource> AudioManager::OnPlaySFX_Internal(const Ref<AudioClip>& clip, const Playback& playback,
                                                  const PlayOption3D& option3D) {
    Ref<AudioSource> source = clip ? GetSource() : nullptr;
    if (!source) return {};
    source->SetClip(clip);
    playback.ApplyTo(*source);
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    source->PlayDelayed(playback.delay);
    return source;
}

// Searches the pool as a ring, starting after the source handed out last, so that use is spread
// over the pool. With 4 sources and a last index of 2 it tries 3, 0, 1, 2. The index moves only
// when a free source is found.
Ref<AudioSource> AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        const Ref<AudioSource>& source = _sfxPool[static_cast<std::size_t>(index)];
        if (!source || source->IsPlaying()) continue;
        _lastPlayedIndex = index;
        return source;
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return {};
}

void AudioManager::Playback::ApplyTo(AudioSource& source) const {
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
}

AudioPlayInfo AudioManager::GeneratePlayInfo(AudioKey key, const Ref<AudioSource>& source, float delay) {
    AudioPlayInfo play(source, delay);
    // Plays without a key are filed under the manager itself. StopAudio_TargetKey ignores a null
    // key, so they are stopped through their play info or by StopAudio_All.
    _playList.AddPlayDict(key ? key : this, play);
    return play;
}

void AudioManager::StopAudio_All() { Instance()._playList.StopAudio_All(); }
void AudioManager::StopAudio_TargetKey(AudioKey key) { Instance()._playList.StopAudio_TargetKey(key); }

// While the listener is following a target this does not last, since the coroutine sets the
// position again on the next frame.
void AudioManager::SetListener_Position(Vec3 worldPosition) {
    if (const Ref<AudioListener>& listener = Instance()._listener) listener->GetObject().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(const Ref<Object>& target) {
    AudioManager& manager = Instance();
    manager.RestartCoroutine(manager._following, manager.CoroutineListener_AutoPositioning(target));
}

Routine AudioManager::CoroutineListener_AutoPositioning(Ref<Object> target) {
    if (!_listener) co_return Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    if (!target) co_return Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    while (target && _listener) {
        _listener->GetObject().SetPosition(target->Position());
        co_await NextFrame{};
    }
}

// Does not build the manager, unlike the other setters, so it has to follow Init or a first use.
// Only the effect pool is routed; the music source is not touched.
void AudioManager::SetSfxMixer(const Ref<AudioMixerGroup>& mixerGroup) {
    if (!_instance) return Log::Warning("[AudioManager - SetSfxMixer] _instance is null !");
    for (const Ref<AudioSource>& source : _instance->_sfxPool) {
        if (source) source->SetMixerGroup(mixerGroup);
    }
}

}
