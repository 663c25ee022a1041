/*
 * Fills the pattern of a version 4 UUID with random digits.
 */
#include "platform/system/Uuid.h"

#include <random>
#include <string_view>

namespace Platform::Uuid {

std::string New() {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    constexpr std::string_view VARIANT_DIGITS = "89ab";
    std::random_device entropy;
    std::string text = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& c : text) {
        if (c == 'x') c = DIGITS[entropy() % DIGITS.size()];
        // No hexadecimal digit is a 'v', so a digit written just above is never replaced here.
        if (c == 'v') c = VARIANT_DIGITS[entropy() % VARIANT_DIGITS.size()];
    }
    return text;
}

}
