#include "bench/Scenarios.h"

#include <algorithm>

#include "bench/BusyHotel.h"
#include "content/FloorPlan.h"
#include "content/Palette.h"
#include "content/people/Anatomy.h"
#include "drive/Aiming.h"
#include "drive/Walking.h"
#include "drive/autoplay/Habits.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/HotelGuest.h"
#include "interface/overlays/SimpleLoading.h"
#include "interface/popups/daysummary/PopupBehaviour_DaySummary.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/FrameLoop.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Window.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead::Bench {
namespace {

using namespace Drive;

constexpr int USUAL_ROOMS = 20;
constexpr int MANY_ROOMS = 60;
constexpr double SIMULATED_SECONDS = 120;
constexpr int DRAWN_FRAMES = 300;
/// Long enough for the last party to walk in from the street.
constexpr double QUEUEING_SECONDS = 40;
/// Long enough for the notice of a purchase to come and go.
constexpr double AFTERMATH_SECONDS = 4;
/// A step aside, so that the first guest does not hide the others.
constexpr Vec3 BEHIND_THE_DESK = Content::FloorPlan::DESK + Vec3(1, 0, 1.4F);
/// Where a clerk looks: the first guest's face, with the queue behind.
constexpr float FACE_HEIGHT =
    Content::Anatomy::HIPS.y + Content::Anatomy::NECK.y + Content::Anatomy::SKULL_ABOVE_NECK.y;
constexpr Vec3 CORRIDOR_MOUTH{1, 0, 0};
constexpr int FIRST_MEASURED_DAY = 3;
constexpr int LAST_MEASURED_DAY = 30;
/// Enough for what the first day fills (pools, caches, the driver's programs) to be full by the first measured morning.
constexpr int DAYS_BEFORE_MEASURING = 2;
/// Ten seconds of the game, which keeps the drawn run to a few minutes. What is on screen for longer is always drawn,
/// and what is shorter (a notice, a coin's flight) is drawn on some of the times that it comes.
constexpr int DRAWN_EVERY = 600;

/// Drawing every frame of 27 days would take hours on a software renderer, and drawing changes nothing in the game, so
/// most frames are played without it. What drawing allocates is made for what is seen rather than for each frame:
/// meshes and poses for what is in view, glyphs for each new text, textures and targets for each screen, and all of it
/// anew for each day's scene. So one frame in `DRAWN_EVERY` is drawn, which over 27 days sees each kind of guest,
/// popup, notice and text many times, and so is every frame from the day's summary until the next morning's cover
/// starts to lift, where the old scene's drawing is let go and the new one's is made. What would leak with each drawn
/// frame rather than with what is seen shows here much smaller than it is.
void DrawNowAndThen(Driver& driver, Tracked& listener) {
    Graphics::SetSkipsFrames(false);
    driver.BeforeFrame.Add(&listener, [frame = 0]() mutable {
        // The summary is sought only once the hotel has closed, since only then can the day be ended: a search of
        // the whole scene on every frame would take longer than the game itself.
        const bool isTurningDay =
            SimpleLoading::IsVisibleFullOfScreen() || (IsClosingTime() && ShownPopup<PopupBehaviour_DaySummary>());
        Graphics::SetSkipsFrames(!isTurningDay && ++frame % DRAWN_EVERY != 0);
    });
}

Measurement DrawFrames(BusyHotel& hotel) {
    hotel.WarmUpRenderer();
    return hotel.Measure([&] { hotel.Driver().Step(DRAWN_FRAMES); });
}

/// With the quality adapting, from the level it settled on.
Measurement PlayFrames(BusyHotel& hotel, double frameSeconds) {
    hotel.WarmUpRenderer();
    hotel.SettleQuality(frameSeconds);
    int level = Graphics::Adaptation().Level(), moves = 0;
    Tracked listener;
    hotel.Driver().AfterFrame.Add(&listener, [&] {
        const int now = Graphics::Adaptation().Level();
        moves += now != level ? 1 : 0;
        level = now;
    });
    Measurement result = hotel.Measure([&] { hotel.Driver().Step(DRAWN_FRAMES); });
    result.qualityLevel = level;
    result.worldScale = Graphics::FrameQuality().scale;
    result.isAntiAliased = Graphics::FrameQuality().isAntiAliased;
    result.qualityMoves = moves;
    result.frameBudget = frameSeconds;
    return result;
}

void FaceFullQueue(Driver& driver) {
    WalkTo(driver, BEHIND_THE_DESK);
    driver.Wait(QUEUEING_SECONDS);
    const Ref<GuestManager> guests = TheHotel().GuestManager();
    Expect(driver, "a full queue", [&] { return guests->IsQueueFull(); });
    AimAt(driver, guests->GetFirstGuestInQueue()->GetObject().Position() + UP * FACE_HEIGHT);
}

Object& OpenShop(Driver& driver) {
    driver.Press("BTN_Shop");
    Expect(driver, "the shop", [] { return static_cast<bool>(ShownPopup<PopupBehaviour_HotelShop>()); });
    driver.Wait(1);
    return *ShownPopup<PopupBehaviour_HotelShop>();
}

/// `isBuying` is set from the press on the card until the notice has gone.
void BuyNextRoom(Driver& driver, bool& isBuying) {
    const int id = Facade_GameProgress::MaxRoomID() + 1;
    const auto cards = OpenShop(driver).GetAllInChildren<Unit_UpgradeRoom>();
    const auto card =
        std::ranges::find_if(cards, [id](auto& card) { return Sight::HasLabel(card->GetObject(), ToText(id)); });
    if (card == cards.end()) throw Failure(Format("the shop has no card for room {0}", id));

    isBuying = true;
    PressWhenReady(driver, (*card)->GetObject(), "BTN_Purchase");
    Expect(driver, "the new room", [id] { return Facade_GameProgress::MaxRoomID() == id; });
    driver.Wait(AFTERMATH_SECONDS);
    isBuying = false;
}

}

