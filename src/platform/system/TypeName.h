#pragma once

#include <string>
#include <typeinfo>

/// The names of classes, for messages.
namespace Platform::TypeName {

/// With its namespaces.
std::string Full(const std::type_info& type);
std::string Short(const std::type_info& type);

}
