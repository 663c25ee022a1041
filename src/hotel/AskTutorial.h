#pragma once

#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead {

/// Tells the tutorial, when there is one, that the player has earned that step. It takes only its next one.
void AskTutorial(EFirstTutorialType step);

}
