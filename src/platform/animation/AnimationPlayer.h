#pragma once

#include "platform/animation/Animated.h"
#include "platform/animation/Clip.h"
#include "platform/core/Event.h"

namespace Platform {

/// Plays one clip on request.
class AnimationPlayer final : public Animated {
public:
    struct Setup {
        Clip clip = {};
        /// Starts whenever the object is switched on.
        bool playsAutomatically = false;
    };

    explicit AnimationPlayer(Setup setup) : _setup(std::move(setup)) {}

    /// From the start, unless it is playing already. Does nothing unless live.
    void Play();
    /// Leaves the pose as it is.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// Raised with the name of each event of the clip.
    Event<const std::string&> OnEvent;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool Step() override;

    Setup _setup;
    double _elapsed = Clip::NOT_STARTED;
    bool _isPlaying = false;
};

}
