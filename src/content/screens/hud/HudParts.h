#pragma once

#include "content/screens/Kit.h"
#include "platform/animation/AnimationPlayer.h"

namespace Orvanstead {
class CleaningView;
class ControlView;
class LobbyView;
class OnboardingView;
}

/// The pieces of the HUD. Each makes a canvas of its own under `root`, and they are sorted in the order listed here.
namespace Orvanstead::Content::Hud {

enum Order { CONTROLS, BANNERS, TOP_BAR };

/// The frame-rate line has the corner above this.
inline constexpr float BELOW_FRAME_RATE = 48;
inline constexpr float PILL_HEIGHT = 56;
inline constexpr float GAP = 10;
/// The top left corner that the counters of money and energy take up, with a gap round them.
inline constexpr Vec2 COUNTERS{230, BELOW_FRAME_RATE + 2 * (PILL_HEIGHT + GAP)};
/// The width of the buttons down the right edge.
inline constexpr float TILE = 92;
/// On a wide screen, what stands in the middle is no wider than this, and so clear of the cashier panel.
inline constexpr float MIDDLE_WIDTH = 470;
/// On a tall screen the tutorial's banner stands under the counters, left of the buttons.
inline constexpr float TALL_TOP = COUNTERS.y;
inline constexpr float TALL_WIDTH = 560;
inline constexpr float BANNER_HEIGHT = 76;

ControlView& AddControls(Object& root);
OnboardingView& AddTutorialBanner(Object& root);
CleaningView& AddCleaningBar(Object& root);
LobbyView& AddTopBar(Object& root);
/// Money and energy, which are shown above the popups.
void AddCounters(Object& root);

/// A canvas that fills the screen.
Object& AddScreen(Object& root, std::string name, int order);
/// On a wide screen, puts `object` between the corners' contents, `fromTop` down. On a tall one, lays it out as `tall`.
Object& PlaceAtTop(Object& object, float fromTop, const RectLayout& tall);
/// Gives `object` the place of the bar that shows the day, the time and the level.
Object& PlaceAsStatus(Object& object);
/// Gives `object` a place that height just under the status bar on a wide screen, and under the tutorial's banner on a
/// tall one: clear of the status bar, the counters and the buttons.
Object& PlaceUnderStatus(Object& object, float height);
/// Centres a popup's body, but moves it right or down, as far as there is room, to be clear of the counters.
void KeepClearOfCounters(Object& body);
/// Has `object` swell and settle whenever the player returned is played.
AnimationPlayer& AddPulse(Object& object, float seconds);

}
