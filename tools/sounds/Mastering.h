#pragma once

#include "sounds/Recipe.h"

namespace Sounds {

/// Makes the recipe's clip at its loudness, under full scale, and with no click at either end.
Channels Master(const Recipe& recipe);

}
