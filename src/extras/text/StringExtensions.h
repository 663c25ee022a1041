#pragma once

#include <functional>
#include <vector>

#include "foundation/Namespaces.h"
#include "foundation/files/ExtensionMethod.h"
#include "platform/system/DateTime.h"

/// A character here is a UTF-16 unit.
namespace Quillfern::inline Util::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

/// In lower-case hexadecimal.
std::string Md5Sum(std::string_view strToEncrypt);
/// In Base64.
std::string ToSha256(std::string_view strOrg);
using ExtensionMethod::DecodeFromBase64;
using ExtensionMethod::EncodeToBase64;

/// Replaces what is malformed by U+FFFD.
std::string Unicode(std::string_view text);
/// Escapes all but printable ASCII, as a backslash, "u" and four digits.
std::string UTF8(std::string_view str);
/// Cut to `length` characters and "...", if it is longer.
std::string Short(std::string_view text, std::size_t length = 7);
/// "room_price" becomes "RoomPrice".
std::string ConvertClassString(std::string_view inValue);
std::string Join(const std::vector<std::string>& list, std::string_view delemiter = ",");
/// Visits the characters from the last to the first, and drops those for which `callback` gives nothing.
std::string ReplaceChar(std::string_view value, const std::function<std::optional<char16_t>(char16_t)>& callback);

/// The earliest date when the text does not fit. See `TimeUtil::ParseExact` for the format.
DateTime ToDateTime(std::string_view text, std::string_view format = DefaultFormatForDateTime);
std::string DateTimeToString(DateTime time);

}
