/*
 * Plays hotel days as a string of single turns, each chosen from what the game shows at that
 * moment. `_isSettled` ties the turns together: settling in the lobby sets it and ending a day
 * clears it, so each morning is awaited and settled anew. Ending a day also raises the day count
 * in the tally, which is what `Play` waits for.
 */
#include "drive/autoplay/Autoplayer.h"

#include "drive/Viewpoint.h"
#include "drive/Walking.h"
#include "drive/autoplay/Habits.h"
#include "drive/autoplay/Pricing.h"
#include "drive/autoplay/Shopping.h"
#include "foundation/startup/Loader.h"
#include "interface/overlays/SimpleLoading.h"
#include "interface/popups/daysummary/PopupBehaviour_DaySummary.h"
#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"
#include "interface/popups/price/PopupBehaviour_UpgradeRoomPrice.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead::Drive {
namespace {

constexpr double IDLE_SECONDS = 0.5;
constexpr double LOADING_SECONDS = 30;
/// Twice what the clock allows a day.
constexpr double LONGEST_DAY_SECONDS = 800;
constexpr Money INCOME_WORTH_A_WALK = Money::Dollars(15);
/// Long enough for a popup that is closing by itself.
constexpr double SETTLING_SECONDS = 2;

Ref<Object> Summary() { return ShownPopup<PopupBehaviour_DaySummary>(); }

template <class View>
void Close(Driver& driver, std::string_view button) {
    // A popup that is absent, or goes by itself in time, needs no press. After a failed wait it is
    // still shown, so it can be dereferenced.
    const auto isClosed = [] { return !ShownPopup<View>(); };
    if (driver.WaitUntil(SETTLING_SECONDS, isClosed)) return;
    PressWhenReady(driver, *ShownPopup<View>(), button);
    Expect(driver, "a popup to close", isClosed);
}

}

Tally Autoplayer::Play(int days) {
    for (int i = 0; i < days; ++i) {
        const double deadline = Time::Now() + LONGEST_DAY_SECONDS;
        // A day takes as many turns as it needs. The deadline is checked between turns, so a long
        // turn can overrun it.
        for (const int daysBefore = _tally.days; _tally.days == daysBefore;) {
            if (Time::Now() > deadline) throw Failure(Format("day {0} does not end", Facade_GameProgress::GameDay()));
            PlayOneTurn();
        }
    }
    return _tally;
}

void Autoplayer::PlayOneTurn() {
    if (!_isSettled) AwaitHotel(_driver);
    // Comes before settling, since play may start with the summary already open.
    if (Summary()) return EndDay();
    if (!_isSettled) return Settle();

    // After closing time, serving is tried before cleaning, and the day ends once neither finds
    // work.
    if (!IsClosingTime()) return DoChore() ? void() : _driver.Wait(IDLE_SECONDS);
    // A clean lobby earns the bonus.
    if (!_reception.Serve() && !_housekeeping.CleanLobby()) EndDay();
}

void Autoplayer::AwaitHotel(Driver& driver) {
    const auto isOpen = [] {
        const Ref<Main> main = Main::Instance();
        return Loader::IsDone() && main && main->IsInitialized() && !SimpleLoading::IsVisibleFullOfScreen();
    };
    if (!driver.WaitUntil(LOADING_SECONDS, isOpen)) throw Failure("the hotel does not open");
}

void Autoplayer::Settle() {
    Close<PopupBehaviour_HotelShop>(_driver, "_btnClose");
    Close<PopupBehaviour_UpgradeRoomPrice>(_driver, "BTN_Close");
    Close<PopupBehaviour_ExpandRoom>(_driver, "_btnClose");
    // The desk takes no payment from full hands, and the trash can is out of reach from the desk.
    if (!Viewpoint::Player().IsFrozen()) _supplying.EmptyHands();
    // A frozen player skipped the emptying above, so it is done again after this.
    _reception.Leave();
    _supplying.EmptyHands();
    WalkTo(_driver, TheHotel().InteractableCounter()->GetObject());
    _isSettled = true;
}

// What is rare comes first, since the desk and the rooms never run out of work.
bool Autoplayer::DoChore() {
    // The first chore that reports work ends the turn, and the next turn starts again from the
    // top. `Growth::None` leaves out the buying but not the raising of prices.
    return (_growth == Growth::Buy && BuySomething(_driver, _tally)) || RaiseAPrice(_driver) || _supplying.Refill() ||
           _supplying.CollectIncome(INCOME_WORTH_A_WALK) || _housekeeping.CleanLobby() || _reception.Serve() ||
           _housekeeping.CleanRooms();
}

void Autoplayer::EndDay() {
    // Kept to notice the morning: the reference turns empty when this hotel is gone.
    const Ref<Main> yesterday = TheHotel();
    if (!Summary()) {
        const auto button = [] { return Sight::FindControl("BTN_EndDay"); };
        PressWhenReady(_driver, Await(_driver, "the button that ends the day", button));
        Await(_driver, "the summary", Summary);
    }
    PressWhenReady(_driver, *Summary(), "BTN_Confirm");
    Expect(_driver, "the next day", [&] { return !yesterday; });
    AwaitHotel(_driver);
    _isSettled = false;
    // Counted last, so a day whose morning fails to come is not in the tally.
    ++_tally.days;
}

}
