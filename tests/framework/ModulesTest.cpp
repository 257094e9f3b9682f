#include "framework/GameFrameworkException.h"
#include "framework/fsm/FsmManager.h"
#include "framework/fsm/Variable.h"
#include "framework/log/LogManager.h"
#include "framework/module/GameComponent.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace ringside::GameFramework {
namespace {

using testing::ElementsAre;

// Kept as a shared object because modules and states are created by type and have no link to the
// test that reads their notes.
struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Shared<Diary>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(Shared<Diary>().lines, {});
}

// Name and priority are template arguments, so each pair is a type of its own, and modules are
// looked up by type.
template <char kName, int kPriority>
struct Module : GameFrameModule {
    int Priority() const override { return kPriority; }
    void Start() override { Note({'+', kName}); }
    void Update(float, float) override { Note({kName}); }
    void Shutdown() override { Note({'-', kName}); }
};

using ModulesTest = EngineTest;

// Higher priority updates first, and equals keep the order in which they were added, which gives
// d, a, c, b. Shutdown runs the same list backwards. The modules fetched after the start, c and d,
// are updated without a Start, and asking for a again makes no second one.
TEST_F(ModulesTest, RunByPriorityAndShutDownInReverseAfterTheGameHasSaved) {
    GameComponent::IncludeModule<Module<'a', 20>>();
    GameComponent::IncludeModule<Module<'b', 0>>();
    // The hook must run while modules can still be reached, because a game that saves at this
    // point may need them.
    GameComponent::GetHooks().onShutdown = [] { Note(Utility::GetSystemModule<FsmManager>() ? "save" : "too late"); };
    GameComponent::Instance();
    GameFrameEntry::GetModule<Module<'c', 20>>();
    GameFrameEntry::GetModule<Module<'d', 70>>();
    GameFrameEntry::GetModule<Module<'a', 20>>();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // template.
    EXPECT_EQ((Utility::GetSystemModule<Module<'c', 20>>()), nullptr);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("+a", "+b", "d", "a", "c", "b"));

    runtime->Quit();
    EXPECT_THAT(TakeNotes(), ElementsAre("save", "-b", "-c", "-a", "-d"));
    EXPECT_EQ(Utility::GetSystemModule<FsmManager>(), nullptr);
}

TEST_F(ModulesTest, LogIsSilentUntilSwitchedOnAndNeverCreatesTheFramework) {
    // Logging must not bring the framework into being; asking for the LogManager below does.
    Util::Log("early");
    EXPECT_EQ(FindNode("GameComponent"), nullptr);

    LogManager& log = *Utility::GetSystemModule<LogManager>();
    log.RegisterLogCallBack([](const std::string& line, LogType) { Note(line); });
    // Not only unheard but uncounted: the first line after the switch has number 1.
    Util::Log("unheard");
    log.SetIsDebugLog(true);
    Util::LogWarning("a", 1, true, 0.1f);
    Util::LogForMat("{1} {0}", "b", 2);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("<color=yellow>1:a  |  1  |  True  |  0.1</color>", "<color=green>2:2 b</color>"));
}

TEST_F(ModulesTest, LogFileKeepsItsLastLines) {
    const std::string folder = dataFolder + "/LocalFile/Log/";
    std::filesystem::create_directories(folder);
    for (int line = 1; line <= 2003; ++line) std::ofstream(folder + "DebugLog.txt", std::ios::app) << line << '\n';
    GameComponent::Instance();
    int first = 0;
    std::ifstream(folder + "DebugLog.txt") >> first;
    EXPECT_EQ(first, 4);
}

struct Worker : Object {};

template <char kName>
struct State : FsmState<Worker> {
    void OnEnter(IFsm<Worker>&) override { Note({'+', kName}); }
    // Notes the update first, so whatever onUpdate sets off appears after it in the diary. An
    // onUpdate that was never set does nothing.
    void OnUpdate(IFsm<Worker>& fsm, float, float) override {
        Note({kName});
        onUpdate(fsm);
    }
    void OnLeave(IFsm<Worker>&, bool isShutdown) override { Note({isShutdown ? '!' : '-', kName}); }
    void OnDestroy(IFsm<Worker>&) override { Note({'~', kName}); }

    Delegate<void(IFsm<Worker>&)> onUpdate;
};

class FsmTest : public EngineTest {
protected:
    static FsmManager& Machines() { return *Utility::GetSystemModule<FsmManager>(); }
    // Each machine gets its own pair of states and is not started, so a test can still set up its
    // states.
    IFsm<Worker>& Create(std::string name) {
        return Machines().CreateFsm<Worker>(std::move(name), worker, Make<State<'a'>>(), Make<State<'b'>>());
    }

    Owned<Worker> worker = Make<Worker>();
};

