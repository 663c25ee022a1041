#pragma once

namespace Velk::VirtualWorld {

enum class StackableItemType { None = -1, Stackable_ToiletPaper, Stackable_Can1, Stackable_Can2, Stackable_Can3 };

}
