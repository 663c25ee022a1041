#pragma once

#include <string_view>

#include "drive/Driver.h"
#include "platform/system/Json.h"

namespace Orvanstead::Drive {

/// Carries out one line of a script, and answers `{"ok":true, ...}` or `{"ok":false,"error":"why"}`.
Json RunCommand(Driver& driver, std::string_view line);

}
