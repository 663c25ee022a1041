#pragma once

namespace Orvanstead::Content {

/// Registers the cut-away views of the three room levels, which the shop and the upgrade card show.
void RegisterRoomPictures();

}
