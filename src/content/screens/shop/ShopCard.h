#pragma once

#include "content/screens/Kit.h"

namespace Orvanstead {
class Unit_UpgradeRoom;
}

namespace Orvanstead::Content {

/// The ground behind the picture of something that is sold.
inline constexpr Color SHOWCASE = Color::Hex(0xCDE7E1);
/// A button that cannot buy, dark enough for its white text.
inline constexpr Color REFUSING = Kit::CANNOT.Shaded(0.82F);

/// Makes `card` a shop card: a picture over a button, which fill `body`. Its title is written into `title`.
Unit_UpgradeRoom& AddShopCard(Object& card, const RectLayout& body, Label& title);

}
