#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Crash reporting and analytics properties.
class CloudSdk {
public:
    struct DependencyStatus {
        bool available = false;
        std::string name;
    };

    /// Joins any thread that the SDK started.
    virtual ~CloudSdk() = default;

    /// `onComplete` runs on a worker thread, or never.
    virtual void CheckAndFixDependenciesAsync(std::function<void(const DependencyStatus&)> onComplete) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void AppendToCrashLog(const std::string& text) = 0;
};

}
