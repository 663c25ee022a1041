/*
 * Tells Next::Load where to go; it refuses Unknown with a logged error.
 */
#pragma once

namespace Orvanstead {

enum class ESceneType { Unknown = -1, Main = 0, Next = 999 };

}
