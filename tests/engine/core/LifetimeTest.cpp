/*
 * Drops objects, removes listeners and stops routines at awkward moments, then compares what
 * happened with an exact list. Probe writes words to a shared trace from its handlers, routines
 * and destructor, so the trace shows both what ran and when the object was really freed. Dropping
 * the owner makes handles false at once, while the destructor runs later, so the tests call Step,
 * Wait or Kill before they expect "freed".
 */
#include "engine/core/Args.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Routine.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Object {
    explicit Probe(Trace& trace) : trace(trace) {}
    ~Probe() override { trace.push_back("freed"); }
    void Hear() { trace.push_back("heard"); }
    void Other(int) {}

    Routine Steps() {
        trace.push_back("first");
        co_await EndOfFrame{};
        trace.push_back("end of frame");
        co_await NextFrame{};
        trace.push_back("next frame");
        co_await Inner();
        trace.push_back("after inner");
    }

    Routine Inner() {
        co_await Seconds{0.2f};
        trace.push_back("inner");
    }

    // The first wait gives the test time to store the handle that is stopped here. Stopping a
    // routine from inside does not cut it short: it runs on to its next wait, so "stopped" is
    // written and "too far" is not.
    Routine StopsItself() {
        co_await NextFrame{};
        handle.Stop();
        trace.push_back("stopped");
        co_await NextFrame{};
        trace.push_back("too far");
    }

    // With nested true, the throw happens one call deeper and a frame later, and passes out
    // through the co_await of the outer routine, which therefore never reaches its last line.
    Routine Fails(bool nested) {
        co_await NextFrame{};
        if (!nested) throw std::runtime_error("broken");
        co_await Fails(false);
        trace.push_back("too far");
    }

    Trace& trace;
    RoutineHandle handle;
};

// A base of its own, listed before EngineTest, so that the trace is built before the engine and
// destroyed after it. A Probe freed as late as the engine's teardown can still write to it.
struct Traced {
    Trace trace;
};
class Lifetime : public Traced, public EngineTest {
protected:
    Owned<Probe> probe = Make<Probe>(trace);
};

