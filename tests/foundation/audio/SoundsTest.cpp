/*
 * Measures clips as numbers: peaks, end samples, loop seams, loudness and likeness, at the volume
 * and pitch that the game gives them. A sound is started through AudioUtil, then found among the
 * manager's sources, stopped and copied with its settings; most tests work on such copies. The
 * last test instead listens to the mix through a loopback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioUtil.h"
#include "platform/audio/AudioSource.h"
#include "support/Loopback.h"

namespace Orvanstead {
namespace {

using enum AudioUtil::ESFXType;
using enum AudioUtil::EBGMType;

/// A generated clip, with the volume and pitch that the game plays it at.
struct Sound {
    WaveFile file;
    float volume;
    float pitch;
    bool loops;
    std::vector<float> samples;

    double Seconds() const { return file.Seconds() / pitch; }
};

/// Takes whatever is playing, and stops it.
Sound Played() {
    for (const Ref<AudioSource>& source : AudioManager::Instance().GetObject().GetAllInChildren<AudioSource>()) {
        if (!source->IsPlaying()) continue;
        // Stopping it leaves the sources silent for the next call, which takes the first playing
        // source it meets. Callers therefore start one sound at a time.
        source->Stop();
        Sound sound{source->Clip()->File(), source->Volume(), source->Pitch(), source->Loop()};
        // Maps 16-bit samples to the range from -1 to just under 1; 16384 becomes 0.5.
        for (const std::int16_t sample : sound.file.ReadSamples()) sound.samples.push_back(sample / 32768.0f);
        return sound;
    }
    throw std::runtime_error("a sound of the table has no clip");
}

std::vector<Sound> Effects() {
    std::vector<Sound> effects;
    // An effect numbered above Voice_male_BadRoom would go unmeasured, so this bound has to move
    // with the enum.
    for (int value = 1; value <= static_cast<int>(Voice_male_BadRoom); ++value) {
        const auto type = static_cast<AudioUtil::ESFXType>(value);
        AudioUtil::PlaySFX(type, 1, 1, type == Cleaning_Blower);
        effects.push_back(Played());
    }
    return effects;
}

Sound Music(AudioUtil::EBGMType type) {
    AudioUtil::PlayBGM(type);
    return Played();
}

std::vector<Sound> Everything() {
    std::vector<Sound> sounds = Effects();
    sounds.push_back(Music(BGM_Hotel));
    sounds.push_back(Music(BGM_Hotel_W));
    return sounds;
}

double Product(const float* a, const float* b, std::size_t count) { return std::inner_product(a, a + count, b, 0.0); }

/// The level in dB, as played, of each stretch of that length.
std::vector<double> Levels(const Sound& sound, double seconds) {
    // Pitch belongs in the span because a faster play uses up more samples in the same time: 0.1
    // seconds of 48000 Hz mono at pitch 2 are 9600 samples.
    const auto span = static_cast<std::size_t>(seconds * sound.file.sampleRate * sound.pitch * sound.file.channels);
    std::vector<double> levels;
    // Stretches overlap by half. A sound shorter than the span still gets one pass through at ==
    // 0; the minimum below keeps that sum inside its samples, and dividing by the full span counts
    // the rest as silence.
    for (std::size_t at = 0; at == 0 || at + span <= sound.samples.size(); at += span / 2) {
        const float* const from = &sound.samples[at];
        const double energy = Product(from, from, std::min(span, sound.samples.size()));
        // Energy over span is a power and takes the factor 10, volume is an amplitude and takes
        // 20: half the volume lowers the level by about 6 dB.
        levels.push_back(10 * std::log10(energy / static_cast<double>(span)) + 20 * std::log10(sound.volume));
    }
    return levels;
}

TEST(Sounds, NoneClipsOrClicksAtItsEnds) {
    for (const Sound& sound : Everything()) {
        SCOPED_TRACE(sound.file.path);
        const auto [lowest, highest] = std::ranges::minmax(sound.samples);
        EXPECT_LT(std::max(-lowest, highest), 0.9f);
        EXPECT_LT(std::abs(sound.samples.front()), 0.005f);
        // A loop runs on from its last sample to its first, so its end need not be silent; the
        // seam has a test of its own.
        if (!sound.loops) EXPECT_LT(std::abs(sound.samples.back()), 0.001f);
    }
}

TEST(Sounds, LoopsNeitherJumpNorDipAtTheSeam) {
    for (Sound& sound : Everything()) {
        if (!sound.loops) continue;
        SCOPED_TRACE(sound.file.path);
        const auto channels = static_cast<std::size_t>(sound.file.channels);
        const std::size_t seam = sound.file.frames / 2 * channels;
        // Brings the second half to the front, so that the join of last and first sample lies at
        // index seam and can be measured like any other place. Halving the frames before
        // multiplying by the channels keeps the channels aligned.
        std::ranges::rotate(sound.samples, sound.samples.end() - static_cast<std::ptrdiff_t>(seam));

        const auto step = [&](std::size_t i) { return std::abs(sound.samples[i] - sound.samples[i - channels]); };
        float usual = 0;
        // The largest step among the 400 samples before the join is the yardstick, and the step of
        // each channel across the join may not exceed it.
        for (std::size_t i = seam - 400; i < seam; ++i) usual = std::max(usual, step(i));
        for (std::size_t i = seam; i < seam + channels; ++i) EXPECT_LE(step(i), usual);

        // After the rotation the stretches cross the join as well, so a dip there widens the
        // spread of levels.
        const auto [quietest, loudest] = std::ranges::minmax(Levels(sound, sound.file.channels == 1 ? 0.1 : 2));
        EXPECT_LT(loudest - quietest, 6);
    }
}

TEST(Sounds, EffectsAreEvenlyLoudAsPlayedAndTheMusicStaysBehindThem) {
    std::vector<double> loudness;
    for (const Sound& effect : Effects()) {
        SCOPED_TRACE(effect.file.path);
        loudness.push_back(std::ranges::max(Levels(effect, 0.1)));
        // The loudest tenth of a second has to lie between -27 and -16 dB.
        EXPECT_NEAR(loudness.back(), -21.5, 5.5);
        EXPECT_GT(effect.Seconds(), 0.08);
        EXPECT_LT(effect.Seconds(), 3.5);
    }

    const Sound music = Music(BGM_Hotel);
    EXPECT_GE(music.Seconds(), 45);
    const double musicLevel = std::ranges::max(Levels(music, 2));
    EXPECT_GT(musicLevel, -32);
    // Even the quietest effect must come out above the loudest two seconds of the music.
    EXPECT_LT(musicLevel, std::ranges::min(loudness));
}

TEST(Sounds, NoTwoEffectsAreAlike) {
    const std::vector<Sound> effects = Effects();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const float* const a = effects[i].samples.data();
            const float* const b = effects[j].samples.data();
            const std::size_t count = std::min(effects[i].samples.size(), effects[j].samples.size());
            // Dividing by both energies takes loudness out: copies of one clip give 1 at whatever
            // volume, unrelated ones about 0. The absolute value below also catches an inverted
            // copy. Clips are compared from their first samples, over the length of the shorter.
            const double likeness = Product(a, b, count) / std::sqrt(Product(a, a, count) * Product(b, b, count));
            EXPECT_LT(std::abs(likeness), 0.7) << effects[i].file.path << " and " << effects[j].file.path;
        }
    }
}

TEST(Sounds, ABusyMomentOverTheMusicIsHeardUnclipped) {
    Testing::Loopback speaker;
    AudioUtil::PlayBGM(BGM_Hotel);
    // The music alone is the baseline; the six effects must at least double it without bringing
    // the peak to 0.95.
    const double music = speaker.Listen(1).left;
    EXPECT_GT(music, 0.01);

    for (const auto type :
         {Expand_Room2, Expand_Room1, Click_Button_Buy, Paying_Success, LevelUp, Voice_male_BadRoom}) {
        AudioUtil::PlaySFX(type);
    }
    const auto busy = speaker.Listen(1);
    EXPECT_GT(busy.left, 2 * music);
    EXPECT_LT(busy.peak, 0.95);
}

}
}
