/*
 * Checks rooms and their workers in the running game: income, the path of energy from a tap to the
 * tank, buying levels, hiring, buffs, and how the figures and arrows are laid out. Most tests
 * build a room, send the messages the interface would send, let game time pass and then read the
 * room's record or the scene. Logic_BuildLv raises levels without paying, which is the quick way
 * to a room with all four workers.
 */
#include "ClubTest.h"
#include "club/rooms/RoomView.h"
#include "club/workers/WorkerHelper.h"
#include "energy/taps/ModleEvent.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"
#include "framework/fsm/FsmManager.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Util.h"
#include "support/FakeAudio.h"

namespace ringside {
namespace {

using namespace LogicEvent;
using RoomTest = ClubTest;
using State = EEnergyProductionState;

// A room raised by this much has a worker at each of its stations, 1 to 4.
constexpr int kFourWorkersLevel = 100;

TEST(RoomIncome, IsOneCyclesEnergyForEachWorkerAndCycle) {
    RoomData room;
    room.OnceProductionEnergy = 1000;
    room.EnergyProductionNum = 2;
    // A cycle is 1000 / 500 = 2 seconds of work and 1 of rest. Each worker gives 1000 / 3, cut to
    // 333, and two give 666.
    EXPECT_EQ(room.CalculationRoomProductionEnergy(500, 1), 666);
    // Work takes 1.33 seconds here, so each worker gives 1000 / 2.33, cut to 428, and two give
    // 856. Cutting only the total would give 857.
    EXPECT_EQ(room.CalculationRoomProductionEnergy(750, 1), 856);
    // Work too long to count leaves only the rest.
    room.OnceProductionEnergy = 3'000'000;
    // Counted in full, 3,000,000 seconds of work would bring each worker's share down to 0. With
    // the 1 second of rest alone, it is 3,000,000 for each of two.
    EXPECT_EQ(room.CalculationRoomProductionEnergy(1, 1), 6'000'000);
}

TEST_F(RoomTest, ATapSendsSpheresFlyingAndFillsTheTankOnce) {
    Build(1);
    game.Wait(5);
    EXPECT_EQ(Worker().productionState, State::Ready);

    Play(R"(tap "ClickCollider")");
    EXPECT_EQ(Worker().productionState, State::Work);
    // The tap's buff quarters the work.
    ASSERT_TRUE(game.Until([] { return Worker().productionState == State::Idel; }, Record().workTime / 4 + 0.1));
    // The spheres are still in the air at this point, and the tank must stay empty until they
    // land.
    game.Wait(0.8);
    EXPECT_EQ(Sight::FindAll("EnergySphere1").size(), 3u);
    EXPECT_EQ(Record().storageData.EnergySumNum, 0);

    game.Wait(10);
    const BigInteger cycle = Record().OnceProductionEnergy;
    // Three spheres flew, but together they bring one cycle's energy, not three.
    EXPECT_EQ(Record().storageData.EnergySumNum, cycle);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("EnergySumNum")), ViewExtension::ToTextStr(cycle));
    EXPECT_TRUE(Sight::FindAll("EnergySphere1").empty());

    // The tank holds one cycle. The first request takes all but 1, the second gets the 1 that is
    // left, and the third is still answered, with 0. The answers come within the call, as nothing
    // steps the game before they are compared.
    std::vector<BigInteger> taken;
    for (int i = 0; i < 3; ++i) {
        RoomAt(0).TransportEnergy(cycle - 1, Unowned([&taken](const BigInteger& amount) { taken.push_back(amount); }));
    }
    EXPECT_EQ(taken, (std::vector<BigInteger>{cycle - 1, 1, 0}));
}

TEST_F(RoomTest, ALevelIsBoughtOnlyWithItsPriceAndUpToTheCap) {
    Build(1);
    GameManager& wallet = GameManager::Instance();
    const BigInteger price = Record().NextLevelCostGlods;
    // One short of the price must buy nothing, and the exact price below must buy one level and
    // leave 0.
    wallet.SetMoney(price - 1);
    Send(Logic_ClickOnceLv, {101});
    EXPECT_EQ(Record().RoomLv, 1);

    wallet.SetMoney(price);
    Send(Logic_ClickOnceLv, {101});
    EXPECT_EQ(Record().RoomLv, 2);
    EXPECT_EQ(wallet.GetCurMoney(), 0);

    // Asks for more than the cap allows. The fortune that follows rules out the price as a reason
    // for refusal, so only the cap can stop the purchase, and a refused one must not cost
    // anything.
    Send(Logic_BuildLv, {101, RoomDataManager::MaxLv + 1});
    const BigInteger fortune = BigInteger::Pow(10, 90);
    wallet.SetMoney(fortune);
    Send(Logic_ClickOnceLv, {101});
    EXPECT_EQ(Record().RoomLv, RoomDataManager::MaxLv);
    EXPECT_EQ(wallet.GetCurMoney(), fortune);
}

