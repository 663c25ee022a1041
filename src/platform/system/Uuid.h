#pragma once

#include <string>

namespace Platform::Uuid {

/// A random identifier in the lower-case 8-4-4-4-12 form. It comes from the system, never from the game's seed.
std::string New();

}
