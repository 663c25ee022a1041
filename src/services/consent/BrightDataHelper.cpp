#include "services/consent/BrightDataHelper.h"

#include <optional>

#include "foundation/logging/LogClassPrinter.h"
#include "platform/scene/Behaviour.h"
#include "platform/system/sdk/Sdks.h"

namespace Quillfern::inline BrightData::BrightDataHelper {
namespace {

constexpr const char* NO_CHOICE_STATUS = "SDK Status: None";
constexpr const char* DISPLAY_FONT = "CroissantOne-Regular.ttf";

const LogClassPrinter logPrinter("BrightDataHelper", "#1e90ff");
bool isInited = false;

ConsentSdk& Sdk() { return *Sdks::Current().consent; }

ConsentSettings DialogSettings() {
    return {
        .benefit = "To support this app",
        .agreeButton = "I Agree",
        .disagreeButton = "I disagree",
        .optOutInstructions = "Just a test text of opt-out instructions.",
        .appIcon = "appicon.png",
        .skipConsent = true,
        .background = {.portraitImage = "portrait", .landscapeImage = "landscape.jpg", .aspectFill = true},
        .optIn = {.backgroundColor = 0xFFDB8E5A, .textColor = 0xFF36271D},
        .optOut = {.backgroundImage = "opt_out_bg.png", .textImage = "opt_out_text.png"},
        .colors = {.background = 0xFFEFF0E9,
                   .title = 0xFF741313,
                   .consentMessage = 0xFF50C7C7,
                   .consentLinks = 0xFF506BC7,
                   .privacy = 0xFF658582,
                   .privacyLinks = 0xFF656785},
        .titleFont = {DISPLAY_FONT, 20},
        .mainTextFont = {DISPLAY_FONT, 16},
        .licenseFont = {"BebasNeue-Regular", 14},
        .buttonFont = {DISPLAY_FONT, 16},
    };
}

void ChoiceChanged(ConsentSdk::Choice choice) {
    // Not from the printer's cache, which belongs to the main thread.
    const FuncLogPrinter log(&logPrinter, "ChoiceChanged");
    log.Begin(NO_CHOICE_STATUS);
    log.Log(choice == ConsentSdk::Choice::Agreed ? "Skip ads (SDK is enabled)"
                                                 : "TODO Initialize ads (SDK is disabled)");
    log.End();
}

bool Init() {
    const FuncLogPrinter& log = logPrinter.GetFuncPrinter("_Init");
    log.Log("Auth SDK Status before init: " + Sdk().AuthorizationStatus());
    Sdk().Init(DialogSettings(), ChoiceChanged);
    log.Log(NO_CHOICE_STATUS);
    log.Log("SDK UUID: " + Sdk().DeviceId());
    log.Log("Auth SDK Status: " + Sdk().AuthorizationStatus());
    isInited = true;
    return true;
}

bool OptIn() {
    logPrinter.Warning("_TryOptIn", "지원하지 않는 기기 입니다.");
    return false;
}

bool OptOut() {
    Sdk().OptOut(ConsentSdk::OptOutTrigger::Consent);
    logPrinter.GetFuncPrinter("_TryOptOut").End("result: TRUE");
    return true;
}

struct Request {
    bool (*carryOut)();
    /// Set while the request waits, even for a caller that gave no callback.
    std::optional<Action<bool>> doneCallback;
};

Request initRequest{Init};
Request optInRequest{OptIn};
Request optOutRequest{OptOut};

class ReservedManager final : public Behaviour {
    void Update() override {
        for (Request* request : {&initRequest, &optInRequest, &optOutRequest}) {
            if (const auto done = std::exchange(request->doneCallback, std::nullopt)) (*done)(request->carryOut());
        }
    }
};

void CreateComponent() {
    static Ref<ReservedManager> reservedManager;
    if (reservedManager) return;
    reservedManager = Object::Create("BrightDataHelper").Add<ReservedManager>();
    reservedManager->GetObject().KeepAcrossLoads();
}

/// How every request begins.
const FuncLogPrinter& Begin(std::string_view funcName) {
    CreateComponent();
    const FuncLogPrinter& log = logPrinter.GetFuncPrinter(funcName);
    log.Begin();
    return log;
}

void Reserve(Request& request, Action<bool> doneCallback, const FuncLogPrinter& log) {
    if (request.doneCallback) return doneCallback(false);
    request.doneCallback = std::move(doneCallback);
    log.End();
}

}

bool IsInited() { return isInited; }

EDeviceStatus DeviceStatusEnum() {
    Begin("DeviceStatusEnum").Stop("Not supported device");
    return EDeviceStatus::NotSupportedDevice;
}

void TryInit(Action<bool> doneCallback) {
    const FuncLogPrinter& log = Begin("TryInit");
    if (isInited) return doneCallback(true);
    Reserve(initRequest, std::move(doneCallback), log);
}

void TryOptIn(Action<bool> doneCallback) { Reserve(optInRequest, std::move(doneCallback), Begin("TryOptIn")); }
void TryOptOut(Action<bool> doneCallback) { Reserve(optOutRequest, std::move(doneCallback), Begin("TryOptOut")); }

void NotifyConsentShown() {
    const FuncLogPrinter& log = logPrinter.GetFuncPrinter("NotifyConsentShown");
    log.Begin();
    Sdk().NotifyConsentShown();
    log.End();
}

}
