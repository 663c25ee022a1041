#pragma once

#include <string>

namespace Quillfern::inline UIv2 {

/// For a view generator: the class of the widgets whose names begin with `Key`, such as "BTN_".
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
};

}
