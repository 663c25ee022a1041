#pragma once

namespace Orvanstead::Content {

/// The shop, and the popup that shows one of its cards in front of what it sells.
void RegisterShop();

}
