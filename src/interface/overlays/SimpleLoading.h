#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

/// A cover that fades over the whole screen, and a spinner. Both live through every scene load.
namespace Quillfern::inline Util::SimpleLoading {

// The operations further down call these when they need to.

void Init();
void InitSettings();
void InitView();

/// From the start of the fade in to the start of the fade out.
bool IsVisibleFullOfScreen();
/// The callback runs when the fade ends or is reversed, and at once when there is nothing to fade.
void ShowFullOfScreen(const Action<>& doneCallback = {});
void HideFullOfScreen(const Action<>& doneCallback = {});

/// The spinner, which does nothing while the cover is visible.
bool IsVisiblePartsOfScreen();
void ShowPartsOfScreen();
void HidePartsOfScreen();

}
