#include "foundation/files/ExtensionMethod.h"

#include <stdexcept>

#include "foundation/Namespaces.h"
#include "platform/system/Encoding.h"

namespace Quillfern::inline Core::ExtensionMethod {

std::string EncodeToBase64(std::string_view txt) { return Encoding::ToBase64(Encoding::ToUtf16Le(txt)); }

std::string DecodeFromBase64(std::string_view base64) {
    const auto bytes = Encoding::FromBase64(base64);
    if (!bytes) throw std::runtime_error("The text is not valid Base64.");
    // A text with a lone surrogate could not be written back as it was read.
    auto text = Encoding::FromUtf16LeExactly(*bytes);
    if (!text) throw std::runtime_error("The text is not valid UTF-16.");
    return *std::move(text);
}

}