TEST_F(RoomTest, ABatchOfLevelsPaysEveryStageAddsWorkersAndOpensHiring) {
    // Hiring must be closed before the room is built, so that the button starts hidden and its
    // appearance can be put down to the levels.
    GameManager::Instance().GetModuleStatu(ModuleOpenConst::Employee2Guid)->isopen = false;
    Build(1);
    Play(R"(expect hidden "btnAddEmploye")");
    const auto rewards = Watch(Logic_PlayRoomItemLvStageEffect);
    // The id is copied now, because the record points to another stage after the batch.
    const int firstStage = Record().RoomIntervalData->id;

    Send(Logic_BuildLv, {101, kFourWorkersLevel});
    const auto stage = Record().RoomIntervalData;
    ASSERT_EQ(rewards->size(), 1u);
    // One message stands for the whole batch and carries the last stage's reward once for each
    // stage passed: going from stage 1 to 4 would pay it three times.
    EXPECT_EQ(rewards->front().Get<int>(0), stage->reward * (stage->id - firstStage));
    EXPECT_EQ(RoomAt(0).Workers().size(), 4u);
    EXPECT_EQ(Record().EnergyProductionNum, 4);
    Play(R"(expect tappable "btnAddEmploye")");
}

TEST_F(RoomTest, ATappedFigureJumpsEveryTimeButCallsOutOnlyEveryFewSeconds) {
    const auto output = std::make_shared<FakeAudioOutput>();
    // The fake output takes the place of the real one before any sound is played, and keeps a list
    // that the test can count.
    Runtime::Current().Provide<AudioOutput>(output);
    Node& figure = Node::Create("Figure");
    auto& receiver = figure.AddComponent<ModleEvent>();
    figure.AddComponent<WorkerHelper>();
    game.Step();
    const std::string& call = Shared<GameFramework::AudioSetup>().Find(AudioDefine::workerClick)->ResPath;
    const auto calls = [&] { return std::ranges::count(output->played, call, &FakeAudioOutput::Played::path); };

    // Each round also waits 0.2 seconds at its end, so the taps fall at 0, 1.2 and 3.0 seconds.
    // The second is too soon for another call, the third is not.
    for (const auto& [waitBefore, callsAfter] : {std::pair{0.0, 1}, {1.0, 1}, {1.6, 2}}) {
        game.Wait(waitBefore);
        receiver.OnClick();
        // The jump shows within the click itself, before any step, and is over 0.2 seconds later.
        EXPECT_EQ(figure.LocalScale(), Vector3{1.3f});
        EXPECT_EQ(calls(), callsAfter) << waitBefore;
        game.Wait(0.2);
        EXPECT_EQ(figure.LocalScale(), Vector3{1});
    }
}