Measurement Simulate(int rooms) {
    BusyHotel hotel(rooms, Game::Mode::Headless);
    return hotel.Measure([&] { hotel.PlayFor(SIMULATED_SECONDS); });
}

Measurement DrawFloor() {
    const auto window = Window::Open({.offscreen = true});
    Object::Create("Camera").Add<Camera>();
    Object::Create("Quad").Add<MeshRenderer>(
        Mesh([](MeshBuilder& b) { b.Panel(FORWARD, Vec2(4), Content::Palette::CREAM); }));

    for (const Cost start = Cost::Now(); (Cost::Now() - start).wall < WARM_UP_SECONDS;) FrameLoop::Tick();
    Measurement result;
    while (result.frames < DRAWN_FRAMES) {
        const Cost start = Cost::Now();
        FrameLoop::Tick();
        result.AddFrame(Cost::Now() - start);
    }
    return result;
}

Measurement DrawLobby() {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen);
    FaceFullQueue(hotel.Driver());
    return DrawFrames(hotel);
}

Measurement DrawCorridor() {
    BusyHotel hotel(MANY_ROOMS, Game::Mode::Offscreen);
    WalkTo(hotel.Driver(), CORRIDOR_MOUTH);
    AimAt(hotel.Driver(), World::Find<ElevatorWallPosition>()->GetObject());
    return DrawFrames(hotel);
}

Measurement DrawShop() {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen);
    FaceFullQueue(hotel.Driver());
    OpenShop(hotel.Driver());
    return DrawFrames(hotel);
}

Measurement PlayLobby(int width, int height, double frameSeconds) {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen, PreparedHotel{}.day, width, height);
    FaceFullQueue(hotel.Driver());
    return PlayFrames(hotel, frameSeconds);
}

Measurement PlayCorridor(int width, int height, double frameSeconds) {
    BusyHotel hotel(MANY_ROOMS, Game::Mode::Offscreen, PreparedHotel{}.day, width, height);
    WalkTo(hotel.Driver(), CORRIDOR_MOUTH);
    AimAt(hotel.Driver(), World::Find<ElevatorWallPosition>()->GetObject());
    return PlayFrames(hotel, frameSeconds);
}

Measurement PlayShop(int width, int height, double frameSeconds) {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen, PreparedHotel{}.day, width, height);
    FaceFullQueue(hotel.Driver());
    OpenShop(hotel.Driver());
    return PlayFrames(hotel, frameSeconds);
}

Measurement BuyRoom() {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen);
    FaceFullQueue(hotel.Driver());
    hotel.WarmUpRenderer();
    bool isBuying = false;
    const auto buyAPair = [&] {
        BuyNextRoom(hotel.Driver(), isBuying);
        BuyNextRoom(hotel.Driver(), isBuying);
    };
    return hotel.Measure(buyAPair, [&] { return isBuying; });
}

Measurement NewDay() {
    BusyHotel hotel(USUAL_ROOMS, Game::Mode::Offscreen);
    Driver& driver = hotel.Driver();
    hotel.PlayUntilClosingTime();
    Expect(driver, "the button that ends the day", [] { return static_cast<bool>(Sight::FindControl("BTN_EndDay")); });
    PressWhenReady(driver, Sight::FindControl("BTN_EndDay"));
    Expect(driver, "the summary", [] { return static_cast<bool>(ShownPopup<PopupBehaviour_DaySummary>()); });
    hotel.WarmUpRenderer();

    const Ref<Main> yesterday = TheHotel();
    PressWhenReady(driver, *ShownPopup<PopupBehaviour_DaySummary>(), "BTN_Confirm");
    const auto isGone = [&] { return !yesterday; };
    const auto isBuilt = [&] { return isGone() && !SimpleLoading::IsVisibleFullOfScreen(); };
    return hotel.Measure([&] { Expect(driver, "the next day", isBuilt); }, isGone);
}

Measurement RememberDays(Game::Mode mode) {
    BusyHotel hotel(USUAL_ROOMS, mode, FIRST_MEASURED_DAY - DAYS_BEFORE_MEASURING);
    Tracked listener;
    if (mode != Game::Mode::Headless) DrawNowAndThen(hotel.Driver(), listener);
    hotel.PlayUntilDay(FIRST_MEASURED_DAY);

    const Footprint before = Footprint::Now();
    Measurement result = hotel.Measure([&] { hotel.PlayUntilDay(LAST_MEASURED_DAY); });
    result.before = before;
    result.after = Footprint::Now();
    return result;
}

}
