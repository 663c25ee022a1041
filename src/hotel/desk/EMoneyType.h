/*
 * The numeric order matters, since `SpawnCashMoney` uses it as the prefab index.
 */
#pragma once

namespace Orvanstead {

enum class EMoneyType { Cent1, Cent5, Cent10, Cent20, Cent50, Dollar1, Dollar5, Dollar10, Dollar20, Dollar50 };

}
