/*
 * Checks when coroutines run, what ends them and what is left behind. The fixture's small routines
 * append letters to a trace, so the order of steps can be read as a string, and they await one
 * another to form chains. Starting one runs it up to its first wait; RunFrames then resumes it.
 * RoutineTask::Count() shows whether ended routines were really released.
 */
#include <gtest/gtest.h>

#include "platform/core/RoutineTask.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Platform;
using namespace Testing;

namespace {

struct Routines : testing::Test {
    Routine Say(char letter, int frames) {
        // Written before any wait, so with 0 frames the routine ends without ever suspending.
        trace += letter;
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
    }

    Routine Nesting() {
        co_await Say('a', 0);
        co_await Say('b', 1);
        trace += 'c';
        co_await EndOfFrame{};
        trace += 'd';
    }

    Routine Interrupted(Action<> interruption) {
        co_await NextFrame{};
        // Long enough to be stored on the heap in the common standard libraries. If the
        // interruption freed the coroutine's frame while it still runs, the read after it would
        // touch released memory.
        const std::string local(40, 'a');
        interruption();
        trace += local[0];
    }

    Routine Outer(Action<> interruption) {
        co_await Interrupted(interruption);
        // The mark appears only if the chain outlives the interruption.
        co_await Say('!', 0);
    }

    // Takes a pointer because a coroutine copies its parameters into its frame, and handlers added
    // later must reach this same event.
    Routine Forever(Event<>* event) {
        while (true) {
            (*event)();
            co_await NextFrame{};
        }
    }

    std::string trace;
    Ref<Behaviour> host = Object::Create("Host").Add<Behaviour>();
    // A member, so that the stopping actions read the handle when they run and not when they are
    // made.
    RoutineHandle handle;
};

TEST_F(Routines, StartAtOnceAndReturnInTheFrameTheyEnd) {
    handle = host->StartCoroutine(Nesting());
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(handle);
    // In this one frame 'b' ends, its caller goes on to 'c' at once, and the end of the same frame
    // brings 'd'.
    RunFrames();
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, StartedDuringAFrameWaitForTheNext) {
    struct Starter : Behaviour {
        void OnStart() override { start(); }
        Action<> start;
    };
    // Can be set after Add because OnStart waits for the first frame. The routine begins inside
    // that frame and must not have its NextFrame fulfilled by it, or the trace would read "abcd".
    host->GetObject().Add<Starter>().start = [this] { host->StartCoroutine(Nesting()); };
    RunFrames();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Routines, StoppedFromInsideFinishTheirStepAndNoMore) {
    const Action<> ways[] = {
        [this] { host->StopCoroutine(handle); },
        [this] { host->StopAllCoroutines(); },
        [this] { host->RestartCoroutine(handle, Routine()); },
        [this] { host->GetObject().SetActive(false); },
    };
    // Deactivation has to stay the last way: it leaves the host inactive, and an inactive object
    // refuses new routines.
    for (const Action<>& stop : ways) {
        trace.clear();
        handle = host->StartCoroutine(Outer(stop));
        RunFrames(3);
        // The running step still writes its 'a', but the awaiting Outer never gets to its '!'.
        EXPECT_EQ(trace, "a");
        EXPECT_EQ(RoutineTask::Count(), 0);
    }
}

TEST_F(Routines, OutliveDisablingButAreRefusedOnAnInactiveObject) {
    const LogCapture log;
    handle = host->StartCoroutine(Say('a', 100));
    host->SetEnabled(false);
    EXPECT_TRUE(handle);
    host->GetObject().SetActive(false);
    EXPECT_FALSE(handle);
    // Refusal gives an empty handle and logs the one error; the routine's body never runs, so no
    // 'b' appears.
    EXPECT_FALSE(host->StartCoroutine(Say('b', 1)));
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(Routines, AFailureEndsOnlyItsOwnChain) {
    const LogCapture log;
    // Using an empty reference fails inside the interruption, before this chain writes anything.
    // The "a!" below comes wholly from the second chain.
    handle = host->StartCoroutine(Outer([] { Ref<Object>()->SetActive(true); }));
    host->StartCoroutine(Outer({}));
    RunFrames(2);
    EXPECT_EQ(trace, "a!");
    EXPECT_FALSE(handle);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(Routines, ASceneLoadEndsRoutinesAndHandlersButForThoseKept) {
    Event<> everyFrame;
    Ref<Behaviour> kept = Object::Create("Kept").Add<Behaviour>();
    kept->GetObject().KeepAcrossLoads();
    Scenes::Register("Next", [](Object&) {});
    // Both routines fire the event at once on starting, while it has no handlers yet, so this
    // leaves nothing in the trace.
    host->StartCoroutine(Forever(&everyFrame));
    kept->StartCoroutine(Forever(&everyFrame));
    everyFrame.Add(host, [this] {
        trace += 'h';
        Scenes::Load("Next");
    });
    everyFrame.Add(kept, [this] { trace += 'k'; });

    RunFrames(3);
    // In the first frame both routines fire and both handlers answer, "hkhk", since the load waits
    // until the frame is over. After it the host's routine and handler are gone, and two more
    // frames add one 'k' each.
    EXPECT_EQ(trace, "hkhkkk");
    EXPECT_FALSE(host);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(RoutineTask::Count(), 1);
}

}
