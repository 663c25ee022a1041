#pragma once

#include <memory>

#include "platform/core/Ref.h"

namespace Platform {

class AudioSource;
class IAudioBackend;

/// Moves the playing sources on, and holds the back end they sound through: a quiet one until another is set.
class AudioSystem {
public:
    /// Plays through the machine's sound device from now on, or stays quiet when it has none.
    static void OpenDevice();
    static void CloseDevice();

    static IAudioBackend& Backend();
    /// Stops whatever is playing. Null brings back the quiet back end.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);

    static void SetPaused(bool isPaused);
    /// Once a frame, after everything has moved.
    static void Tick();

private:
    friend class AudioSource;

    static void Enlist(const Ref<AudioSource>& source);
};

}
