/*
 * Passes the step on, or does nothing while `Main` or its tutorial manager is missing.
 */
#include "hotel/AskTutorial.h"

#include "state/Main.h"
#include "state/tutorial/TutorialManager.h"

namespace Orvanstead {

void AskTutorial(EFirstTutorialType step) {
    const auto main = Main::Instance();
    if (main && main->TutorialManager()) main->TutorialManager()->SetFirstTutorialState(step);
}

}
