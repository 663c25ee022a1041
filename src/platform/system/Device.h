#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class RuntimePlatform { Linux, Android, IPhone };

std::string_view ToString(RuntimePlatform platform);

/// The machine the game runs on.
struct Device {
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::string name;
    std::string model;
    std::string operatingSystem;

    /// Asks the system on first use, unless `Use` came first.
    static const Device& Current();
    static void Use(Device device);
};

}
