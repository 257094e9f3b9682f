/*
 * Sends the elevator past the rooms' tanks and checks that the energy it takes arrives in the
 * stock. A trip starts by a tap, by a nudge without the tap's boost, or by an employee who keeps
 * it going. The tests set tanks, capacity and speed directly, then let the game run until the trip
 * is over. Capacity and speed are given in whole units, each of which counts as 100 in the tanks
 * and the stock.
 */
#include "energy/EnergyTest.h"
#include "engine/core/Random.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class ElevatorTest : public EnergyTest {
protected:
    void FinishTrip() {
        // A trip that never began would otherwise pass as finished.
        ASSERT_TRUE(Elevator().IsUnderWay());
        ASSERT_TRUE(game.Until([] { return !Elevator().IsUnderWay(); }, 60));
    }

    static ModleStreamerEffect& Look() { return *Elevator().GetNode().GetComponentInChildren<ModleStreamerEffect>(); }
    static float Gauge() { return Elevator().GetNode().Find("Collector1/Collector_03")->LocalScale().y; }
};

TEST_F(ElevatorTest, ATapEmptiesTankAfterTankUntilItIsFull) {
    Build(3);
    TuneElevator(100, 50);
    Tank(0) = 3000;
    Tank(1) = 9000;
    Tank(2) = 500;
    EXPECT_TRUE(Look().IsSweeping());

    Tap(Elevator().GetNode());
    EXPECT_FALSE(Look().IsSweeping());
    // Capacity 100 holds 10000: 3000 from the first tank and 7000 of the second's 9000. It is then
    // full at the second room, so the third tank keeps its 500.
    ASSERT_TRUE(game.Until([] { return Elevator().CurrentLoad() == 10000; }, 20));
    EXPECT_NEAR(Elevator().GetNode().Position().y, RoomAt(1).TransportEnergyPos().y, 0.5);
    EXPECT_FLOAT_EQ(Gauge(), 14.5f);
    FinishTrip();

    EXPECT_EQ((std::vector{Tank(0), Tank(1), Tank(2), Stock()}), (std::vector<BigInteger>{0, 2000, 500, 10000}));
    EXPECT_EQ(Elevator().GetNode().Position(), EnergyDevice::kHome);
    EXPECT_EQ(Gauge(), 0);
    EXPECT_TRUE(Look().IsSweeping());
}

TEST_F(ElevatorTest, AStepLargerThanTheCapacityLoadsOnlyWhatTheTankGave) {
    Build(2);
    // At 0.02 s a step, speed 1000 could take 2000 at once, twice the capacity of 1000. The load
    // must still grow only by the 100 and 200 that are there.
    TuneElevator(10, 1000);
    Tank(0) = 100;
    Tank(1) = 200;
    Nudge(Elevator().GetNode());
    FinishTrip();
    EXPECT_EQ(Stock(), 300);
}

TEST_F(ElevatorTest, TheShareOfEachRoomIsEmptyAgainWhenItsLoadingEnds) {
    Build(2);
    const auto shares = Watch(Logic_SingleSaveE);
    // With 500 the loading ends because the tank is empty, with 5000 because the elevator is full
    // at 1000.
    for (const int stock : {500, 5000}) {
        // Ten frames of loading: the second tank fills it up without an overshoot.
        TuneElevator(10, 50);
        Tank(0) = stock;
        Tank(1) = 0;
        // The zero that ended the last round must not count for this one.
        shares->clear();
        Nudge(Elevator().GetNode());
        ASSERT_TRUE(game.Until([&] { return !shares->empty() && shares->back().Get<float>(0) > 0.5f; }, 20));
        ASSERT_TRUE(game.Until([&] { return shares->back().Get<float>(0) == 0; }, 2)) << stock;
        EXPECT_EQ(Elevator().CurrentLoad(), std::min(stock, 1000)) << stock;
        FinishTrip();
    }
}

TEST_F(ElevatorTest, ALoadAboveAShrunkenCapacityArrivesWholeAtTheUsualSpeed) {
    Build(2);
    TuneElevator(100, 50);
    Tank(0) = 8000;
    Tank(1) = 700;
    const auto unloaded = Watch(Logic_EnergyToBioLab);
    Nudge(Elevator().GetNode());
    // On its way to the second room.
    ASSERT_TRUE(game.Until([] { return Elevator().CurrentLoad() == 8000; }, 20));
    game.Step(5);
    // The capacity drops to 1000 while 8000 are aboard. Nothing may be cut off, and nothing more
    // is taken from the second tank.
    TuneElevator(10, 50);
    FinishTrip();

    EXPECT_EQ(Tank(1), 700);
    EXPECT_EQ(Stock(), 8000);
    // A step counts as 0.02 s.
    EXPECT_EQ(unloaded->size(), 80u);
}

TEST_F(ElevatorTest, AnEmployeeKeepsItGoingUntilSheIsRemoved) {
    Play("give employee 1001");
    // Without a room there is nowhere to go, so the employee waits until one is built.
    EXPECT_FALSE(Elevator().IsUnderWay());
    TuneElevator(10, 50);
    Send(Logic_BuildRoom);
    Tank(0) = 100000;
    // A trip brings at most 1000, so 3000 take at least three, and nobody taps.
    ASSERT_TRUE(game.Until([] { return Stock() >= 3000; }, 30));

    Restart();
    EXPECT_TRUE(Elevator().IsUnderWay());
    Send(Logic_RemoveEmployee, {1001});
    // The trip under way is still completed; after it no new one begins.
    FinishTrip();
    game.Wait(1);
    EXPECT_FALSE(Elevator().IsUnderWay());
    EXPECT_EQ(Economy().GetCurPipeItemData()->gainEmployee, -1);
}