// The energy that rises over a worker's head is drawn over the name sign on the back wall, so a wide figure must keep
// clear of the sign's words all the way up, at every station of every kind of room, and start above his bar, not on
// his head. Moved aside for the sign, it must
// still stay nearer its own worker's head than any other's, or it reads as his neighbour's.
TEST_F(RoomTest, TheEnergyOverEachWorkerRisesClearOfTheRoomsNameAndNearestHisHead) {
    constexpr int kKinds = 6;
    constexpr float kRise = 8;  // how high the figure floats from where it starts above the bar, in its panel
    Build(kKinds);
    for (int room = 0; room < kKinds; ++room) Send(Logic_BuildLv, {Record(room).SID, kFourWorkersLevel});
    game.Step();
    // What the words cover on the screen, rather than their box.
    const auto ink = [](const Node& label) {
        const Rect box = ScreenRect(label).value();
        // Converts the label's own units to the screen's. If a label 100 wide covers 200 on the
        // screen, words that prefer 60 cover 120, placed around the middle of the box and never
        // larger than it.
        const float scale = box.Size().x / label.GetComponent<RectTransform>()->Size().x;
        const Vector2 size = glm::min(label.GetComponent<Text>()->PreferredSize() * scale, box.Size());
        return Rect{box.Center() - size * 0.5f, box.Center() + size * 0.5f};
    };
    // Rectangles that only touch along an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };

    for (int room = 0; room < kKinds; ++room) {
        const RoomView& view = RoomAt(room).view();
        ASSERT_EQ(RoomAt(room).Workers().size(), 4u);
        // The bar that shows a worker's work hangs just over his head.
        const auto head = [&view](int station) {
            return ScreenRect(*view.GetNextEnergyProductionParent(station)->FindDescendant("Bar")).value().Center();
        };
        for (int station = 1; station <= 4; ++station) {
            Node& figure = *view.GetNextEnergyProductionParent(station)->FindDescendant("PEnergyTips");
            // The figure is shown and placed by hand, so that each height can be measured without
            // waiting for the animation to reach it.
            figure.SetActive(true);
            figure.GetComponent<Text>()->SetText("888.8K");
            for (const float height : {0.f, kRise / 2, kRise}) {
                figure.GetComponent<RectTransform>()->SetAnchoredPosition({0, height});
                for (const char* words : {"RoomNo", "RoomName"}) {
                    EXPECT_FALSE(overlap(ink(figure), ink(*view.GetNodeTransform(words))))
                        << Record(room).Name() << ", station " << station << ", " << height << " up, " << words;
                }
                // Stricter than the words alone: the whole sign that holds the name must stay
                // uncovered.
                EXPECT_FALSE(overlap(ink(figure), ScreenRect(*view.GetNodeTransform("RoomName")->Parent()).value()))
                    << Record(room).Name() << ", station " << station << ", " << height << " up, on the name sign";
                const Rect bar =
                    ScreenRect(*view.GetNextEnergyProductionParent(station)->FindDescendant("Bar")).value();
                EXPECT_FALSE(overlap(ink(figure), bar))
                    << Record(room).Name() << ", station " << station << ", " << height << " up, on the head";
                const Vector2 at = ink(figure).Center();
                // The distance is taken on the screen from the middle of the words to the middle
                // of each bar. The worker's own station passes without a comparison.
                for (int other = 1; other <= 4; ++other) {
                    EXPECT_TRUE(other == station || glm::distance(at, head(station)) < glm::distance(at, head(other)))
                        << Record(room).Name() << ", station " << station << ", " << height << " up, nearer station "
                        << other;
                }
            }
        }
    }
}

// An arrow that leans towards a worker's head hops along its lean, to the head and back, and does not slide past it;
// one that stands upright goes on hopping straight up.
TEST_F(RoomTest, TheArrowsHopAlongTheWayTheyPoint) {
    Build(1);
    const RoomView& view = RoomAt(0).view();
    // Neither of the room's own arrows serves as the upright case, so one is made from the
    // template.
    Node& plain = *Instantiate(ResPathDefine::WidgetPath::guideArrow, view.GetNodeTransform("UIRoot"));
    const std::pair<const char*, Node*> arrows[] = {
        {"the room's", view.GetNodeTransform("guideArrow")},
        {"the worker's", view.GetNextEnergyProductionParent(1)->FindDescendant("guideArrow")},
        {"an upright", &plain},
    };
    for (const auto& [whose, arrow] : arrows) arrow->SetActive(true);

    std::vector<Vector3> rest;
    std::vector<float> furthest(std::size(arrows));
    // The first sample is taken as the point of rest and the other seven are measured from it,
    // over 0.63 seconds in all.
    for (int sample = 0; sample < 8; ++sample) {
        for (std::size_t i = 0; i < std::size(arrows); ++i) {
            const auto& [whose, arrow] = arrows[i];
            const Node& pointer = *arrow->FindDescendant("Pointer");
            const Vector3 at = pointer.GetComponentInChildren<Image>()->GetNode().Position();
            if (sample == 0) {
                rest.push_back(at);
                continue;
            }
            const Vector3 hop = at - rest[i];
            // The way the arrow points is its own up direction, turned as the pointer is turned.
            const Vector3 along = glm::normalize(pointer.Rotation() * Vector3{0, 1, 0});
            furthest[i] = std::max(furthest[i], glm::length(hop));
            // The cross product with a unit vector is the part of the hop that goes sideways. It
            // may be 2% of the hop, so 0.2 for a hop of 10. The small constant lets a sample pass
            // in which the arrow is back at rest.
            EXPECT_LT(glm::length(glm::cross(along, hop)), 0.02f * glm::length(hop) + 1e-6f)
                << whose << " arrow, sample " << sample;
        }
        game.Wait(0.09);
    }
    // Without this, an arrow that never moves would pass every check above.
    for (std::size_t i = 0; i < std::size(arrows); ++i) EXPECT_GT(furthest[i], 0) << arrows[i].first << " arrow hops";
}

