#pragma once

#include <string>
#include <string_view>

namespace Quillfern::inline Core::ExtensionMethod {

/// Base64 of the text's UTF-16LE bytes: the form of every encoded file name and file content.
std::string EncodeToBase64(std::string_view txt);

/// Throws `std::runtime_error` when the text is not Base64, or its bytes are not UTF-16LE.
std::string DecodeFromBase64(std::string_view base64);

}
