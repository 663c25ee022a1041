#include "drive/autoplay/Habits.h"

#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "state/Main.h"

namespace Orvanstead::Drive {
namespace {

constexpr double PATIENCE_SECONDS = 8;

}

Main& TheHotel() {
    if (!Main::Instance()) throw Failure("the hotel is not open");
    return *Main::Instance();
}

const std::vector<Ref<Room>>& GuestRooms() { return TheHotel().RoomManager()->Rooms(); }

void Expect(Driver& driver, std::string_view what, const std::function<bool()>& isMet) {
    if (!driver.WaitUntil(PATIENCE_SECONDS, isMet)) throw Failure(Format("waited in vain for {0}", what));
}

void PressWhenReady(Driver& driver, const Ref<Object>& button) {
    std::optional<Vec2> lastPlace;
    Expect(driver, button->Path(), [&] {
        if (!button || !Sight::IsWilling(*button)) return false;
        const Vec2 place = Sight::CentreOf(*button);
        return std::exchange(lastPlace, place) == place;
    });
    driver.Press(button);
}

void PressWhenReady(Driver& driver, const Object& panel, std::string_view name) {
    Ref<Object> found;
    Expect(driver, Format("{0} in {1}", name, panel.Path()), [&] {
        for (const Ref<Button>& button : panel.GetAllInChildren<Button>()) {
            if (button->GetObject().Name() == name && Sight::IsWilling(button->GetObject())) found = button->GetObject();
        }
        return static_cast<bool>(found);
    });
    PressWhenReady(driver, found);
}

}
