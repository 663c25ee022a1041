#pragma once

#include <functional>
#include <optional>

#include "bench/Measurement.h"

namespace Orvanstead::Bench {

/// Runs `measure` in a process of its own with an empty data folder, since there is one game to a process.
/// None when it failed or logged an error; the reason is then on standard error.
std::optional<Measurement> MeasureInIsolation(const std::function<Measurement()>& measure);

}
