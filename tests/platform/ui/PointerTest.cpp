/*
 * Tests how fingers, the wheel and the keys reach UI controls. The fixture makes a canvas with an
 * event system; a test adds controls to it, feeds in input, runs frames so that the input is
 * handled, and then checks the controls or a shared click counter. Input has no effect on controls
 * until frames have run, so the number of frames between two calls is part of what is tested. Keys
 * of the keyboard go in as SDL events, the other input straight through Input.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "platform/input/SdlInput.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyStick.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Testing;

namespace {

// GoogleTest makes a new fixture for each test, so each one starts with its own canvas and a click
// count of 0. The member root is set before the constructor's body runs, which is why the body can
// already use it.
class Pointer : public testing::Test {
protected:
    Pointer() {
        root.Add<EventSystem>();
        Canvas::OnScreen(root);
    }

    static Object& Box(Object& parent, Vec2 corner, Vec2 size) {
        return RectTransform::AddChild(parent, "Box", RectLayout::At(Anchor::BottomLeft, corner, size)).GetObject();
    }

    // Every button made here adds to the same counter, so a test with several buttons checks their
    // sum. The listener holds a pointer to the fixture and must not be called after the fixture is
    // gone.
    Button& CountingButton(Object& parent, Vec2 corner = {100, 100}) {
        auto& button = Box(parent, corner, {200, 100}).Add<Button>();
        button.OnClick.Add([this] { ++clicks; });
        return button;
    }

    /// Down and up between two frames, as a quick click is.
    static void Tap(Vec2 point) {
        Input::PressFinger(0, point);
        Input::ReleaseFinger(0);
        // The frames are run here, so callers can check the outcome as soon as this returns.
        RunFrames(2);
    }

    // Hands a key event straight to the input code, without SDL's queue. The event's type and its
    // state have to agree, and the key is given by its place on the keyboard, not by the letter it
    // types.
    static void SendKey(SDL_Scancode key, Uint8 state) {
        SDL_Event event{};
        event.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = state;
        event.key.keysym.scancode = key;
        SdlInput::Handle(event);
    }

    // Lies within a button at the default corner, which covers 100 to 300 across and 100 to 200
    // up.
    static constexpr Vec2 ON_BUTTON{150, 150};
    Object& root = Object::Create("Canvas");
    int clicks = 0;
};

TEST_F(Pointer, AClickNeedsAnInteractableButtonAndAFingerThatLiftsOnIt) {
    auto& fader = root.Add<GroupFader>();
    Button& button = CountingButton(root);
    Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);

    // The finger slides off before it lifts, so the press must not count.
    Input::PressFinger(0, ON_BUTTON);
    Input::MoveFinger(0, {600, 600});
    Input::ReleaseFinger(0);
    RunFrames(2);

    Input::PressFinger(0, ON_BUTTON);
    RunFrames();
    EXPECT_TRUE(button.IsPressed());
    // Letting go of everything ends the press without a click, though the finger was still on the
    // button.
    Input::ReleaseAll();
    RunFrames(2);
    EXPECT_FALSE(button.IsPressed());

    // The button's own switch and that of the group above it are tried one at a time; the button
    // is switched on again first, so that the second tap tests the group alone.
    button.SetInteractable(false);
    Tap(ON_BUTTON);
    button.SetInteractable(true);
    fader.SetInteractable(false);
    Tap(ON_BUTTON);
    // Still the one click from the first tap: the slide, the release of everything and both
    // switches added none.
    EXPECT_EQ(clicks, 1);

    // A control that cannot be used still covers what is behind it. Letting rays through is a
    // separate setting of the group.
    EXPECT_TRUE(EventSystem::IsOver(ON_BUTTON, Layer::UI));
    fader.SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::IsOver(ON_BUTTON, Layer::UI));
}

TEST_F(Pointer, ButtonsHiddenOrDestroyedUnderTwoFingersLetGoWithoutAClick) {
    Button& hidden = CountingButton(root);
    Button& destroyed = CountingButton(root, {400, 100});
    Input::PressFinger(1, ON_BUTTON);
    Input::PressFinger(2, {450, 150});
    RunFrames();
    EXPECT_TRUE(hidden.IsPressed() && destroyed.IsPressed());

    hidden.GetObject().SetActive(false);
    // The reference to this button is not used again after this.
    destroyed.GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(hidden.IsPressed());
    // The button is shown again before its finger lifts. The finger is then over it once more, but
    // the press ended when it was hidden and must not come back as a click.
    hidden.GetObject().SetActive(true);
    Input::ReleaseFinger(1);
    Input::ReleaseFinger(2);
    RunFrames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, TheHighestCanvasIsHitAndHitsFollowAResize) {
    // Both buttons lie at the same place, so only the order of the two canvases decides which one
    // is hit.
    Canvas& inner = Canvas::OnScreen(root.AddChild("Inner"), 5);
    const Object& above = CountingButton(inner.GetObject()).GetObject();
    const Object& below = CountingButton(root).GetObject();
    EXPECT_EQ(EventSystem::Raycast(ON_BUTTON).Get(), &above);
    inner.SetSortingOrder(-5);
    EXPECT_EQ(EventSystem::Raycast(ON_BUTTON).Get(), &below);

    Screen::SetSize(1440, 2560);
    RunFrames();
    // The canvas grows with the screen. At twice the size the buttons cover 200 to 600 by 200 to
    // 400: the old point at 150 now misses them, and the doubled one at 300 hits both.
    EXPECT_FALSE(EventSystem::Raycast(ON_BUTTON));
    EXPECT_EQ(EventSystem::RaycastAll(ON_BUTTON * 2.0F).size(), 2U);
}

TEST_F(Pointer, ADragFromAButtonScrollsItsListWhichCoastsAndStaysWithinItsEnds) {
    Object& viewport = Box(root, {100, 100}, {200, 300});
    viewport.Add<RectMask>();
    auto& content = RectTransform::AddChild(viewport, "Content", RectLayout::At(Anchor::Top, Vec2(0), {200, 0}));
    content.GetObject().Add<VerticalLayout>({.spacing = 10});
    content.GetObject().Add<ContentSizeFitter>({.height = true});
    for (int i = 0; i < 20; ++i) CountingButton(content.GetObject());
    auto& list = viewport.Add<ScrollView>({.content = content});
    RunFrames();
    // Twenty buttons of 100 with 19 gaps of 10 are 2190 high, in a view of 300.
    EXPECT_FLOAT_EQ(content.Size().y, 20 * 110 - 10);
    // The list hangs from the top of the view at 400, so its fourth button covers -30 to 70. The
    // point is on that button but below the view, and the mask has to keep it from being hit.
    EXPECT_FALSE(EventSystem::Raycast({150, 30}));

    // The drag begins on a button, the third in the list. Once the list takes over the finger,
    // that button must not click.
    Input::PressFinger(0, ON_BUTTON);
    for (int i = 0; i < 10; ++i) {
        // The finger climbs 15 a frame, so the list still has speed when it is let go.
        Input::MoveFinger(0, ON_BUTTON + Vec2(0, 15 * i));
        RunFrames();
    }
    Input::ReleaseFinger(0);
    RunFrames();
    const float released = list.NormalizedPosition().y;
    EXPECT_GT(released, 0);
    RunSeconds(4);
    // Coasting carries the list at least as far again as the drag did, and then it stops
    // completely instead of creeping on.
    EXPECT_GT(list.NormalizedPosition().y, 2 * released);
    EXPECT_EQ(list.Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0);

    // Far more notches than the list is long: the position has to stop at the end, which is 1.
    Input::TurnWheel(ON_BUTTON, {0, -1000});
    RunFrames();
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 1e-3);
    // With one button left, the content is 100 high and shorter than the view. The list must
    // return to the top, where that button covers 300 to 400 and the tap at 350 finds it.
    for (int i = 1; i < 20; ++i) content.GetObject().Child(i).SetActive(false);
    RunFrames();
    Tap({150, 350});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TheWheelGoesToTheHandlerThatIsSwitchedOn) {
    // Counts wheel turns. Two of these sit on one object below, the first one switched off, and
    // the turn has to pass over it to the second.
    struct Wheel final : Component, IDragHandler {
        bool OnWheel(Vec2 /*notches*/) override {
            ++turns;
            return true;
        }
        int turns = 0;
    };
    Object& box = Box(root, {100, 100}, {200, 100});
    auto& off = box.Add<Wheel>();
    off.SetEnabled(false);
    auto& on = box.Add<Wheel>();
    Input::TurnWheel(ON_BUTTON, {0, 1});
    RunFrames();
    EXPECT_EQ(off.turns, 0);
    EXPECT_EQ(on.turns, 1);
}