// The first tick updates a, leaves it and enters b; b has its first update in the second tick. Its
// time is therefore a single step, counted from the change. Destroying the machine leaves only the
// current state but destroys both.
TEST_F(FsmTest, NewStateIsEnteredAtOnceAndUpdatedNextFrame) {
    IFsm<Worker>& fsm = Create("");
    fsm.GetState<State<'a'>>()->onUpdate = [](IFsm<Worker>& machine) { machine.ChangeState<State<'b'>>(); };
    fsm.Start<State<'a'>>();
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("+a", "a", "-a", "+b", "b"));
    EXPECT_EQ(fsm.CurrentStateTime(), Time::kStep);

    EXPECT_TRUE(Machines().DestroyFsm<Worker>());
    EXPECT_FALSE(Machines().DestroyFsm<Worker>());
    EXPECT_THAT(TakeNotes(), ElementsAre("!b", "~a", "~b"));
}

// One machine stays alive throughout, so the lookup by name is also tested after another was taken
// from beside it.
TEST_F(FsmTest, ANameIsFreeAgainOnceItsMachineIsDestroyed) {
    Create("first");
    IFsm<Worker>& second = Create("second");
    EXPECT_THROW(Create("second"), std::exception);
    EXPECT_EQ(Machines().GetFsm<Worker>("second"), &second);
    EXPECT_FALSE(Machines().HasFsm<Worker>("third"));

    EXPECT_TRUE(Machines().DestroyFsm<Worker>("second"));
    EXPECT_FALSE(Machines().HasFsm<Worker>("second"));
    IFsm<Worker>& again = Create("second");
    EXPECT_EQ(Machines().GetFsm<Worker>("second"), &again);
    EXPECT_TRUE(Machines().HasFsm<Worker>("first"));
    EXPECT_EQ(Machines().Count(), 2);
}

TEST_F(FsmTest, DestroyedAndOwnerlessMachinesAreSkipped) {
    Create("first").Start<State<'a'>>();
    Create("second").Start<State<'b'>>();
    Create("third").Start<State<'a'>>();
    // The first machine destroys the second before its turn in the same tick, and then itself in
    // the middle of its own update. The second must not be updated any more, and the third must
    // still get its turn.
    Machines().GetFsm<Worker>("first")->GetState<State<'a'>>()->onUpdate = [](IFsm<Worker>& own) {
        Machines().DestroyFsm<Worker>("second");
        Machines().DestroyFsm(own);
    };
    TakeNotes();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a", "!b", "~a", "~b", "!a", "~a", "~b", "a"));

    // Without its owner the third machine falls silent: no update, and no leave or destroy even at
    // shutdown.
    worker.Reset();
    Step();
    runtime->Quit();
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

TEST_F(FsmTest, EventsGoToTheCurrentStateAndDataIsKeptByName) {
    IFsm<Worker>& fsm = Create("");
    fsm.GetState<State<'b'>>()->SubscribeEvent(7, [](IFsm<Worker>& machine, const Boxed&, const Boxed& amount) {
        machine.GetData<Variable<int>>("sum")->Value() += *amount.As<int>();
    });
    fsm.SetData("sum", std::make_shared<Variable<int>>(1));
    fsm.Start<State<'a'>>();
    // Fired while a is current, and only b listens, so the 10 is lost rather than kept for later.
    // After the change 1 + 100 = 101.
    fsm.FireEvent({}, 7, 10);
    fsm.ChangeState<State<'b'>>();
    fsm.FireEvent({}, 7, 100);
    EXPECT_EQ(fsm.GetData<Variable<int>>("sum")->ToString(), "101");
    // A value asked for under the wrong type reads as missing.
    EXPECT_EQ(fsm.GetData<Variable<float>>("sum"), nullptr);
    EXPECT_FALSE(fsm.RemoveData("other"));
}

TEST_F(FsmTest, MisuseIsRefusedWithItsReason) {
    const auto fails = [](const char* reason) {
        return testing::ThrowsMessage<GameFrameworkException>(testing::HasSubstr(reason));
    };
    IFsm<Worker>& fsm = Create("FSM+1");
    EXPECT_THAT([&] { Create("FSM+1"); }, fails("Worker.FSM+1'."));
    EXPECT_THAT([&] { fsm.ChangeState<State<'b'>>(); }, fails("Current state is invalid."));
    EXPECT_THAT([&] { fsm.Start<State<'c'>>(); }, fails("can not start state"));
    fsm.Start<State<'a'>>();
    EXPECT_THAT([&] { fsm.Start<State<'a'>>(); }, fails("FSM is running"));
    // The creation fails as a whole, so the count below is still 1.
    EXPECT_THAT([&] { Machines().CreateFsm<Worker>("twins", worker, Make<State<'a'>>(), Make<State<'a'>>()); },
                fails("is already exist."));
    EXPECT_EQ(Machines().Count(), 1);
}

}  // namespace
}  // namespace ringside::GameFramework