TEST_F(Lifetime, AnObjectDroppedInItsOwnHandlerLastsToTheEndOfTheFrame) {
    const Handle<Probe> handle = probe;
    Event<> event;
    // The raw pointer is captured because probe.Get() no longer gives the object after the Reset.
    // Both entries come from the first call: the round under way still reaches the second
    // listener, and the second call finds the object of both gone.
    event.Add({probe.Get(), [this, self = probe.Get()] {
                   probe.Reset();
                   self->Hear();
               }});
    event.Add({probe.Get(), &Probe::Hear});

    event();
    event();
    EXPECT_THAT(trace, ElementsAre("heard", "heard"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(), std::logic_error);
    Step();
    EXPECT_EQ(trace.back(), "freed");
}

// The places of anchors are used again: a handle must stay false however many objects come after its own, and the
// handles of those must each follow their own object.
TEST_F(Lifetime, AHandleOutlivesItsObjectWhileLaterObjectsTakeFreedAnchors) {
    const Handle<Probe> kept = probe;
    probe.Reset();
    Step();

    std::vector<Owned<Probe>> later;
    std::vector<Handle<Probe>> handles;
    for (int i = 0; i < 5000; ++i) {
        later.push_back(Make<Probe>(trace));
        handles.emplace_back(later.back());
        // Even numbers are dropped and odd ones kept, so live and dead handles alternate, which
        // shows up any handle that follows a neighbour's object.
        if (i % 2 == 0) later.back().Reset();
    }
    Step();
    EXPECT_FALSE(kept);
    for (int i = 0; i < 5000; ++i) EXPECT_EQ(bool(handles[i]), i % 2 == 1) << i;
    handles.clear();
    for (int i = 0; i < 100; ++i) later.push_back(Make<Probe>(trace));
    EXPECT_FALSE(kept);
    EXPECT_TRUE(later[1]);
    EXPECT_EQ(Handle<Probe>{later[1]}.Get(), later[1].Get());
}

TEST_F(Lifetime, DelegatesAreEqualByObjectAndMethod) {
    using Handler = Delegate<void(int)>;
    const Owned<Probe> second = Make<Probe>(trace);
    const Handler hear{probe.Get(), &Probe::Hear};
    // Closures cannot be compared by what they do, so one equals its own copies and not another
    // written the same way for the same object.
    const Handler closure{probe.Get(), [] {}};

    EXPECT_TRUE(hear == Handler(probe.Get(), &Probe::Hear));
    EXPECT_FALSE(hear == Handler(probe.Get(), &Probe::Other));
    EXPECT_FALSE(hear == Handler(second.Get(), &Probe::Hear));
    EXPECT_TRUE(closure == Handler{closure});
    EXPECT_FALSE(closure == Handler(probe.Get(), [] {}));
}

TEST_F(Lifetime, ARoutineResumesAtEachKindOfWait) {
    StartRoutine(probe->Steps());
    EXPECT_THAT(trace, ElementsAre("first"));
    Step();
    EXPECT_EQ(trace.back(), "end of frame");
    // The first of these steps passes NextFrame and enters Inner; the other eleven are not enough
    // for its 0.2 seconds. The thirty paused steps add nothing, so a single step after them
    // completes the wait, and the caller goes on within that same step.
    Step(12);
    EXPECT_EQ(trace.back(), "next frame");

    Time::SetPaused(true);
    Step(30);
    Time::SetPaused(false);
    EXPECT_EQ(trace.back(), "next frame");
    Step();
    EXPECT_THAT(trace, ElementsAre("first", "end of frame", "next frame", "inner", "after inner"));
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(Lifetime, ARoutineEndsWithItsHostOrItsObjectOrItsOwnStop) {
    RoutineGroup host;
    host.Start(probe->Inner());
    host.StopAll();
    probe->handle = StartRoutine(probe->StopsItself());
    Wait(1);

    StartRoutine(probe->Inner());
    Delay(0.1f, {probe.Get(), &Probe::Hear});
    // The routine and the delayed call are both still waiting here. Each would write to the trace
    // within the second that follows, so its absence shows that they ended with the object.
    probe.Reset();
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("stopped", "freed"));
}

TEST_F(Lifetime, AFailureEndsOnlyItsOwnRoutine) {
    StartRoutine(probe->Fails(true));
    StartRoutine(probe->Inner());
    Wait(1);
    EXPECT_THAT(runtime->TakeErrors(), ElementsAre("broken"));
    EXPECT_THAT(trace, ElementsAre("inner"));
}

TEST_F(Lifetime, AFailureEndsOnlyItsOwnListener) {
    Event<int> event;
    event.Add({probe.Get(), [](int) { throw std::runtime_error("deaf"); }});
    event.Add({probe.Get(), &Probe::Hear});
    event.Add({probe.Get(), [this](int value) { trace.push_back(std::to_string(value)); }});

    event(7);
    EXPECT_THAT(trace, ElementsAre("heard", "7"));
    EXPECT_THAT(runtime->TakeErrors(), ElementsAre("deaf"));
}

TEST_F(Lifetime, ARemovedListenerLeavesTheOthersInTheirOrder) {
    using Listener = Event<int>::Listener;
    Event<int> event;
    // Each call makes a new closure, so a listener can be removed later just through a kept copy,
    // as with middle. Removing a fresh one matches nothing and changes nothing.
    const auto says = [this](std::string word) {
        return Listener{probe.Get(), [this, word](int) { trace.push_back(word); }};
    };
    const Listener hear{probe.Get(), &Probe::Hear};
    const Listener middle = says("middle");
    event.Add(says("first"));
    event.Add(hear);
    event.Add(middle);
    event.Add(hear);
    event.Add(says("last"));

    // The latest of two equal ones goes, and one from the middle.
    event.Remove(hear);
    event.Remove(middle);
    event.Remove(says("never added"));
    event(1);
    EXPECT_THAT(trace, ElementsAre("first", "heard", "last"));
    EXPECT_EQ(event.Count(), 3);

    // Many come and go, and those whose object is gone are not counted; the first ones still hear first.
    Owned<Probe> brief = Make<Probe>(trace);
    for (int i = 0; i < 100; ++i) {
        const Listener passing = says(std::to_string(i));
        event.Add(passing);
        event.Add({brief.Get(), &Probe::Hear});
        if (i != 50) event.Remove(passing);
    }
    // Three from before, a hundred bound to brief, and number 50, the one passing listener not
    // removed. Dropping brief takes its hundred away at once, without a step, and leaves 4.
    EXPECT_EQ(event.Count(), 104);
    trace.clear();
    brief.Reset();
    event(2);
    EXPECT_THAT(trace, ElementsAre("first", "heard", "last", "50"));
    EXPECT_EQ(event.Count(), 4);
    EXPECT_TRUE(event.Any());
}

TEST_F(Lifetime, ANewRuntimeCarriesNothingOver) {
    Shared<Owned<Probe>>() = std::move(probe);
    StartRoutine(Shared<Owned<Probe>>()->Steps());
    const auto firstDraw = runtime->GameRandom().NextBits();
    // Makes the frame count differ from zero and leaves the routine waiting, so that the checks
    // after Kill have something to find cleared.
    Step();

    Kill();
    EXPECT_EQ(trace.back(), "freed");
    EXPECT_FALSE(Shared<Owned<Probe>>());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(RunningRoutineCount(), 0);
    EXPECT_EQ(runtime->GameRandom().NextBits(), firstDraw);
}

TEST_F(Lifetime, ArgumentsConvertNumbersAndRefuseOtherKinds) {
    enum class Kind { One = 1 };
    const Args args{Kind::One, 2.5f, "text", true, probe.Get(), nullptr, BigInteger{7}};

    EXPECT_EQ(args.Get<float>(0), 1);
    EXPECT_EQ(args.Get<Kind>(0), Kind::One);
    EXPECT_EQ(args.Get<BigInteger>(0), 1);
    EXPECT_EQ(args.Get<int>(1), 2);
    EXPECT_EQ(args.Get<std::string>(2), "text");
    EXPECT_EQ(args.Get<Handle<Probe>>(4), probe);
    EXPECT_EQ(args.Get<BigInteger>(6), 7);
    // There are seven arguments, so -1 and 7 are out of range. The others hold a text, a bool, an
    // object and a null, none of which counts as a number.
    for (const int index : {-1, 2, 3, 4, 5, 7}) EXPECT_FALSE(args.Find<int>(index)) << index;

    EXPECT_TRUE(Args{}.IsNull());
    EXPECT_FALSE(Args::Empty().IsNull());
    probe.Reset();
    // Arguments do not keep an object alive: once its owner lets go, the lookup finds nothing.
    EXPECT_FALSE(args.Find<Handle<Probe>>(4));
}

}  // namespace
}  // namespace ringside