TEST_F(Pointer, TogglesAndSlidersFollowTheFinger) {
    auto& toggle = Box(root, {100, 100}, {100, 100}).Add<Toggle>({});
    auto& slider = Box(root, {400, 100}, {200, 100}).Add<Slider>({.min = 10, .max = 20});
    Tap(ON_BUTTON);
    EXPECT_TRUE(toggle.IsOn());

    Input::PressFinger(0, {450, 150});
    RunFrames();
    // The slider runs from 400 to 600, so 450 is a quarter of the way: 10 + 10 / 4 = 12.5.
    EXPECT_FLOAT_EQ(slider.Value(), 12.5F);
    // Beyond the slider on both axes. It keeps following the finger that pressed it, and its value
    // stops at the maximum.
    Input::MoveFinger(0, {1000, 600});
    RunFrames();
    EXPECT_FLOAT_EQ(slider.Value(), 20);
}

TEST_F(Pointer, TheKeysAreASecondFingerThatPressesOnlyTheStickAndNeverComesFirst) {
    Box(root, {0, 0}, {300, 300}).Add<KeyStick>({.reach = 100});
    // Lies over the middle of the stick, at (150, 150). While it is there, the held key must not
    // press anything, neither the button nor the stick.
    Object& cover = CountingButton(root).GetObject();
    SendKey(SDL_SCANCODE_W, SDL_PRESSED);
    RunFrames(3);
    EXPECT_TRUE(Input::Touches().empty());

    cover.SetActive(false);
    // W is still held, so releasing the second key must not end the walk.
    SendKey(SDL_SCANCODE_UP, SDL_PRESSED);
    SendKey(SDL_SCANCODE_UP, SDL_RELEASED);
    RunFrames(3);
    ASSERT_EQ(Input::Touches().size(), 1U);
    // The middle of the stick plus its reach of 100 upwards.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(150, 250));
    // The finger moved by the keys is listed among the touches but is not offered as the first
    // one, even when it is alone.
    EXPECT_FALSE(Input::FirstTouch());

    Tap({20, 20});
    RunFrames(4);
    ASSERT_EQ(Input::Touches().size(), 1U) << "a click on the stick must not end the walk";
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(150, 250));

    Input::PressFinger(Input::MOUSE_FINGER, {640, 360});
    RunFrames();
    ASSERT_TRUE(Input::FirstTouch());
    // A real finger counts as the first touch, although the keys' finger was there before it.
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Began);

    SDL_Event focusLost{};
    // W and the mouse finger are both still down, and losing the focus has to end both.
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SdlInput::Handle(focusLost);
    RunFrames(3);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Pointer, AnInputFieldEditsWholeCharactersAndKeepsTheWalkingKeys) {
    Object& box = Box(root, {100, 100}, {200, 100});
    auto& label = box.AddChild("Text").Add<Label>();
    auto& field = box.Add<InputField>({.label = label, .characterLimit = 40});
    Tap(ON_BUTTON);
    // The walking key is held during the typing: it must not move the player while the field has
    // the focus, and works again once the focus is lost.
    Input::SetKey(Input::Key::Forward, true);
    Input::Type("w방번");
    Input::Type(Input::EditKey::Left);
    // The cursor stands before the last character, so this removes the middle one as a whole,
    // though it takes three bytes in UTF-8.
    Input::Type(Input::EditKey::Backspace);
    Input::Type("7");
    RunFrames();
    EXPECT_EQ(field.Text(), "w7번");
    EXPECT_EQ(Input::KeyDirection(), Vec2(0));

    Input::Type(std::string(100, 'x'));
    RunFrames();
    // The limit of 40 counts characters, not bytes. Three are there already, so 37 of the 100 go
    // in, at the cursor and before the last character.
    EXPECT_EQ(field.Text(), "w7" + std::string(37, 'x') + "번");
    // The box is 200 wide, and the label must not outgrow it however long the text is.
    EXPECT_LE(label.PreferredWidth(), 200);

    Tap({900, 600});
    EXPECT_FALSE(field.HasFocus());
    EXPECT_EQ(Input::KeyDirection(), Vec2(0, 1));
}

}
