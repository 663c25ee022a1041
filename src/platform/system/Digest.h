#pragma once

#include <string>
#include <string_view>

/// Digests as raw bytes; `Encoding::ToHex` and `Encoding::ToBase64` make them readable.
namespace Platform::Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

}
