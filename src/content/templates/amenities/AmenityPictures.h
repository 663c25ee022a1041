#pragma once

namespace Orvanstead::Content {

/// The sprites "Pictures/VendingMachine" and "Pictures/Restroom", for the shop.
void RegisterAmenityPictures();

}
