#pragma once

namespace Orvanstead::Content {

/// The character template and the brass theme that the settings of the sprite digits name.
void RegisterSpriteDigits();

}
