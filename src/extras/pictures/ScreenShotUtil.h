#pragma once

#include <string>

#include "foundation/Namespaces.h"
#include "platform/render/Camera.h"

namespace Quillfern::inline Util::ScreenShotUtil {

/// Saves what the camera sees as a square PNG file; of a camera with a target texture, that texture as it stands.
/// Throws `FileError` when the file cannot be written.
void SaveScene(std::string folder, std::string fileName, const Ref<Camera>& camera, int outputSize);

}
