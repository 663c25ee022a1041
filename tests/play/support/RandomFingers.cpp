/*
 * Plays the game like a restless child: random taps, drags, keys, pauses and changes of screen
 * size, mixed with a few errands that a player would run on purpose. PlayFor draws one act after
 * another by fixed shares, and each act works through the driver or the input directly. Fingers
 * and keys may stay down from one act to the next, so that odd combinations arise. The errands
 * that need a steady hand call LetGo first.
 */
#include "play/support/RandomFingers.h"

#include <algorithm>

#include "drive/Aiming.h"
#include "drive/Viewpoint.h"
#include "drive/Walking.h"
#include "drive/autoplay/Habits.h"
#include "drive/autoplay/Reception.h"
#include "hotel/desk/PaymentManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/ui/EventSystem.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"

namespace Orvanstead::Drive {
namespace {

constexpr int FINGERS = 3;
constexpr glm::ivec2 SCREENS[] = {{1280, 720}, {720, 1280}, {800, 800}, {2400, 1080}, {240, 240}, {1920, 300}};

// The middle of the screen stands for the whole view: with UI there, walking and aiming make no
// sense.
bool IsViewCovered() { return EventSystem::IsOver(Screen::Size() / 2.F, Layer::UI); }

std::vector<Ref<InteractableBase>> UsableThings() {
    std::vector<Ref<InteractableBase>> things = World::FindAll<InteractableBase>();
    std::erase_if(things, [](const auto& thing) { return !thing->IsLive() || thing->Deactive(); });
    return things;
}

}

void RandomFingers::PlayFor(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        try {
            DoSomething();
        } catch (const Failure&) { // NOLINT(bugprone-empty-catch): most errands are hopeless, behind a popup or a wall
        }
        // Some acts play no frame of their own, and without this one the clock would not move on
        // for them.
        _driver.Step();
    }
}

void RandomFingers::LetGo() {
    Input::ReleaseAll();
    _driver.Step(2);
}

// Each key drawn is pressed or released and then left so for 15 frames, so several may be held
// together. At the end all are let go, and the player gets a second to come to rest.
void RandomFingers::Wander() {
    for (int i = 0; i < 12; ++i) {
        PressKey();
        _driver.Step(15);
    }
    LetGo();
    _driver.Wait(1);
}

void RandomFingers::DoSomething() {
    using Self = RandomFingers;
    // The shares must add up to 100, or some draws would do nothing or the last acts would come up
    // too seldom.
    constexpr std::pair<int, void (Self::*)()> PERCENTS[] = {
        {8, &Self::TapAnywhere}, {22, &Self::TapButton}, {12, &Self::TapTwoAtOnce}, {8, &Self::MashButtons},
        {12, &Self::TapThing},   {6, &Self::Drag},       {6, &Self::LandOrLift},    {4, &Self::PressKey},
        {2, &Self::Pause},       {2, &Self::Resize},     {8, &Self::Idle},          {5, &Self::VisitThing},
        {3, &Self::VisitDesk},   {2, &Self::Pay}};
    int draw = _random.Range(0, 100);
    for (const auto& [percent, act] : PERCENTS) {
        // Each share is taken off the draw until it falls below zero. A draw of 35 goes to 27, 5
        // and then -7, which picks TapTwoAtOnce.
        draw -= percent;
        if (draw < 0) return (this->*act)();
    }
}

void RandomFingers::TapAnywhere() { Hold(AnyPoint(), _random.Range(0, 4)); }
void RandomFingers::TapButton() { Hold(AnyButton(), _random.Range(0, 12)); }

void RandomFingers::TapTwoAtOnce() {
    _driver.Down(0, _random.Value() < 0.3F ? Screen::Size() / 2.F : AnyButton());
    _driver.Down(1, AnyButton());
    _driver.Step(_random.Range(1, 6));
    _driver.Up(0);
    // The first factor is zero about half the time, and then both fingers lift with no frame
    // between them.
    _driver.Step(_random.Range(0, 2) * _random.Range(1, 40));
    _driver.Up(1);
}

void RandomFingers::MashButtons() {
    // The two places are chosen once, so the taps go on there even if the first one moves or
    // closes the button.
    const Vec2 points[] = {AnyButton(), AnyButton()};
    for (int left = _random.Range(2, 12); left > 0; --left) _driver.Tap(_random.Pick(points));
}

