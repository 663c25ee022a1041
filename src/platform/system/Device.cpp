/*
 * Describes the machine once, from `uname` and the product name that the kernel publishes, and
 * keeps the answer in one shared object that `Use` can overwrite.
 */
#include "platform/system/Device.h"

#include <sys/utsname.h>

#include "platform/system/Encoding.h"
#include "platform/system/Files.h"

namespace Platform {
namespace {

std::string Model(const utsname& system) {
    try {
        const std::string product(Encoding::Trim(Files::Read("/sys/class/dmi/id/product_name")));
        // A blank product name counts like an unreadable file: the hardware architecture stands
        // in.
        return product.empty() ? system.machine : product;
    } catch (const FileError&) {
        return system.machine;
    }
}

Device& Instance() {
    static Device device = [] {
        utsname system{};
        ::uname(&system);
        return Device{.name = system.nodename,
                      .model = Model(system),
                      .operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine};
    }();
    return device;
}

}

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "iPhone";
    case RuntimePlatform::Linux: break;
    }
    // Also reached by a platform added to the enum without a case of its own.
    return "Linux";
}

const Device& Device::Current() { return Instance(); }

// Assigns into the shared object, so references handed out by `Current` show the new values.
void Device::Use(Device device) { Instance() = std::move(device); }

}
