/*
 * Tells CleaningToolManager which tool to show; None changes nothing there.
 */
#pragma once

namespace Orvanstead {

enum class ECleaningTool { None = -1, Brush, Blower };

}
