#include "drive/autoplay/Habits.h"

#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {
namespace {

constexpr double PATIENCE_SECONDS = 8;

}

Main& TheHotel() {
    if (!Main::Instance()) throw Failure("the hotel is not open");
    return *Main::Instance();
}

const std::vector<Ref<Room>>& GuestRooms() { return TheHotel().RoomManager()->Rooms(); }

bool IsClosingTime() { return Facade_GameProgress::GameMinute() >= GlobalGameSettings::HotelCloseHour * 60; }

void Expect(Driver& driver, std::string_view what, double limitSeconds, const std::function<bool()>& isMet) {
    if (!driver.WaitUntil(limitSeconds, isMet)) throw Failure(Format("waited in vain for {0}", what));
}

void Expect(Driver& driver, std::string_view what, const std::function<bool()>& isMet) {
    Expect(driver, what, PATIENCE_SECONDS, isMet);
}

Object& Await(Driver& driver, std::string_view what, double limitSeconds, const std::function<Ref<Object>()>& find) {
    Expect(driver, what, limitSeconds, [&] { return static_cast<bool>(find()); });
    return *find();
}

Object& Await(Driver& driver, std::string_view what, const std::function<Ref<Object>()>& find) {
    return Await(driver, what, PATIENCE_SECONDS, find);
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
    const auto find = [&]() -> Ref<Object> {
        for (const Ref<Button>& button : panel.GetAllInChildren<Button>()) {
            Object& object = button->GetObject();
            if (object.Name() == name && Sight::IsWilling(object)) return object;
        }
        return {};
    };
    PressWhenReady(driver, Await(driver, Format("{0} in {1}", name, panel.Path()), find));
}

}
