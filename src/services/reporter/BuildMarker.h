#pragma once

#include <string>

namespace Quillfern::inline Core::BuildMarker {

/// Sets this build's key under `folder` in the realtime database to 1, if there is a database, and does not wait.
void Send(const std::string& folder);

}
