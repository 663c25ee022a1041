#pragma once

namespace Orvanstead::Content {

/// Registers every scene and every template that is loaded by path.
void Register();

}
