/*
 * Turns waiting and pressing into steps that either succeed or throw `Failure` naming what did not
 * come. The waits run through the driver under a time limit, and the shorter overloads fill in the
 * usual patience and forward. Pressing by name first finds the button, then waits for it to come
 * to rest, and only then presses.
 */
#include "drive/autoplay/Habits.h"

#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Drive {
namespace {

// Pressing by name can spend this twice, once to find the button and once for it to settle: up to
// 16 seconds before the press.
constexpr double PATIENCE_SECONDS = 8;

/// Shown, willing, and where it was a frame ago; uncovered too, unless a list is to scroll to it first. `isAtRest`
/// tells the first three.
std::function<bool()> IsReady(const Ref<Object>& control, bool& isAtRest) {
    // The last place lives in the closure, so the first check cannot succeed. Centres of (10, 5),
    // (12, 5) and (12, 5) give moving, moving, at rest. `isAtRest` is written through a reference
    // and must outlive the closure.
    return [control, &isAtRest, lastPlace = std::optional<Vec2>()]() mutable {
        if (!control || !Sight::IsWilling(*control)) return isAtRest = false;
        const Vec2 place = Sight::CentreOf(*control);
        isAtRest = std::exchange(lastPlace, place) == place;
        return isAtRest && (control->GetInParent<ScrollView>() || EventSystem::PressTargetAt(place) == control);
    };
}

std::string Described(std::string_view name, std::string_view part) {
    return part.empty() ? std::string(name) : Format("{0} with \"{1}\"", name, part);
}

}

Main& TheHotel() {
    if (!Main::Instance()) throw Failure("the hotel is not open");
    return *Main::Instance();
}

const std::vector<Ref<Room>>& GuestRooms() { return TheHotel().RoomManager()->Rooms(); }

// The closing minute itself counts: a closing hour of 22 would be met from minute 1320 on.
bool IsClosingTime() { return Facade_GameProgress::GameMinute() >= GlobalGameSettings::HotelCloseHour * 60; }

void Expect(Driver& driver, std::string_view what, double limitSeconds, const std::function<bool()>& isMet) {
    if (!driver.WaitUntil(limitSeconds, isMet)) throw Failure(Format("waited in vain for {0}", what));
}

void Expect(Driver& driver, std::string_view what, const std::function<bool()>& isMet) {
    Expect(driver, what, PATIENCE_SECONDS, isMet);
}

Object& Await(Driver& driver, std::string_view what, double limitSeconds, const std::function<Ref<Object>()>& find) {
    Expect(driver, what, limitSeconds, [&] { return static_cast<bool>(find()); });
    // `find` runs once more after the wait has succeeded, so it must give the same answer again
    // and change nothing.
    return *find();
}

Object& Await(Driver& driver, std::string_view what, const std::function<Ref<Object>()>& find) {
    return Await(driver, what, PATIENCE_SECONDS, find);
}

void PressWhenReady(Driver& driver, const Ref<Object>& button) {
    // Taken before the wait, since the button may be gone by the time the failure is worded.
    const std::string what = button->Path();
    bool isAtRest = false;
    // Fails only if the button was not at rest at the last check. One that is at rest but covered
    // goes on to the press.
    if (!driver.WaitUntil(PATIENCE_SECONDS, IsReady(button, isAtRest)) && !isAtRest)
        throw Failure(Format("waited in vain for {0}", what));
    // A popup that comes or goes covers it for a while; what covers it still is named by the press's failure.
    driver.Press(button);
}

void PressWhenReady(Driver& driver, const Object& panel, std::string_view name) {
    const auto find = [&]() -> Ref<Object> {
        for (const Ref<Button>& button : panel.GetAllInChildren<Button>()) {
            Object& object = button->GetObject();
            // Buttons of the same name that are not willing are passed over, and the first willing
            // one is taken.
            if (object.Name() == name && Sight::IsWilling(object)) return object;
        }
        return {};
    };
    PressWhenReady(driver, Await(driver, Format("{0} in {1}", name, panel.Path()), find));
}

void PressWhenReady(Driver& driver, std::string_view name, std::string_view part) {
    PressWhenReady(driver, Await(driver, Described(name, part), [&] { return Sight::FindControl(name, part); }));
}

Object& AwaitReady(Driver& driver, std::string_view name, std::string_view part) {
    Object& control = Await(driver, Described(name, part), [&] { return Sight::FindControl(name, part); });
    bool isAtRest = false;
    // Stricter than a press: a control outside a list that stays covered fails here, even at rest.
    Expect(driver, Described(name, part) + " to settle", IsReady(control, isAtRest));
    return control;
}

}
