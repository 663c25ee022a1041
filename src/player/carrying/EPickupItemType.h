/*
 * Lists item kinds, numbered from 0, with -1 for None.
 */
#pragma once

namespace Orvanstead {

enum class EPickupItemType { None = -1, ToiletPaper, Can1, Can2, Can3 };

}
