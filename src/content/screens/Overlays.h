#pragma once

namespace Orvanstead::Content {

/// Registers what lives on from one day to the next: the popup layer, the toast, the loading cover, and the scene
/// "Next" that is passed through behind the cover. Call it after the scenes that are loaded by index.
void RegisterOverlays();

}
