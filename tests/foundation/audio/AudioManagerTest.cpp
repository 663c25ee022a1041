/*
 * Plays clips through the audio manager, its clip cache and the table of effects above it, and
 * checks sources, volumes, positions and log lines while frames are stepped. The manager keeps one
 * BGM source and a pool of numbered SFX sources as named child objects, and tests look them up by
 * those names. AudioUtil's plays end in the same sources, so the names also show what it started.
 */
#include <gmock/gmock.h>

#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioUtil.h"
#include "foundation/audio/ClipInfo.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Preferences.h"
#include "platform/system/Vibration.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using testing::ElementsAre;
using enum AudioUtil::ESFXType;

constexpr const char* CLICK = "Sounds/Click_Button_Select";
constexpr const char* DOOR = "Sounds/Door_Open";
constexpr const char* BLOWER = "Sounds/Cleaning_Blower";

// Dereferences what Find returns, so the name has to be one that the manager has created, such as
// BGM or SFX_00 up to the size of the pool.
AudioSource& Source(std::string_view name) {
    return *AudioManager::Instance().GetObject().Find(name)->Get<AudioSource>();
}

TEST(AudioManager, HandsOutSourcesInTurnAndNeverCutsOneOff) {
    AudioManager::Init(3);
    const AudioPlayInfo first = AudioManager::PlaySFX(CLICK);
    // The first source has to be free again before the turn comes back to it.
    ASSERT_TRUE(RunUntil("the first sound to end", 10, [&] { return !first.IsPlaying(); }));
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(AudioManager::PlaySFX(DOOR).Source()->GetObject().Name());
    // CLICK had SFX_00, so the doors get 01 and 02 and then wrap round to 00.
    EXPECT_THAT(names, ElementsAre("SFX_01", "SFX_02", "SFX_00"));

    const LogCapture log;
    // Three doors occupy the pool of three. The new sound gets no source and a log line; none of
    // the doors is cut off for it.
    EXPECT_FALSE(AudioManager::PlaySFX(CLICK).Source());
    EXPECT_FALSE(AudioManager::PlaySFX("Sounds/None").Source());
    EXPECT_THAT(log.others, ElementsAre("[AudioManager - GetSource] Need more SFX's Source !",
                                        "[CacheAudio - OnPreloadAudio] Clip(Sounds/None) is null !",
                                        "[CacheAudio - GetClipInfo] Clip(Sounds/None) is null !"));
    // This old handle names SFX_00, which by now plays a door. Stopping through it must leave the
    // later play alone, or the loop below fails for that source.
    first.Stop();
    for (const std::string& name : names) EXPECT_TRUE(Source(name).IsPlaying());
}

