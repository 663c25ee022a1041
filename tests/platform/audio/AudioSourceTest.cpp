/*
 * Tests sound by ear and by clock: Loopback captures what would be played so that its level can be
 * measured, and other tests time how long a source reports that it is playing. Listening also
 * moves time on, so the order and length of the Listen calls place each measurement within the
 * clip. The remaining tests swap the backend, run without a device and feed damaged files to the
 * wave reader.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "platform/system/Application.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "support/Loopback.h"

namespace Platform {
namespace {

using namespace Testing;

// Peaks below SILENT count as nothing heard and levels above AUDIBLE as sound; the wide gap
// between them keeps noise from passing for either.
constexpr double SILENT = 1e-4;
constexpr double AUDIBLE = 0.02;

AudioSource& Blower(AudioSource::Setup setup = {}) {
    setup.clip = AudioClip::Load("Sounds/Cleaning_Blower");
    return Object::Create("Blower").Add<AudioSource>(std::move(setup));
}

double SecondsUntilEnd(const AudioSource& source) {
    // Unscaled time is used because sound must not speed up with the game's time scale, which the
    // caller sets to 5.
    const double start = Time::Unscaled();
    EXPECT_TRUE(RunUntil("the sound to end", 10, [&] { return !source.IsPlaying(); }));
    return Time::Unscaled() - start;
}

TEST(AudioSource, LastsItsDelayAndLengthOverPitchWithOrWithoutADevice) {
    AudioSource& source = Blower({.pitch = 2});
    Time::SetScale(5);
    source.PlayDelayed(0.51f);
    const double quiet = SecondsUntilEnd(source);
    // Pitch shortens the clip but not the delay: at pitch 2 half the length is left, after the
    // full 0.51 seconds.
    EXPECT_NEAR(quiet, 0.51 + source.Clip()->Length() / 2, 0.04);

    // Opened only now, so the first measurement ran without a device and the second must match it
    // with one.
    const Loopback speaker;
    source.PlayDelayed(0.51f);
    EXPECT_NEAR(SecondsUntilEnd(source), quiet, 0.02);
}

TEST(AudioSource, IsHeardAfterItsDelayAndEndsWithItsClip) {
    Loopback speaker;
    Blower({.pitch = 3}).PlayDelayed(0.3f);
    EXPECT_LT(speaker.Listen(0.25).peak, SILENT);
    // Skips the moment of the start, 0.25 to 0.35 seconds, where silence and sound meet. The later
    // gap from 1.2 to 1.4 does the same for the end of the clip.
    speaker.Listen(0.1);
    EXPECT_GT(speaker.Listen(0.85).left, AUDIBLE);
    speaker.Listen(0.2);
    EXPECT_LT(speaker.Listen(0.2).peak, SILENT);
}

TEST(AudioSource, LoopsThroughMuteAndFaderUntilItsObjectGoes) {
    Loopback speaker;
    AudioSource& source = Blower({.loop = true, .playOnEnable = true});
    const auto settled = [&] {
        // The first tenth of a second after a change is thrown away, so that leftovers of the old
        // level do not enter the measurement.
        speaker.Listen(0.1);
        return speaker.Listen(1).left;
    };
    // Lets one full pass go by, so whatever is heard afterwards can only come from looping.
    speaker.Listen(source.Clip()->Length());
    const double full = settled();
    EXPECT_GT(full, AUDIBLE);

    source.SetMuted(true);
    EXPECT_LT(settled(), SILENT);
    EXPECT_TRUE(source.IsPlaying());

    AudioMixerGroup group;
    group.volume = 0.5f;
    source.SetMuted(false);
    source.SetMixerGroup(group);
    EXPECT_NEAR(settled() / full, 0.5, 0.05);

    source.GetObject().Destroy();
    EXPECT_LT(settled(), SILENT);
}

TEST(AudioSource, ComesFromItsSideOfTheLatestListenerAndFadesWithDistance) {
    Loopback speaker;
    // Created before the other listener and 400 away; if it were still in use, the source would
    // not sound close.
    Object::Create("Far ears").Add<AudioListener>().GetObject().SetPosition({0, 0, 400});
    Object& head = Object::Create("Head").Add<AudioListener>().GetObject();
    AudioSource& source = Blower({.loop = true, .spatial = {.blend = 1, .minDistance = 2}});
    source.GetObject().SetPosition({2, 0, 0});
    source.Play();
    const Loopback::Heard close = speaker.Listen(1);
    EXPECT_GT(close.right, 2 * close.left);

    // Turned round and moved to -6, the head has the source on its left at a distance of 8. With a
    // minimum distance of 2 the level falls to 2/8 = 0.25 of the close one.
    head.SetEulerAngles({0, 180, 0});
    head.SetPosition({-6, 0, 0});
    speaker.Listen(0.1);
    const Loopback::Heard distant = speaker.Listen(1);
    EXPECT_GT(distant.left, 2 * distant.right);
    EXPECT_NEAR(distant.left / close.right, 0.25, 0.03);
}

TEST(AudioSource, PlaysAgainAfterItsClipWasUnloadedUnderIt) {
    Loopback speaker;
    AudioSource& source = Blower({.playOnEnable = true});
    source.Clip()->UnloadAudioData();
    EXPECT_LT(speaker.Listen(0.2).peak, SILENT);
    source.Play();
    EXPECT_GT(speaker.Listen(0.2).left, AUDIBLE);
    // OpenAL keeps an error until it is read, so this also covers the unloading and not just the
    // last Play.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST(AudioSystem, PausesTheBackendWithTheApplication) {
    struct Recorder : QuietAudioBackend {
        void SetPaused(bool value) override { isPaused = value; }
        bool isPaused = false;
    };
    AudioSystem::SetBackend(std::make_unique<Recorder>());
    // The cast is valid because the backend was set to a Recorder just before.
    const auto& recorder = static_cast<Recorder&>(AudioSystem::Backend());
    Application::SetPaused(true);
    EXPECT_TRUE(recorder.isPaused);
    Application::SetPaused(false);
    EXPECT_FALSE(recorder.isPaused);
}

TEST(AudioSystem, PlaysOnWithoutAWordWhenThereIsNoDevice) {
    // The file writer, given no file, is a driver that finds no device on any machine.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // Asks the library for a detailed log, so the empty capture shows that opening the device
    // keeps stderr quiet. Capturing has to start before that call.
    setenv("ALSOFT_LOGLEVEL", "3", 1);
    testing::internal::CaptureStderr();
    AudioSystem::OpenDevice();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Blower({.playOnEnable = true}).IsPlaying());
}

TEST(WaveFile, RefusesWhatIsMissingCutShortOrOfAnotherKind) {
    const std::string whole = Assets::Read("Sounds/PickUp.wav");
    const std::string path = std::string(std::getenv("XDG_DATA_HOME")) + "/clip.wav";
    EXPECT_FALSE(WaveFile::Open(path));

    // In the usual wave header the 16-bit channel count starts at byte 22, so clearing its low
    // byte leaves a mono or stereo file with no channels.
    constexpr std::size_t CHANNEL_COUNT_AT = 22;
    const std::string noChannels = std::string(whole).replace(CHANNEL_COUNT_AT, 1, 1, '\0');
    for (const std::string& broken : {whole.substr(0, 30), whole.substr(0, 100), noChannels, "X" + whole}) {
        Files::Replace(path, broken);
        EXPECT_FALSE(WaveFile::Open(path));
    }
    // The intact file opens at the same path, which shows that the refusals came from the
    // contents.
    Files::Replace(path, whole);
    EXPECT_TRUE(WaveFile::Open(path));
}

}
}
