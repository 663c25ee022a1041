#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// How the consent dialog reads and looks. Colours are ARGB; images and fonts are names for the SDK to find.
struct ConsentSettings {
    struct Background {
        std::string portraitImage;
        std::string landscapeImage;
        bool aspectFill = false;
    };
    struct Action {
        std::string backgroundImage;
        std::string textImage;
        std::optional<uint32_t> backgroundColor;
        std::optional<uint32_t> textColor;
    };
    struct Colors {
        uint32_t background = 0;
        uint32_t title = 0;
        uint32_t consentMessage = 0;
        uint32_t consentLinks = 0;
        uint32_t privacy = 0;
        uint32_t privacyLinks = 0;
    };
    struct Font {
        std::string name;
        int size = 0;
    };

    std::string benefit;
    std::string agreeButton;
    std::string disagreeButton;
    std::string optOutInstructions;
    std::string appIcon;
    bool skipConsent = false;
    std::optional<std::string> language;
    Background background;
    Action optIn;
    Action optOut;
    Colors colors;
    Font titleFont;
    Font mainTextFont;
    Font licenseFont;
    Font buttonFont;
    std::optional<std::string> campaign;
};

/// Asks the player's consent for a proxy-network service.
class ConsentSdk {
public:
    enum class Choice { None, Agreed, Disagreed };
    enum class OptOutTrigger { Consent };

    virtual ~ConsentSdk() = default;

    /// `onChoiceChanged` may run on any thread.
    virtual void Init(const ConsentSettings& settings, std::function<void(Choice)> onChoiceChanged) = 0;
    virtual std::string AuthorizationStatus() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual void NotifyConsentShown() = 0;
    virtual void OptOut(OptOutTrigger trigger) = 0;
};

}
