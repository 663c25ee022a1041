#include "content/Content.h"

#include "content/Palette.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/loading/LoadingScene.h"
#include "content/screens/CheatConsole.h"
#include "content/screens/DaySummary.h"
#include "content/screens/Notices.h"
#include "content/screens/Overlays.h"
#include "content/screens/Prompts.h"
#include "content/screens/SpriteDigits.h"
#include "content/screens/UpdateNotice.h"
#include "content/screens/desk/Cashier.h"
#include "content/screens/shop/PricePopup.h"
#include "content/screens/shop/Shop.h"
#include "content/templates/amenities/AmenityPictures.h"
#include "content/templates/rooms/RoomPictures.h"
#include "foundation/Namespaces.h"
#include "platform/scene/Scenes.h"
#include "services/update/AppUpdateNotifyManager.h"

namespace Orvanstead::Content {

void Register() {
    // The rules and the rich text name these three for what is owed, what is right and what is wrong; pure, they would
    // glare beside everything else on a screen.
    Color::SetNamed("yellow", Palette::BRASS);
    Color::SetNamed("green", Palette::LEAF);
    Color::SetNamed("red", Palette::ALARM);
    RegisterAmenityPictures();
    Templates::Register(AppUpdateNotifyManager::VIEW_PREFAB_PATH, UpdateNotice);
    Scenes::Register("Loading", LoadingScene);
    Scenes::Register("Main", MainScene);
    RegisterOverlays();
    RegisterRoomPictures();
    RegisterSpriteDigits();
    RegisterPrompts();
    RegisterNotices();
    RegisterCashier();
    RegisterShop();
    RegisterPricePopup();
    RegisterDaySummary();
    RegisterCheatConsole();
}

}