/// Wherever it is in the view: the card and the cash are tapped like this.
void RandomFingers::TapThing() {
    auto things = UsableThings();
    _random.Shuffle(things);
    // Things that are always active come first and keep their shuffled order, so the front is a
    // random one of them if there are any. With no thing or no visible point, the tap goes to the
    // middle of the screen.
    std::ranges::stable_partition(things, &InteractableBase::IsAlwaysActive);
    const auto point = things.empty() ? std::nullopt : Viewpoint::TouchPoint(things.front()->GetObject());
    Hold(point.value_or(Screen::Size() / 2.F), 1);
}

void RandomFingers::Drag() {
    const int finger = AnyFinger();
    const Vec2 from = _random.Value() < 0.5F ? AnyButton() : AnyPoint();
    // The end may lie a tenth of the screen beyond any edge: on a width of 1000, x runs from -100
    // to 1100.
    const Vec2 to = AnyPoint() * 1.2F - Screen::Size() * 0.1F;
    _driver.Down(finger, from);
    for (int i = 1, frames = _random.Range(1, 30); i <= frames; ++i) {
        _driver.Step();
        _driver.Move(finger, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    // In about three drags of ten the finger stays down, for later acts to run into.
    if (_random.Value() < 0.7F) _driver.Up(finger);
}

void RandomFingers::LandOrLift() {
    const int finger = AnyFinger();
    // The finger's state is not looked at, so one already down may land again and one not down may
    // lift.
    _random.Value() < 0.5F ? _driver.Down(finger, AnyButton()) : _driver.Up(finger);
}

void RandomFingers::PressKey() {
    using enum Input::Key;
    constexpr Input::Key KEYS[] = {Jump, Forward, Back, Left, Right};
    const Input::Key key = _random.Pick(KEYS);
    Input::SetKey(key, _random.Value() < 0.6F);
}

void RandomFingers::Pause() {
    _driver.Pause();
    // Input that changes while the game is paused has to be coped with when it resumes.
    _random.Value() < 0.5F ? Input::ReleaseAll() : LandOrLift();
    _driver.Resume();
}

void RandomFingers::Resize() {
    const glm::ivec2 size = _random.Pick(SCREENS);
    Screen::SetSize(size.x, size.y);
}

void RandomFingers::Idle() { _driver.Step(_random.Range(1, 60)); }

void RandomFingers::VisitThing() {
    const auto things = UsableThings();
    if (!things.empty()) Visit(_random.Pick(things)->GetObject());
}

void RandomFingers::VisitDesk() { Visit(TheHotel().InteractableCounter()->GetObject()); }

/// Chance alone would never find the right amount.
void RandomFingers::Pay() {
    // Without an open payment, or with something over the view, there is nothing to pay, and the
    // attempt would only run into a failure.
    if (TheHotel().PaymentManager()->State() != EPaymentState::Paying || IsViewCovered()) return;
    LetGo();
    Tally tally;
    Reception(_driver, tally).TakePayment();
}

/// The hold that follows is by any of the three routes, and as often too short as not.
void RandomFingers::Visit(const Ref<Object>& thing) {
    if (IsViewCovered()) return;
    LetGo();
    WalkTo(_driver, thing);
    AimAt(_driver, thing);
    const char* routes[] = {"BTN_Interaction", "BTN_GuidePopup", "the middle of the screen"};
    // The third route names no control, so nothing is found and the hold goes to the middle of the
    // screen. The same happens when the chosen button is not there.
    const Ref<Object> button = Sight::FindControl(_random.Pick(routes));
    Hold(button ? Sight::CentreOf(*button) : Screen::Size() / 2.F, _random.Range(0, 2) * _random.Range(1, 150));
}

// With zero frames the finger lands and lifts before the game has played a frame.
void RandomFingers::Hold(Vec2 point, int frames) {
    const int finger = AnyFinger();
    _driver.Down(finger, point);
    _driver.Step(frames);
    _driver.Up(finger);
}

Vec2 RandomFingers::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

/// Be it moving, covered or switched off.
Vec2 RandomFingers::AnyButton() {
    const std::vector<Sight::Shown> buttons = Sight::Buttons();
    // With no buttons on the screen any point will do, so the callers need not check.
    return buttons.empty() ? AnyPoint() : Sight::CentreOf(*_random.Pick(buttons).object);
}

int RandomFingers::AnyFinger() { return _random.Range(0, FINGERS); }

}
