/*
 * Computes digests in one call to OpenSSL, and throws if the library refuses the method.
 */
#include "platform/system/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Platform::Digest {
namespace {

std::string Compute(const EVP_MD* method, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, method, nullptr) != 1) {
        throw std::runtime_error("This system does not offer the digest.");
    }
    // The buffer fits the largest digest, but only the bytes written are returned: 16 for MD5, 32
    // for SHA-256.
    return {digest.begin(), digest.begin() + size};
}

}

std::string Md5(std::string_view bytes) { return Compute(EVP_md5(), bytes); }

std::string Sha256(std::string_view bytes) { return Compute(EVP_sha256(), bytes); }

}
