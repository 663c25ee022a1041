#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "bench/Isolation.h"
#include "bench/Reporter.h"
#include "bench/Scenarios.h"

namespace {

using namespace Orvanstead::Bench;

constexpr double MILLISECONDS = 1000;
constexpr double PERCENT = 100;
/// The frame that a case which plays is given, in floors: a sixtieth of a second where `Draw/floor` takes about 11 ms,
/// and as much on a faster or a slower machine, so that its figures in floors mean the same on any machine.
constexpr double PLAYED_FRAME_FLOORS = 1.5;

/// Which figure of a measurement is a benchmark's time.
enum class Figure { MeanFrame, WorstFrame, AllFrames };
/// Whether its frames are judged against the yardstick's, `Draw/floor`.
enum class Scale { None, AgainstYardstick };

struct Row {
    const char* name;
    Measurement (*measure)();
    Figure figure = Figure::MeanFrame;
    Scale scale = Scale::None;
    /// In place of `measure` for a case that plays, with the frame to hold in seconds.
    Measurement (*play)(double frameSeconds) = nullptr;
};

/// A case that plays at the yardstick's pace.
constexpr Row Played(const char* name, Measurement (*play)(double frameSeconds)) {
    return {name, nullptr, Figure::MeanFrame, Scale::AgainstYardstick, play};
}

constexpr Row ROWS[] = {
    {"Simulate/2", [] { return Simulate(2); }},
    {"Simulate/20", [] { return Simulate(20); }},
    {"Simulate/60", [] { return Simulate(60); }},
    {"Simulate/400", [] { return Simulate(400); }},
    {"Draw/floor", DrawFloor},
    {"Draw/lobby", DrawLobby, Figure::MeanFrame, Scale::AgainstYardstick},
    {"Draw/corridor", DrawCorridor, Figure::MeanFrame, Scale::AgainstYardstick},
    {"Draw/shop", DrawShop, Figure::MeanFrame, Scale::AgainstYardstick},
    Played("Play/lobby/1280x720", [](double frame) { return PlayLobby(1280, 720, frame); }),
    Played("Play/corridor/1280x720", [](double frame) { return PlayCorridor(1280, 720, frame); }),
    Played("Play/shop/1280x720", [](double frame) { return PlayShop(1280, 720, frame); }),
    Played("Play/lobby/1920x1080", [](double frame) { return PlayLobby(1920, 1080, frame); }),
    Played("Play/corridor/1920x1080", [](double frame) { return PlayCorridor(1920, 1080, frame); }),
    Played("Play/shop/1920x1080", [](double frame) { return PlayShop(1920, 1080, frame); }),
    {"BuyRoom", BuyRoom, Figure::WorstFrame},
    {"NewDay", NewDay, Figure::AllFrames},
    {"Memory/days/headless", [] { return RememberDays(Orvanstead::Game::Mode::Headless); }, Figure::AllFrames},
    {"Memory/days/drawn", [] { return RememberDays(Orvanstead::Game::Mode::Offscreen); }, Figure::AllFrames},
};

bool hasFailed = false;

Cost FigureOf(const Measurement& result, Figure figure) {
    if (figure == Figure::MeanFrame) return result.Mean();
    return figure == Figure::WorstFrame ? result.worst : result.total;
}

/// `yardstick` is the mean frame of `Draw/floor` about when the case ran, or none.
void Report(benchmark::State& state, const Row& row, const Measurement& result, std::optional<double> yardstick) {
    const Cost cost = FigureOf(result, row.figure);
    state.SetIterationTime(cost.wall);
    state.counters[Reporter::PROCESSOR_TIME] = cost.processor;
    state.counters["frames"] = result.frames;
    state.counters["worst_ms"] = result.worst.wall * MILLISECONDS;
    state.counters["peak_MB"] = result.peakMegabytes;

    // Only a benchmark of growth takes the footprint.
    if (result.before.resident > 0) {
        state.counters["day3_MB"] = result.before.resident;
        state.counters["day30_MB"] = result.after.resident;
        state.counters["growth_pct"] = (result.after.resident / result.before.resident - 1) * PERCENT;
        state.counters["heap3_MB"] = result.before.heap;
        state.counters["heap30_MB"] = result.after.heap;
        return;
    }
    // The quality that a frame adapted to: its level, the share of each side at which the world was drawn, whether it
    // was anti-aliased, and how often it moved while timed.
    if (result.qualityLevel >= 0) {
        state.counters["quality"] = result.qualityLevel;
        state.counters["scale"] = result.worldScale;
        state.counters["aa"] = result.isAntiAliased ? 4 : 1;
        state.counters["moves"] = result.qualityMoves;
        state.counters["frame_ms"] = result.frameBudget * MILLISECONDS;
    }
    if (row.scale != Scale::AgainstYardstick) return;
    state.counters["draws"] = result.draws;
    state.counters["triangles"] = result.triangles;
    if (!yardstick) return;
    state.counters["floor_ms"] = *yardstick * MILLISECONDS;
    state.counters["x_floor"] = cost.wall / *yardstick;
}

std::optional<double> MeasureYardstick() {
    const auto result = MeasureInIsolation(DrawFloor);
    return result ? std::optional(result->Mean().wall) : std::nullopt;
}

void Run(benchmark::State& state, const Row& row) {
    while (state.KeepRunning()) {
        // The machine's speed drifts within a run, so a case is judged against the yardstick timed just before it
        // and just after it rather than once at the start.
        const bool isJudged = row.scale == Scale::AgainstYardstick;
        const std::optional<double> before = isJudged ? MeasureYardstick() : std::nullopt;
        // A case that plays is paced by the yardstick before it, the only one known by then.
        std::optional<Measurement> result;
        if (!row.play)
            result = MeasureInIsolation(row.measure);
        else if (before)
            result = MeasureInIsolation([&] { return row.play(PLAYED_FRAME_FLOORS * *before); });
        const std::optional<double> after = isJudged && result ? MeasureYardstick() : std::nullopt;
        if (!result || (isJudged && !(before && after))) {
            hasFailed = true;
            state.SkipWithError("the game could not be played that far without an error");
            continue;
        }
        Report(state, row, *result, isJudged ? std::optional((*before + *after) / 2) : std::nullopt);
    }
}

}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    for (const Row& row : ROWS)
        benchmark::RegisterBenchmark(row.name, Run, row)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
