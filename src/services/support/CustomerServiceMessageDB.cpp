/*
 * Finds the support mail's texts and puts the device's and application's values in place of their
 * tokens. A translated text is looked up by language number and then by name, with English as the
 * fallback. Titles are fixed and skip the lookup, while the receipt guide is translated but not
 * filled.
 */
#include "services/support/CustomerServiceMessageDB.h"

#include "foundation/startup/App.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline Core::inline Common::inline CS::CustomerServiceMessageDB {
namespace {

std::string Translated(std::string_view name) {
    // Loaded at the first lookup and kept from then on. Without the asset the lookups run on an
    // empty `Json`, and the texts come out empty.
    static const Json LANGUAGES = SettingsAssets::Load("Quillfern/CustomerServiceMessages").value_or(Json());
    const auto textIn = [name](SystemLanguage language) {
        return LANGUAGES[std::to_string(static_cast<int>(language))][name];
    };
    // The fallback works by text, not by language: a language with "General" but no "Refund" gets
    // English for the refund text alone.
    return textIn(CurrentLanguage()).AsString(textIn(SystemLanguage::English).AsString());
}

void Replace(std::string& text, std::string_view token, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains its own token is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

std::string Filled(std::string text) {
    Replace(text, TOKEN_GAME_NAME, Application::ProductName());
    Replace(text, TOKEN_DEVICE_OS, ToString(Device::Current().platform));
    Replace(text, TOKEN_DEVICE_MODEL, Device::Current().model);
    Replace(text, TOKEN_APP_VERSION, Application::Version());
    return text;
}

}

SystemLanguage CurrentLanguage() { return App::Language(); }

std::string GetTitle(ECustomerServiceMessageType type) {
    switch (type) {
    case ECustomerServiceMessageType::General: return Filled("[CS] $GAME_NAME$");
    case ECustomerServiceMessageType::Refund: return Filled("[REFUND] $GAME_NAME$");
    }
    // Reached only with a value outside the enumeration. A new enumerator needs a case here and in
    // `GetBody`.
    return {};
}

std::string GetBody(ECustomerServiceMessageType type) {
    switch (type) {
    case ECustomerServiceMessageType::General: return Filled(Translated("General"));
    case ECustomerServiceMessageType::Refund: return Filled(Translated("Refund"));
    }
    return {};
}

// The platform's name serves as the text name, beside "General" and "Refund" in a language's
// entry.
std::string GetReceiptCheckGuide() { return Translated(ToString(Device::Current().platform)); }

}
