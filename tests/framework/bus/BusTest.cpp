/*
 * Checks the message bus, its delayed queue, the frame callbacks and the single-instance objects.
 * Listeners mostly append letters to `trace`, so one string shows who was called and in which
 * order; Hearer counts calls where only the number matters. SendMessage runs its listeners before
 * it returns, whereas delayed messages and frame callbacks need a Step. Several tests change
 * subscriptions or throw in the middle of a pass, to pin down what the rest of that pass and the
 * next one do.
 */
#include "engine/scene/Scenes.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/logic/Singleton.h"
#include "framework/update/UpdateManager.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <utility>

namespace ringside {
namespace {

// Re-declares Listener's methods as public, so that the tests can subscribe on its behalf from
// outside.
struct Hearer : Object, Listener {
    using Listener::Listen;
    using Listener::StopListening;

    void Count() { ++calls; }
    int calls = 0;
};

struct Lonely : Singleton<Lonely> {};

class Bus : public EngineTest {
protected:
    Owned<Hearer> hearer = Make<Hearer>();
    std::string trace;
};

TEST_F(Bus, ChangesDuringASendCountFromTheNextOne) {
    hearer->Listen("go", [&](const Args& args) {
        trace += args.Get<std::string>(0);
        // Ends both subscriptions of the hearer, yet "b" is still heard in this send, and the one
        // added below only in the next. The second send has no arguments, which is fine because
        // this listener is gone by then.
        hearer->StopListening("go");
        hearer->Listen("go", [&] { trace += "c"; });
    });
    hearer->Listen("go", [&] { trace += "b"; });

    MsgDispatcher::SendMessage("go", {"a"});
    MsgDispatcher::SendMessage("go");
    EXPECT_EQ(trace, "abc");
}

// A listener that sends the same message again: the inner send has its own list, and the outer one goes on with the
// listeners it began with, the one added meanwhile left out.
TEST_F(Bus, AListenerMaySendTheMessageAgain) {
    int sends = 0;
    hearer->Listen("go", [&] {
        trace += "a";
        if (sends++ == 0) MsgDispatcher::SendMessage("go");
    });
    hearer->Listen("go", [&] {
        trace += "b";
        // True at the inner "b" and again at the outer one, since `sends` is 2 by then. Two
        // listeners are added, and this send reaches neither.
        if (sends == 2) hearer->Listen("go", [&] { trace += "c"; });
    });

    MsgDispatcher::SendMessage("go");
    EXPECT_EQ(trace, "aabb");
}

// The bus catches nothing: the sender meets the failure, and the listeners after the failing one do not hear that
// send. The next send calls them all again, also from inside a send.
TEST_F(Bus, AFailingListenerStopsItsSendAndReachesTheSender) {
    bool failing = true;
    hearer->Listen("go", [&] { trace += "a"; });
    hearer->Listen("go", [&] {
        trace += "b";
        // The flag is cleared before the throw, so the failure happens once each time it is set.
        if (std::exchange(failing, false)) throw std::runtime_error("broken");
    });
    hearer->Listen("go", [&] { trace += "c"; });
    hearer->Listen("outer", [&] {
        trace += "[";
        MsgDispatcher::SendMessage("go");
        trace += "]";
    });

    EXPECT_THROW(MsgDispatcher::SendMessage("go"), std::runtime_error);
    MsgDispatcher::SendMessage("outer");
    failing = true;
    EXPECT_THROW(MsgDispatcher::SendMessage("outer"), std::runtime_error);
    // The last part has no closing bracket: the exception passes through the outer listener as
    // well.
    EXPECT_EQ(trace, "ab[abc][ab");
}

TEST_F(Bus, SubscriptionsEndOneByOneOrWithTheirOwner) {
    const std::string channel = Channel(LogicEvent::Logic_ModuleOpen, 14);
    hearer->Listen(channel, &Hearer::Count);
    hearer->Listen(channel, &Hearer::Count);
    // The same method is subscribed twice, and one removal takes away just one of them, so a
    // single call remains.
    MsgDispatcher::RemoveEventListener(channel, {hearer.Get(), &Hearer::Count});
    MsgDispatcher::SendMessage("Logic_ModuleOpen14");
    EXPECT_EQ(hearer->calls, 1);

    hearer.Reset();
    EXPECT_FALSE(MsgDispatcher::HasEventListener(channel));
}

TEST_F(Bus, EndedSubscriptionsLeaveTheOthersWhereverTheListWasSwept) {
    // Hearers leave from the front of a long list, as a club's rooms do, while new ones come and sweep it; those
    // whose objects are dropped end their subscriptions only when they are freed, after the sweep.
    std::vector<Owned<Hearer>> hearers;
    const auto join = [&](int times) {
        hearers.emplace_back(Make<Hearer>());
        for (int i = 0; i < times; ++i) hearers.back()->Listen("go", &Hearer::Count);
    };
    for (int i = 0; i < 40; ++i) join(i % 3 == 0 ? 2 : 1);
    for (int i = 0; i < 40; i += 2) hearers[i].Reset();
    hearers[1]->StopListening("go");
    for (int i = 0; i < 12; ++i) join(1);
    // Subscribed to another message first, so that the next line can show that leaving "go"
    // touches nothing else.
    hearers[3]->Listen("stop", &Hearer::Count);
    hearers[3]->StopListening("go");
    // Frees the dropped hearers. Hearer 1 left before the sweep, 3 after it and 5 only now, so
    // that removal is tried at each stage.
    Step();
    hearers[5]->StopListening("go");

    MsgDispatcher::SendMessage("go");
    std::vector<int> calls, expected;
    for (int i = 0; i < static_cast<int>(hearers.size()); ++i) {
        calls.push_back(hearers[i] ? hearers[i]->calls : -1);
        if (i < 40 && i % 2 == 0) {
            expected.push_back(-1);
        } else if (i == 1 || i == 3 || i == 5) {
            expected.push_back(0);
        } else {
            expected.push_back(i < 40 && i % 3 == 0 ? 2 : 1);
        }
    }
    EXPECT_EQ(calls, expected);
    // The 20 odd hearers held 27 subscriptions to "go", seven of them having two. Hearers 1, 3 and
    // 5 gave up 1 + 2 + 1, which leaves 23; then come the 12 newcomers and the one to "stop".
    EXPECT_EQ(MsgDispatcher::ListenerCount(), 23 + 12 + 1);

    hearers.clear();
    Step();
    EXPECT_EQ(MsgDispatcher::ListenerCount(), 0);
    EXPECT_FALSE(MsgDispatcher::HasEventListener("go"));
}

TEST_F(Bus, QueuedMessagesGoOutInOrderOneFrameLater) {
    hearer->Listen("go", [&](const Args& args) {
        trace += args.Get<std::string>(0);
        // Queued while the queue is being sent, "c" has to wait for the following frame instead of
        // joining this pass.
        if (trace == "a") MsgDispatcher::SendMessageDelay("go", {"c"});
    });
    MsgDispatcher::SendMessageDelay("go", {"a"});
    MsgDispatcher::SendMessageDelay("go", {"b"});
    Step();
    EXPECT_EQ(trace, "ab");
    Step();
    EXPECT_EQ(trace, "abc");
}

TEST_F(Bus, AFailingQueuedMessageLetsTheOthersOfItsPassGoOut) {
    hearer->Listen("go", [&](const Args& args) {
        const auto name = args.Get<std::string>(0);
        trace += name;
        if (name == "b") throw std::runtime_error("broken");
    });
    for (const char* name : {"a", "b", "c", "b"}) MsgDispatcher::SendMessageDelay("go", {std::string{name}});
    Step();
    EXPECT_EQ(trace, "abcb");
    // The frame reports the failure once, and the queue is empty afterwards.
    EXPECT_EQ(runtime->TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(trace, "abcb");
}

TEST_F(Bus, FrameCallbacksRunForcedFirstAndLeaveAfterThePass) {
    const int id = UpdateManager::AddHandle({hearer.Get(), [&] { trace += "n"; }});
    // Added second but run first. The callback it removes still runs in the current pass, and the
    // removal in the second frame meets an id already gone and must do nothing.
    UpdateManager::AddForceHandle({hearer.Get(), [&] {
                                       trace += "f";
                                       UpdateManager::RemoveHandleById(id);
                                   }});
    Step(2);
    EXPECT_EQ(trace, "fnf");

    hearer.Reset();
    Step();
    EXPECT_EQ(UpdateManager::HandleCount(), 0);
}

TEST_F(Bus, AFailingFrameCallbackCanStillBeRemoved) {
    const int id = UpdateManager::AddHandle([] { throw std::runtime_error("broken"); });
    UpdateManager::AddHandle({hearer.Get(), &Hearer::Count});
    // Removed before any pass, the callback still runs once. Its failure ends the first pass
    // before Count is reached, so three steps give two calls.
    UpdateManager::RemoveHandleById(id);
    Step(3);
    EXPECT_EQ(runtime->TakeErrors().size(), 1u);
    EXPECT_EQ(hearer->calls, 2);
}

TEST_F(Bus, FrameCallbackIdsWrapToTheLowestFreeOne) {
    const auto add = [] { return UpdateManager::AddHandle([] {}); };
    EXPECT_EQ(add(), 1);
    // Puts the counter two below the largest int. The next id is 2147483646, after which the
    // search starts again from the bottom; 1 is still held, so 2 is given out.
    Shared<UpdateManager::Ids>().handleIndex = 2147483645;
    EXPECT_EQ(add(), 2147483646);
    EXPECT_EQ(add(), 2);
}

TEST_F(Bus, ASingleInstanceSurvivesScenesButIsNeverMadeTwice) {
    AddResource("Scenes/Empty.xml", "<scene/>");
    const Handle<Lonely> instance = Lonely::Instance();
    LoadScene("Empty");
    EXPECT_EQ(instance->GetNode().Name(), "(singleton) Lonely");

    DestroyImmediate(instance->GetNode());
    // Once its node is destroyed, asking for the instance gives null rather than a second object.
    EXPECT_EQ(Lonely::InstanceOrNull(), nullptr);
}

}  // namespace
}  // namespace ringside
