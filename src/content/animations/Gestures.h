#pragma once

#include "content/animations/Pose.h"

namespace Orvanstead::Content {

class Figure;

/// Where the right hand is while it holds out a card or cash.
inline constexpr Vec3 OFFERING_HAND{0.17F, 1.03F, 0.44F};

// Each adds states to the figure's animator, with the parameters and events that the guest's behaviour uses.

/// "AgreeState", "IsGive", "IsNiceRoom" and "IsBadRoom".
void AddDeskGestures(Figure& figure);
/// "IsSit": onto a seat 0.45 m high.
void AddSitting(Figure& figure);
/// "IsVendingMachine".
void AddBuyingADrink(Figure& figure);

}
