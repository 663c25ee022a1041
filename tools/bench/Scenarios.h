#pragma once

#include "app/Game.h"
#include "bench/Measurement.h"

/// What the benchmarks time. Each starts a game or opens a window, so a process can run only one.
namespace Orvanstead::Bench {

/// Headless frames of a hotel with that many rooms, while it is played.
Measurement Simulate(int rooms);

/// The yardstick: frames of one lit quad that fills the window.
Measurement DrawFloor();
/// Whole frames from behind the desk, facing a full queue.
Measurement DrawLobby();
/// Whole frames from the mouth of a corridor of 60 rooms, looking down it.
Measurement DrawCorridor();
/// Whole frames with the shop open over the lobby.
Measurement DrawShop();

/// The same three with the quality adapting, as in a window, once it has settled, in a window of that size. It holds
/// frames within `frameSeconds`.
Measurement PlayLobby(int width, int height, double frameSeconds);
Measurement PlayCorridor(int width, int height, double frameSeconds);
Measurement PlayShop(int width, int height, double frameSeconds);

/// The drawn frames in which a hotel of 20 rooms buys its next two; the second lengthens the row.
Measurement BuyRoom();

/// The drawn frames in which a hotel of 20 rooms is torn down and built again, until the cover starts to lift.
Measurement NewDay();

/// The footprint of a hotel of 20 rooms that buys nothing, on the morning of day 3 and on that of day 30. Drawn, one
/// frame in a few is drawn and every frame of the turn of each day.
Measurement RememberDays(Game::Mode mode);

}