TEST_F(ElevatorTest, AnEmployeeWhoLeftAnEmptyTowerDoesNotJamIt) {
    Play("give employee 1001");
    // She comes and goes before there is any room. The start that she was waiting for must not
    // block the later tap.
    Send(Logic_RemoveEmployee, {1001});
    Build(1);
    Tank(0) = 100;
    Tap(Elevator().GetNode());
    FinishTrip();
    EXPECT_EQ(Stock(), 100);
}

TEST_F(ElevatorTest, SkillsAndBuffsMultiplyItsSpeeds) {
    Build(1);
    TuneElevator(100, 10);
    const float ride = Elevator().MoveSpeed();
    Tap(Elevator().GetNode());
    // A tap multiplies both speeds by 4 for about two seconds.
    EXPECT_EQ(Elevator().GainSpeed(), 4000);
    EXPECT_FLOAT_EQ(Elevator().MoveSpeed(), ride * 4);
    game.Wait(2.1);
    EXPECT_EQ(Elevator().GainSpeed(), 1000);

    Play("give employee 1001");
    // Skill values count in ten-thousandths: 15000 makes the ride 1.5 times as fast, and 25000
    // turns a gain of 1000 into 2500.
    Skill(1001, ESkillType::skill03, 15000, true);
    Skill(1001, ESkillType::skill02, 25000, true);
    EXPECT_FLOAT_EQ(Elevator().MoveSpeed(), ride * 1.5f);
    EXPECT_EQ(Elevator().GainSpeed(), 2500);
    Skill(1001, ESkillType::skill03, 15000, false);
    EXPECT_FLOAT_EQ(Elevator().MoveSpeed(), ride);
    EXPECT_EQ(Elevator().GainSpeed(), 1000);
}

TEST_F(ElevatorTest, OnlyItsOwnEndStopsTheWorldsBuff) {
    Build(1);
    TuneElevator(100, 10);
    TuneLab(100, 10);
    Tap(Elevator().GetNode());
    Send(Logic_AddBuff, {-1});
    // Three seconds outlast the tap's boost, whose end must not take the world's buff along.
    game.Wait(3);
    Send(Logic_UnActiveBuff, {-2});
    EXPECT_EQ(Elevator().GainSpeed(), 4000);
    EXPECT_EQ(Lab().ChargeSpeed(), 2000);
    EXPECT_TRUE(Look().IsOutlined());

    // The world's buff runs out while the game is away, and elevator and lab both fall back to
    // 1000.
    game.Away(400);
    game.Wait(0.1);
    EXPECT_EQ(Elevator().GainSpeed(), 1000);
    EXPECT_EQ(Lab().ChargeSpeed(), 1000);
    EXPECT_FALSE(Look().IsOutlined());
}

TEST_F(ElevatorTest, NoEnergyIsMadeOrLostWhateverChangesOnTheWay) {
    Build(3);
    Tank(0) = 12345;
    Tank(1) = 7;
    Tank(2) = 54321;
    // Watching starts before the employees do, so that no charge or unloading is missed in the
    // sum.
    const auto charges = Watch(Logic_BoxerFormBioLabToEntrance);
    const auto unloaded = Watch(Logic_EnergyToBioLab);
    Play("give employee 1001\ngive employee 2001");

    // The fixed seed gives the same changes in every run, so a failure can be repeated.
    Random random{9};
    // The middle tank isn't waited for; whatever is left in it enters the sum below.
    const auto isDelivered = [] { return Tank(2) == 0 && Tank(0) == 0 && Elevator().CurrentLoad() == 0; };
    for (int round = 0; round < 2000 && !isDelivered(); ++round) {
        // Capacity and speed change at any point of a trip, also below the load that is already
        // aboard.
        TuneElevator(random.Next(1, 90), random.Next(5, 400));
        TuneLab(random.Next(1, 90), random.Next(20, 200));
        if (round % 7 == 0) Send(Logic_AddBuff, {random.Next(0, 2)});
        if (round % 5 == 0) Skill(1001, ESkillType::skill02, 33000, round % 2 == 0);
        game.Step(random.Next(1, 30));
    }
    ASSERT_TRUE(isDelivered());

    BigInteger charged;
    for (const Args& charge : *charges) charged += charge.Get<BigInteger>(0);
    EXPECT_GT(charged, 0);
    // Energy is either still in the tank, in the stock, or spent on the lab's charges, and
    // together that must be the 66673 from the start.
    EXPECT_EQ(Tank(1) + Stock() + charged, 12345 + 7 + 54321);
    for (const Args& amount : *unloaded) EXPECT_GT(amount.Get<BigInteger>(0), 0);
}

TEST_F(ElevatorTest, AWindowOverItTakesThePress) {
    Build(1);
    const auto buffs = Watch(Logic_AddBuff);
    Send(Logic_OpenLodindMarkUI, {true});
    // The step lets the window appear before the taps.
    game.Step();
    Tap(Elevator().GetNode());
    Tap(*Lab().CurrentBoxer());
    EXPECT_FALSE(Elevator().IsUnderWay());
    EXPECT_TRUE(buffs->empty());
}

}  // namespace
}  // namespace ringside
