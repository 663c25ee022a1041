/*
 * Plays short rumble pulses through one replaceable vibrator, which `OpenDevice` fills with an SDL
 * haptic device. Without a vibrator, or a device that can rumble, `Play` does nothing.
 */
#include "platform/system/Vibration.h"

#include <SDL.h>

namespace Platform::Vibration {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};
constexpr Pulse LIGHT_IMPACT{0.35f, 20};
constexpr Pulse MEDIUM_IMPACT{0.7f, 40};

class SdlVibrator final : public IVibrator {
public:
    SdlVibrator() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Keeps the first device that supports rumble; one that opens but cannot rumble is closed
        // before the next is tried.
        for (int index = 0; _hasSubsystem && !_motor && index < SDL_NumHaptics(); ++index) {
            _motor.reset(SDL_HapticOpen(index));
            if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0) _motor.reset();
        }
    }
    ~SdlVibrator() override {
        // The device has to be closed while the haptic subsystem still runs, so this cannot be
        // left to the member's own destructor.
        _motor.reset();
        if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(HapticPreset preset) override {
        const Pulse pulse = preset == HapticPreset::LightImpact ? LIGHT_IMPACT : MEDIUM_IMPACT;
        if (_motor) SDL_HapticRumblePlay(_motor.get(), pulse.strength, pulse.milliseconds);
    }

private:
    bool _hasSubsystem;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _motor{nullptr, SDL_HapticClose};
};

std::unique_ptr<IVibrator> current;

}

void OpenDevice() { SetVibrator(std::make_unique<SdlVibrator>()); }
void CloseDevice() { SetVibrator(nullptr); }
void SetVibrator(std::unique_ptr<IVibrator> vibrator) { current = std::move(vibrator); }

void Play(HapticPreset preset) {
    if (current) current->Play(preset);
}

}
