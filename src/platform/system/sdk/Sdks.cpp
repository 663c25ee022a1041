#include "platform/system/sdk/Sdks.h"

#include <thread>

#include "platform/core/Log.h"

namespace Platform {
namespace {

void Note(const std::string& sdk, const std::string& call) { Log::Info("[" + sdk + "] " + call); }

class LocalSocial final : public SocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { Note("SocialSdk", "ActivateApp"); }

    void Init(std::function<void()> onComplete) override {
        Note("SocialSdk", "Init");
        // Set before the callback, which may ask `IsInitialized`. The callback runs before `Init`
        // returns.
        _initialized = true;
        onComplete();
    }

    void SetAdvertiserTrackingEnabled(bool enabled) override {
        Note("SocialSdk", enabled ? "Advertiser tracking on" : "Advertiser tracking off");
    }

private:
    bool _initialized = false;
};

class LocalAnalytics final : public AnalyticsSdk {
public:
    void UseApplicationBuildNumber() override { Note("AnalyticsSdk", "UseApplicationBuildNumber"); }
    void Initialize() override { Note("AnalyticsSdk", "Initialize"); }
};

class LocalCloud final : public CloudSdk {
public:
    explicit LocalCloud(Sdks::Timing timing) : _timing(timing) {}

    // Always reports the dependencies as available. With `Lockstep` the callback still runs on the
    // worker thread, but has finished when this returns, so it must not wait for anything the
    // caller does afterwards.
    void CheckAndFixDependenciesAsync(std::function<void(const DependencyStatus&)> onComplete) override {
        Note("CloudSdk", "CheckAndFixDependenciesAsync");
        // Assigning over an earlier worker that is still running joins it first.
        _worker = std::jthread(std::move(onComplete), DependencyStatus{.available = true, .name = "Available"});
        if (_timing == Sdks::Timing::Lockstep) _worker.join();
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Note("CloudSdk", "SetUserProperty " + name + " = " + value);
    }

    void AppendToCrashLog(const std::string& text) override {
        // Logs the length only, not the text.
        Note("CloudSdk", "AppendToCrashLog, " + std::to_string(text.size()) + " bytes");
    }

private:
    Sdks::Timing _timing;
    std::jthread _worker;
};

class LocalNativeObject final : public NativeObject {
public:
    // Logs the method and its arguments separated by spaces: "show" with 3 and "top" gives "show 3
    // top". The result is a fresh object, never null, so calls can be chained.
    std::unique_ptr<NativeObject> Call(const std::string& method, const std::vector<Argument>& arguments) override {
        std::string call = method;
        for (const Argument& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            call += " " + (number ? std::to_string(*number) : std::get<std::string>(argument));
        }
        Note("NativeBridge", call);
        return std::make_unique<LocalNativeObject>();
    }
};

class LocalBridge final : public NativeBridge {
public:
    std::unique_ptr<NativeObject> FindClass(const std::string& name) override {
        Note("NativeBridge", "class " + name);
        return std::make_unique<LocalNativeObject>();
    }
};

class LocalConsent final : public ConsentSdk {
public:
    // The callback is dropped: no choice is ever reported, and the status below stays the same
    // even after `OptOut`.
    void Init(const ConsentSettings& settings, std::function<void(Choice)>) override {
        Note("ConsentSdk", "Init: " + settings.benefit);
    }

    std::string AuthorizationStatus() const override { return "NotDetermined"; }
    std::string DeviceId() const override { return {}; }
    void NotifyConsentShown() override { Note("ConsentSdk", "NotifyConsentShown"); }
    void OptOut(OptOutTrigger) override { Note("ConsentSdk", "OptOut"); }
};

}

// Fills every member, as callers use them without testing for null.
Sdks Sdks::Local(Timing timing) {
    return {.social = std::make_unique<LocalSocial>(),
            .analytics = std::make_unique<LocalAnalytics>(),
            .cloud = std::make_unique<LocalCloud>(timing),
            .bridge = std::make_unique<LocalBridge>(),
            .consent = std::make_unique<LocalConsent>()};
}

Sdks& Sdks::Current() {
    static Sdks sdks = Local();
    return sdks;
}

}
