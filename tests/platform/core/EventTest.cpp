/*
 * Checks that events and actions stay correct while handlers remove, add, replace or destroy
 * things in the middle of a call. Handlers append letters to a string, so one comparison shows
 * both which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

using namespace Platform;

namespace {

// Being Tracked lets events notice when a listener is gone. The string is held by reference and
// must outlive it.
struct Listener : Tracked {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Event, KeepsOrderAndRemovesOnlyTheNamedMethodOfTheNamedOwner) {
    std::string heard;
    Listener first(heard);
    Listener second(heard);
    Event<> event;
    event.Add(&first, &Listener::A);
    event.Add(&first, &Listener::B);
    event.Add(Ref(&second), &Listener::A);
    event.Add(&first, &Listener::A);
    // first.A was added twice and one entry goes, the later one: removing the earlier would give
    // "baa". The next call matches no entry and changes nothing.
    event.Remove(&first, &Listener::A);
    event.Remove(&second, &Listener::B);
    event();
    EXPECT_EQ(heard, "aba");
}

TEST(Event, MayBeChangedAndDestroyedWhileItIsRaised) {
    std::string heard;
    Listener listener(heard);
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        event->Remove(&listener, &Listener::A);
        event->Add([&] { heard += "late"; });
        // Destroys the event during its own raise. B must still run, while the removed A and the
        // newly added handler must not.
        event.reset();
    });
    event->Add(&listener, &Listener::A);
    event->Add(&listener, &Listener::B);
    (*event)();
    EXPECT_EQ(heard, "b");
}

TEST(Event, DropsAHandlerWithItsOwnerEvenInMidRaise) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard);
    const int before = HandlerList::Count();
    Event<> event;
    event.Add([&] { listener.reset(); });
    event.Add(listener.get(), &Listener::A);
    event();
    EXPECT_EQ(heard, "");

    // Adding clears out the entry of the dead listener, which leaves two handlers more than at the
    // start.
    event.Add([] {});
    EXPECT_EQ(HandlerList::Count(), before + 2);
}

TEST(Event, RaiseOnceKeepsWhatItsHandlersAdd) {
    int calls = 0;
    Event<int> event;
    event.Add([&](int) { event.Add([&](int amount) { calls += amount; }); });
    // The 1 runs the outer handler, which adds the inner one; the 10 runs that and uses it up; the
    // 100 finds nothing.
    for (const int amount : {1, 10, 100}) event.RaiseOnce(amount);
    EXPECT_EQ(calls, 10);
}

TEST(Action, KnowsItsTargetSurvivesReplacingItselfAndEndsWithItsOwner) {
    std::string heard;
    auto listener = std::make_unique<Listener>(heard);
    Action<> action;
    // The closure replaces itself and then still reads text, so it has to stay alive until it
    // returns. Forty characters exceed the usual small-string buffer and put the text on the heap.
    action = [&, text = std::string(40, 'x')] {
        action = {listener.get(), &Listener::A};
        heard = text.substr(39);
    };
    action();
    action();
    EXPECT_EQ(action.Target().As<Listener>(), listener.get());

    listener.reset();
    action();
    EXPECT_FALSE(action);
    EXPECT_EQ(heard, "xa");
}

}