TEST_F(RoomTest, AWorkerWithoutAStationLeavesNothingBehind) {
    Build(1);
    // With station 3 gone, the levels that would bring four workers must stop at two, and the
    // count in the record must agree with that.
    DestroyImmediate(RoomAt(0).view().GetNextEnergyProductionParent(3));
    Send(Logic_BuildLv, {101, kFourWorkersLevel});
    game.Step();
    EXPECT_EQ(Record().EnergyProductionNum, 2);
    // The worker who found no place must leave neither a state machine nor a loose node at the
    // root of the scene.
    EXPECT_FALSE(GameFrameEntry::GetModule<FsmManager>().HasFsm<EnergyProduction>("FSM+10102"));
    for (const auto& node : SceneRoot().Children()) EXPECT_FALSE(node->Name().starts_with("EnergyProduction"));
}

TEST_F(RoomTest, AnEmployeeStartsTheWorkersInTurnAndKeepsThemGoing) {
    Build(1);
    Send(Logic_BuildLv, {101, kFourWorkersLevel});
    Hire(101, 501);
    const double start = game.PlayTime();
    int index = 0;
    // The seconds after hiring at which each worker in turn should begin. The loop waits for one
    // worker before it looks at the next, so they must start in this order.
    for (const double seconds : {0.0, 1.0, 1.5, 2.8}) {
        ASSERT_TRUE(game.Until([&] { return Worker(index).productionState == State::Work; }, 3));
        EXPECT_NEAR(game.PlayTime() - start, seconds, 0.06) << "worker " << index;
        ++index;
    }

    game.Wait(5);
    const BigInteger before = Record().storageData.EnergySumNum;
    game.Wait(40);
    // Divided by the room's income per second, the energy gained in 40 seconds should come to
    // about 40. This ties the income shown to what the workers really deliver.
    EXPECT_NEAR((Record().storageData.EnergySumNum - before).ToDouble() / Record().RoomProductionEnergy.ToDouble(), 40,
                2);

    // Sent twice on purpose: removing an employee who is already gone must change nothing.
    Send(Logic_RemoveEmployee, {101});
    Send(Logic_RemoveEmployee, {101});
    // Long enough for cycles already begun to end, after which no worker may start another by
    // himself.
    game.Wait(6);
    for (const auto& worker : RoomAt(0).Workers()) EXPECT_EQ(worker->productionState, State::Ready);
    Play(R"(expect tappable "btnAddEmploye")");
}

TEST_F(RoomTest, OnlyItsOwnWorldsBuffRescalesAWorker) {
    Build(1);
    Hire(101, 501);
    game.Wait(1);
    // No step runs between the messages below, so the time left changes only through the buffs.
    // With 8 seconds left it would go to 2, stay at 2 for the other world, and return to 8.
    const float left = Worker().Data.stateTimes;
    Send(Logic_ActiveBuff, {-1});
    EXPECT_FLOAT_EQ(Worker().Data.stateTimes, left / 4);
    Send(Logic_UnActiveBuff, {-2});
    EXPECT_FLOAT_EQ(Worker().Data.stateTimes, left / 4);
    Send(Logic_UnActiveBuff, {-1});
    EXPECT_FLOAT_EQ(Worker().Data.stateTimes, left);

    // A worker who joins under the buff has it too.
    Send(Logic_AddBuff, {-1});
    Send(Logic_BuildLv, {101, kFourWorkersLevel});
    EXPECT_FLOAT_EQ(Worker(3).Data.OnceProductionEnergyTime(), Record().workTime / 4);
}

TEST_F(RoomTest, ABuffDuringARestOfNoLengthDoesNotStallTheWorker) {
    Build(1);
    Hire(101, 501);
    // A rest of no length is the edge case for rescaling, since the share of it still left would
    // be 0 / 0. The buff must arrive during that rest, so the test waits for the state first.
    Worker().Data.TempIdleTime = 0;
    ASSERT_TRUE(game.Until([] { return Worker().productionState == State::Idel; }, 10));
    Send(Logic_ActiveBuff, {10100});
    // The short limit shows that the worker goes straight on to work.
    EXPECT_TRUE(game.Until([] { return Worker().productionState == State::Work; }, 0.1));
}

}  // namespace
}  // namespace ringside
