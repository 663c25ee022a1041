#pragma once

#include "foundation/audio/AudioUtil.h"
#include "foundation/audio/HapticUtil.h"
#include "platform/scene/Behaviour.h"

namespace Orvanstead {

/// Gives an animation a sound and a vibration: bind its events to the two operations.
class PlaySFXObject : public Behaviour {
public:
    struct Setup {
        AudioUtil::ESFXType type = AudioUtil::ESFXType::Cleaning_Wipe;
    };

    explicit PlaySFXObject(Setup setup) : _type(setup.type) {}

    void AnimEvent_PlaySFX() { AudioUtil::PlaySFX(_type); }
    void AnimEvent_LightHaptic() { HapticUtil::Haptic(HapticPreset::LightImpact); }

private:
    AudioUtil::ESFXType _type;
};

}
