#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/system/SystemLanguage.h"
#include "services/support/ECustomerServiceMessageType.h"

/// The texts of the support mail. The translations are the settings asset "Quillfern/CustomerServiceMessages", by
/// language number; a language that it lacks gets English, and a missing text is empty.
namespace Quillfern::inline Core::inline Common::inline CS::CustomerServiceMessageDB {

inline constexpr const char* TOKEN_GAME_NAME = "$GAME_NAME$";
inline constexpr const char* TOKEN_DEVICE_OS = "$DEVICE_OS$";
inline constexpr const char* TOKEN_DEVICE_MODEL = "$DEVICE_MODEL$";
inline constexpr const char* TOKEN_APP_VERSION = "$APP_VERSION$";

SystemLanguage CurrentLanguage();

/// The same in every language.
std::string GetTitle(ECustomerServiceMessageType type);
std::string GetBody(ECustomerServiceMessageType type);
/// Only the two phone platforms have one.
std::string GetReceiptCheckGuide();

}
