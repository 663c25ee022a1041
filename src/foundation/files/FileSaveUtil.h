#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files in the data folder, with name and content encoded unless told otherwise. A failure is logged, never
/// thrown, and a failed save leaves the old file whole.
namespace Quillfern::inline Core::FileSaveUtil {

inline constexpr bool DEFAULT_ENCODE_OPTION = true;

std::string GetFullPath(std::string_view fileName, bool useEncodeFileName);

bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
          bool useEncodeData = DEFAULT_ENCODE_OPTION);

/// Empty when the file is missing or cannot be decoded.
std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                 bool useEncodeData = DEFAULT_ENCODE_OPTION);

/// No data is refused; empty data makes an empty file.
bool SaveBytes(std::string_view fileName, std::optional<std::string_view> data,
               bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

bool Exists(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
void Delete(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

}