TEST(AudioManager, StopsAnOwnersPlaysAndNoOthers) {
    const Tracked owner;
    // Both plays loop, so they are still going after seven seconds.
    const AudioPlayInfo owned = AudioManager::PlaySFX(&owner, BLOWER, 1, 1, true);
    const AudioPlayInfo other = AudioManager::PlaySFX(BLOWER, 1, 1, true);
    RunSeconds(7);
    // Null is no owner: it must not stop the owned play, nor the other one, which was started
    // without an owner.
    AudioManager::StopAudio_TargetKey(nullptr);
    EXPECT_TRUE(owned.IsPlaying());
    AudioManager::StopAudio_TargetKey(&owner);
    EXPECT_FALSE(owned.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    AudioManager::StopAudio_All();
    EXPECT_FALSE(other.IsPlaying());
}

TEST(AudioManager, Clamps3DSettingsAndPlaysFlatWithoutThem) {
    // With a pool of one, the second PlaySFX has to reuse the very source that was just examined.
    AudioManager::Init(1);
    const AudioPlayInfo placed = AudioManager::PlaySFX(
        CLICK, 1, 1, false, 0, {.WorldPosition = {1, 2, 3}, .SpatialBlend = 1, .DopplerLevel = -1, .Spread = 500});
    const AudioSource& source = *placed.Source();
    EXPECT_EQ(source.GetObject().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(source.Spatial().spread, 360);
    EXPECT_EQ(source.Spatial().dopplerLevel, 0);

    placed.Stop();
    // A play without 3D settings must not inherit those of the last one, so the source goes back
    // to a blend of 0.
    AudioManager::PlaySFX(CLICK);
    EXPECT_EQ(source.Spatial().blend, 0);
    EXPECT_EQ(source.Spatial().maxDistance, 500);
}

TEST(AudioManager, KeepsTheSameMusicGoingAcrossScenesUnlessForced) {
    Scenes::Register("Empty", [](Object&) {});
    AudioManager::PlayBGM(BLOWER);
    Scenes::Load("Empty");
    RunSeconds(1);
    // The same clip without force starts no new play and returns no source, yet its volume is
    // applied. A position above 0.9 after one second shows that neither the scene load nor this
    // call restarted the music.
    EXPECT_FALSE(AudioManager::PlayBGM(BLOWER, 0.25f).Source());
    EXPECT_GT(Source("BGM").Position(), 0.9f);
    EXPECT_EQ(Source("BGM").Volume(), 0.25f);
    // The last argument forces a restart, which puts the position back to 0.
    EXPECT_TRUE(AudioManager::PlayBGM(BLOWER, 1, 1, true, 0, true).IsPlaying());
    EXPECT_EQ(Source("BGM").Position(), 0);
}

TEST(AudioManager, PlaysAListInOrderUntilItsClipsAreCleared) {
    // Steps frames until the BGM source holds that clip, and gives up after one second. The wait
    // covers the time in which the clip before it plays out.
    const auto reaches = [](const char* path) {
        return RunUntil(path, 1, [&] { return Source("BGM").Clip() == AudioClip::Load(path); });
    };
    EXPECT_FALSE(AudioManager::PlayBGMList({"", "Sounds/None"}).IsPlaying());
    // The last argument turns repeating off: the missing middle entry is skipped, and CLICK does
    // not return after DOOR. The repeating list below does get from DOOR to CLICK within the same
    // limit, so one second is long enough for the check.
    AudioManager::PlayBGMList({CLICK, "Sounds/None", DOOR}, 1, 1, false);
    EXPECT_TRUE(reaches(DOOR));
    EXPECT_FALSE(reaches(CLICK));

    EXPECT_TRUE(AudioManager::PlayBGMList({CLICK, DOOR}).IsPlaying());
    EXPECT_TRUE(reaches(DOOR));
    EXPECT_TRUE(reaches(CLICK));
    AudioManager::ClearAudio_All();
    RunSeconds(1);
    // After a second no further entry has started, so clearing the clips ends the list too and not
    // just the clip of the moment.
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST(AudioManager, AppliesAndStoresTheMutes) {
    // Written before this test first touches the manager, which has to pick up the stored mute by
    // itself. SFX_63 is there without an Init, so the default pool has at least 64 sources.
    Preferences::SetInt("IsMuteSFX", 1);
    EXPECT_TRUE(Source("SFX_63").IsMuted());
    EXPECT_FALSE(Source("BGM").IsMuted());
    AudioManager::SetIsMuteBGM(true);
    AudioManager::SetIsMuteSFX(false);
    EXPECT_EQ(Preferences::GetInt("IsMuteBGM"), 1);
    EXPECT_TRUE(Source("BGM").IsMuted());
    EXPECT_FALSE(Source("SFX_63").IsMuted());
}

TEST(AudioManager, ListenerFollowsATargetWhileThatExists) {
    Object& target = Object::Create("Target");
    AudioManager::SetListener_AutoPositioning(target);
    target.SetPosition({4, 0, 0});
    // The target moves and is destroyed before a frame runs. The listener must still take its last
    // place, then stay there without the target and log no error.
    target.Destroy();
    const LogCapture log;
    RunFrames(3);
    EXPECT_EQ(AudioListener::Current()->GetObject().Position(), Vec3(4, 0, 0));
    EXPECT_TRUE(log.errors.empty());
}

TEST(CacheAudio, TrimsItselfButKeepsWhatPlaysAndWhatWasPlayedMost) {
    CacheAudio cache(16, 8);
    AudioSource& source = Object::Create("Source").Add<AudioSource>({.clip = AudioClip::Load(BLOWER)});
    source.Play();
    // Chained once, fewer times than the paths below, so what keeps this clip in the cache is that
    // its source is playing.
    cache.GetClipInfo(BLOWER, false)->Chain(source);
    // Spellings of one path serve as that many clips; each is chained once more than the one before.
    std::vector<std::string> paths;
    for (std::size_t i = 1; i <= 14; ++i) {
        paths.push_back("Sounds" + std::string(i, '/') + "PickUp");
        for (std::size_t play = 0; play <= i; ++play) cache.GetClipInfo(paths.back(), false)->Chain(source);
    }
    EXPECT_EQ(cache.Count(), 15);

    // The sixteenth clip sets off the trim to 8. What stays is DOOR, BLOWER and the six most
    // played paths, indices 8 to 13: index 8 was chained 10 times, index 7 only 9 times.
    cache.Cache(DOOR, false);
    EXPECT_EQ(cache.Count(), 8);
    EXPECT_FALSE(cache.Contains(paths[7]));
    EXPECT_TRUE(cache.Contains(paths[8]));
    // Here even the often played clips go, and the playing one alone survives.
    cache.ClearAudio_BasedOnPriority(0);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(cache.Contains(BLOWER));
}

TEST(AudioUtil, MultipliesTheTablesVolumeAndPitch) {
    // Results of 0.3 and 0.6 from arguments of 0.5 and 2 put the table's own volume at 0.6 and its
    // pitch at 0.3.
    AudioUtil::PlaySFX(Voice_male_NiceRoom, 0.5f, 2);
    EXPECT_FLOAT_EQ(Source("SFX_00").Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source("SFX_00").Pitch(), 0.6f);
    AudioUtil::PlayBGM(AudioUtil::EBGMType::BGM_Hotel);
    EXPECT_FLOAT_EQ(Source("BGM").Volume(), 0.3f);
    AudioUtil::StopAllBGM();
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST(AudioUtil, StopsTheLatestLoopOfAnEffect) {
    // Nothing loops yet, and the call must cope with that. The two loops then take SFX_00 and
    // SFX_01, and one stop ends the later of them.
    AudioUtil::StopSFX(Cleaning_Blower);
    AudioUtil::PlaySFX(Cleaning_Blower, 1, 1, true);
    AudioUtil::PlaySFX(Cleaning_Blower, 1, 1, true);
    AudioUtil::StopSFX(Cleaning_Blower);
    EXPECT_TRUE(Source("SFX_00").IsPlaying());
    EXPECT_FALSE(Source("SFX_01").IsPlaying());
}

TEST(AudioUtil, VibratesByTheTableEvenWhenMutedButNotTwiceInAMoment) {
    // Static because a member function of a local struct cannot use a local variable with
    // automatic storage.
    static std::vector<HapticPreset> felt;
    struct Recorder : IVibrator {
        void Play(HapticPreset preset) override { felt.push_back(preset); }
    };
    Vibration::SetVibrator(std::make_unique<Recorder>());
    AudioManager::SetIsMuteSFX(true);
    RunSeconds(1);

    AudioUtil::PlaySFX(Cleaning_Wipe);
    AudioUtil::PlaySFX(Paying_Success);
    RunFrames();
    AudioUtil::PlaySFX(LevelUp);
    RunFrames();
    AudioUtil::PlaySFX(PickUp);
    // Four effects within two frames give two vibrations, although effects are muted.
    EXPECT_THAT(felt, ElementsAre(HapticPreset::MediumImpact, HapticPreset::LightImpact));
}

}
}
