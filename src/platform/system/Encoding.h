#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere else. Bytes travel in `std::string`; a malformed character becomes U+FFFD.
namespace Platform::Encoding {

std::string ToBase64(std::string_view bytes);

/// Skips white space. Nothing if the text is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Low byte first, without a byte-order mark.
std::string ToUtf16Le(std::string_view text);
std::string FromUtf16Le(std::string_view bytes);
/// Nothing if a character is malformed, such as a lone surrogate.
std::optional<std::string> FromUtf16LeExactly(std::string_view bytes);

/// Follows a leading byte-order mark (UTF-8, UTF-16 or UTF-32) and drops it; without one the bytes are UTF-8.
std::string DecodeText(std::string_view bytes);

/// Two lower-case digits to a byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-._~". A space is "%20".
std::string EscapeUrl(std::string_view text);

/// Without white space at either end.
std::string_view Trim(std::string_view text);

}
