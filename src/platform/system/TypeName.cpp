/*
 * Turns run-time type information into readable names, falling back to the raw name if demangling
 * fails.
 */
#include "platform/system/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::TypeName {

std::string Full(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string Short(const std::type_info& type) {
    const std::string name = Full(type);
    // Looks only in front of any template arguments: "std::vector<a::B>" gives "vector<a::B>", not
    // "B>".
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}
