/*
 * Declares the call that makes the price popup available by name.
 */
#pragma once

namespace Orvanstead::Content {

void RegisterPricePopup();

}
