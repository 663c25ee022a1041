#pragma once

#include <memory>

namespace Platform {

enum class HapticPreset { LightImpact, MediumImpact };

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Play(HapticPreset preset) = 0;
};

/// The vibration motor. Nothing is felt until a vibrator is set.
namespace Vibration {

/// Uses the machine's own motor or force-feedback device, if it has one.
void OpenDevice();
void CloseDevice();
void SetVibrator(std::unique_ptr<IVibrator> vibrator);

void Play(HapticPreset preset);

}
}
