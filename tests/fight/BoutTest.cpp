/*
 * Plays whole bouts in the running game and checks who falls, when the purse is paid and what taps
 * earn. Tests send a boxer of a chosen power, advance time until a fighter or the referee reaches
 * a named pose, and count the messages recorded on the way. Logic_PlayMoneyDrop stands for a paid
 * purse and Logic_BoxerGoToBioLab for the call for the next boxer. PoseOf and HealthOf read the
 * state from the animator and the health bar, so the tests see what a player would see.
 */
#include "economy/buffs/BuffData.h"
#include "engine/canvas/Image.h"
#include "fight/FightTest.h"
#include "fight/characters/EnemyEntity.h"
#include "fight/characters/MyBoxerEntity.h"
#include "fight/characters/NPCMono.h"
#include "fight/characters/RefereeEntity.h"

namespace ringside {
namespace {

using namespace LogicEvent;
using BoutTest = FightTest;

// Enough to win; the power test below shows that 1 already is.
constexpr int kPower = 70000;
// World 1 has no referee; the tests that need one go to this world first.
constexpr int kRefereedWorld = 2;

// Reads the fill of the bar shown with the fighter, from 1 for full to 0 for empty. The fighter
// must exist, since the result of the search is used unchecked.
template <class Fighter>
float HealthOf() {
    return FindComponent<Fighter>()
        ->GetNode()
        .FindDescendant("Image#img")
        ->template GetComponent<Image>()
        ->FillAmount();
}

// The name of the animator state the character is in; tests wait for these names to find their
// place in a bout.
template <class Character>
std::string_view PoseOf() {
    return FindComponent<Character>()->GetNode().template GetComponent<Animator>()->StateName();
}

TEST_F(BoutTest, FightersTradePunchesUntilTheFinisherAndThePurseReachesTheWallet) {
    // Kept by reference, because the record goes on filling while the bout runs.
    const auto& purses = Record(Logic_PlayMoneyDrop);
    const auto& nextBoxers = Record(Logic_BoxerGoToBioLab);
    const BigInteger before = Money();
    StartBoutAndWaitForBell(kPower);

    ASSERT_TRUE(game.Until([] { return PoseOf<MyBoxerEntity>() == "Finisher"; }, 10));
    EXPECT_LT(HealthOf<EnemyEntity>(), 0.86f);
    // Both bars must sink roughly in step, so that the bars do not give away the winner before the
    // finisher.
    EXPECT_NEAR(HealthOf<EnemyEntity>(), HealthOf<MyBoxerEntity>(), 0.051f);
    EXPECT_TRUE(purses.empty());

    game.Wait(1.2);
    EXPECT_EQ(PoseOf<EnemyEntity>(), "Fall");
    EXPECT_EQ(HealthOf<EnemyEntity>(), 0);
    EXPECT_TRUE(Sight::Find("gainMoney#text"));
    FinishBout();
    game.Wait(6);
    EXPECT_EQ(purses.size(), 1u);
    EXPECT_EQ(nextBoxers.size(), 1u);
    // Integer division rounds the purse down to a multiple of 35; a purse of 100 would add 70 to
    // the wallet.
    EXPECT_EQ(Money() - before, PurseFor(kPower) / 35 * 35);
    EXPECT_FALSE(Sight::Find("gainMoney#text"));
}

TEST_F(BoutTest, PowerAloneDecidesWithOrWithoutAReferee) {
    const auto& purses = Record(Logic_PlayMoneyDrop);
    const auto& nextBoxers = Record(Logic_BoxerGoToBioLab);
    for (const int world : {1, kRefereedWorld}) {
        if (world != 1) GoToWorld(world);
        for (const int power : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "world " << world << ", power " << power);
            // The records span all four bouts, so each round compares against the counts it began
            // with.
            const auto paid = purses.size(), sent = nextBoxers.size();
            SendBoxer(power);
            EXPECT_TRUE(
                game.Until([&] { return (power ? PoseOf<EnemyEntity>() : PoseOf<MyBoxerEntity>()) == "Fall"; }, 12));
            FinishBout();
            // A lost bout pays nothing but still calls for the next boxer.
            EXPECT_EQ(purses.size() - paid, static_cast<std::size_t>(power));
            EXPECT_EQ(nextBoxers.size() - sent, 1u);
        }
    }
}

TEST_F(BoutTest, APunchOrderOnItsWayDoesNotCutTheFinisherShort) {
    StartBoutAndWaitForBell(kPower);
    const auto finishes = [&](PlayerEntity& fighter, std::string_view parameter) {
        const int id = fighter.GetInstanceID();
        // The ordinary order goes out just ahead of the finisher. If it took effect late, within
        // the three frames that follow, it would overwrite the heavy attack in the animator.
        MsgDispatcher::SendMessage(Channel(Logic_StartChooseBoxerFight, id), {true});
        MsgDispatcher::SendMessage(Channel(Logic_heavyAttack, id));
        game.Step(3);
        return fighter.GetNode().GetComponent<Animator>()->GetInteger(parameter) == BoxAnimState::heavyAttack;
    };
    EXPECT_TRUE(finishes(*FindComponent<EnemyEntity>(), "Enemy"));
    EXPECT_TRUE(finishes(*FindComponent<MyBoxerEntity>(), "myBoxer"));
}

TEST_F(BoutTest, AnEmptyRivalBarEndsTheBoutEarly) {
    const auto& purses = Record(Logic_PlayMoneyDrop);
    StartBoutAndWaitForBell(kPower);
    // Twenty hits of 0.05 take the full bar of 1 down to nothing.
    for (int hit = 0; hit < 20; ++hit) MsgDispatcher::SendMessage(Channel(Logic_RefreshMatchBoxerValue, 0), {0.05f});
    game.Wait(1.1);
    EXPECT_EQ(purses.size(), 1u);
    // Runs past the time at which the bout would have ended by itself, to show that the purse is
    // not paid a second time.
    game.Wait(8);
    EXPECT_EQ(purses.size(), 1u);
}

TEST_F(BoutTest, TheRefereeCountsAndReleasesThePurseWithTheRaisedHand) {
    const auto& purses = Record(Logic_PlayMoneyDrop);
    for (int world = kRefereedWorld; world <= 5; ++world) {
        GoToWorld(world);
        const auto paid = purses.size();
        SendBoxer(kPower);
        ASSERT_TRUE(game.Until([] { return PoseOf<RefereeEntity>() == "Count"; }, 12));
        // The rival is down, but the purse has to wait for the raised hand.
        EXPECT_EQ(purses.size(), paid);
        ASSERT_TRUE(game.Until([] { return PoseOf<RefereeEntity>() == "RaiseHand"; }, 2.8));
        EXPECT_EQ(purses.size(), paid + 1);
    }
}

TEST_F(BoutTest, APauseDuringTheCountLosesNeitherThePurseNorTheNextBout) {
    GoToWorld(kRefereedWorld);
    const auto& purses = Record(Logic_PlayMoneyDrop);
    // One bout for each stage of the referee's work, interrupted for 10 seconds as soon as that
    // stage begins. The next round also depends on the previous bout having ended properly.
    for (const std::string_view pose : {"RunToFallen", "Count", "WalkToWinner", "RaiseHand"}) {
        SCOPED_TRACE(pose);
        const auto paid = purses.size();
        SendBoxer(kPower);
        ASSERT_TRUE(game.Until([&] { return PoseOf<RefereeEntity>() == pose; }, 15));
        game.Away(10);
        FinishBout();
        EXPECT_EQ(purses.size(), paid + 1);
    }
}

TEST_F(BoutTest, AWorldThatHasOnlyOneOfTheOfficialsStillPays) {
    const auto& purses = Record(Logic_PlayMoneyDrop);
    const auto world = GameManager::Instance().GetCurMatchItemData();
    for (const int referee : {0, 1}) {
        // Changes the current world's own data, so it has to happen before the boxer is sent.
        world->needReferee = referee;
        world->needRingGirl = 1 - referee;
        SendBoxer(kPower);
        FinishBout();
        // One purse per round: the total is 1 after the bout with just the ring girl and 2 after
        // the one with just the referee.
        EXPECT_EQ(std::ssize(purses), referee + 1);
    }
}

TEST_F(BoutTest, AClipEventDoesNotStartARefereeWhoIsWalkingIn) {
    GoToWorld(kRefereedWorld);
    SendBoxer(kPower);
    game.Step(5);
    // Delivers the clip event by hand while the referee is still on his way in; he must keep
    // walking.
    static_cast<ClipEventReceiver*>(FindComponent<RefereeEntity>())->OnClipEvent("AnimEvent", 0);
    game.Step(5);
    EXPECT_EQ(PoseOf<RefereeEntity>(), "Walk");
}

TEST_F(BoutTest, TheRefereeCanStopABoutDuringHisCount) {
    GoToWorld(kRefereedWorld);
    const auto& purses = Record(Logic_PlayMoneyDrop);
    const auto& nextBoxers = Record(Logic_BoxerGoToBioLab);
    SendBoxer(kPower);
    ASSERT_TRUE(game.Until([] { return PoseOf<RefereeEntity>() == "RunToFallen"; }, 12));
    // Addressed to this one referee by his instance id, with the rival first and our boxer second.
    MsgDispatcher::SendMessage(Channel(Logic_RefereeStop, FindComponent<RefereeEntity>()->GetInstanceID()),
                               {FindComponent<EnemyEntity>(), FindComponent<MyBoxerEntity>()});
    // Stopping the bout must still settle it: one purse and one call for the next boxer, as after
    // a full count.
    EXPECT_TRUE(game.Until([] { return !IsBoutOn(); }, 2));
    EXPECT_EQ(purses.size(), 1u);
    EXPECT_EQ(nextBoxers.size(), 1u);
}

TEST_F(BoutTest, ALabChargeLeavesTheFightersBarsAlone) {
    SendBoxer(kPower);
    // This message concerns the lab's boxer, so neither bar in the ring may move.
    MsgDispatcher::SendMessage(Logic_RefreshBoxerHeadEnergy, {1, 10});
    EXPECT_EQ(HealthOf<EnemyEntity>(), 1);
    EXPECT_EQ(HealthOf<MyBoxerEntity>(), 1);
}

TEST_F(BoutTest, TapsDropCoinsAndCountAComboOnlyWhileTheBoutAllowsThem) {
    const Vector2 ring = RingOnScreen();
    const auto& coins = Record(Logic_PlayMoneyDropSing);
    const auto& buffs = Record(Logic_AddBuff);
    StartBoutAndWaitForBell(kPower);
    for (int tap = 0; tap < 3; ++tap) game.TapAt(ring);
    // A drag of 30 pixels is not a tap, so the count stays at three.
    game.Drag(ring, ring + Vector2{30, 0}, 0.1);
    ASSERT_EQ(coins.size(), 3u);
    // A tap is worth a hundredth of the purse.
    EXPECT_EQ(coins[0].Get<BigInteger>(0), PurseFor(kPower) / 100);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("Comboo/num#text")), "x3%");

    // The very same spot, once the finisher has begun.
    ASSERT_TRUE(game.Until([] { return PoseOf<MyBoxerEntity>() == "Finisher"; }, 10));
    game.TapAt(ring);
    EXPECT_EQ(coins.size(), 3u);
    // Each counted tap also sends one buff message, so this stays at three along with the coins.
    EXPECT_EQ(buffs.size(), 3u);
}

TEST_F(BoutTest, AComboEndsWhenTheTapsPauseAndNoneCountsJustBeforeTheKnockOut) {
    const auto& coins = Record(Logic_PlayMoneyDropSing);
    const auto& purses = Record(Logic_PlayMoneyDrop);
    // Set before the bout starts, to leave room for a pause between taps ahead of the knock-out.
    GameManager::Instance().GetCurBioLabItemData()->KOTime = 6;
    StartBoutAndWaitForBell(kPower);
    for (int tap = 0; tap < 2; ++tap) game.TapAt(RingOnScreen());
    // Long enough for the combo to lapse: the next tap counts as the first again, not as the
    // third.
    game.Wait(3.2);
    game.TapAt(RingOnScreen());
    EXPECT_EQ(Sight::TextOf(*Sight::Find("Comboo/num#text")), "x1%");

    double lastCounted = 0;
    // Taps each time Until asks, and notes the time whenever a coin results. When the purse
    // arrives, the last counted tap must lie about 1.2 seconds back.
    const auto tapUntilKnockOut = [&] {
        const std::size_t before = coins.size();
        MsgDispatcher::SendMessage(Logic_ClickBoxerMatch);
        if (coins.size() > before) lastCounted = game.PlayTime();
        return !purses.empty();
    };
    ASSERT_TRUE(game.Until(tapUntilKnockOut, 10));
    EXPECT_NEAR(game.PlayTime() - lastCounted, 1.2, 0.05);
}

TEST_F(BoutTest, AWindowShieldsTheFighterFromTaps) {
    const Vector2 ring = RingOnScreen();
    const auto& buffs = Record(Logic_AddBuff);
    StartBoutAndWaitForBell(kPower);
    MsgDispatcher::SendMessage(Logic_OpenLodindMarkUI, {true});
    // Gives the window a frame to appear before the tap lands.
    game.Step();
    game.TapAt(ring);
    EXPECT_TRUE(buffs.empty());
}

TEST_F(BoutTest, OnlyThisWorldsBuffSwitchesAutomaticTapsOnAndOff) {
    const auto& coins = Record(Logic_PlayMoneyDropSing);
    // Sends the message first and then counts the coins of the next 0.7 seconds. The owner is the
    // negative number of a world: -1 is the current one, -2 another.
    const auto tapsAfter = [&](std::string_view message, int owner) {
        MsgDispatcher::SendMessage(message, {owner, BuffUtil::CreateBuff(owner, EBuff::GlobalAddSpeed)});
        const auto before = coins.size();
        game.Wait(0.7);
        return coins.size() - before;
    };
    StartBoutAndWaitForBell(kPower);
    // The four calls build on each other: the other world's buff changes nothing, whether it comes
    // or goes, while this world's own starts the taps and stops them.
    EXPECT_EQ(tapsAfter(Logic_ActiveBuff, -2), 0u);
    EXPECT_EQ(tapsAfter(Logic_ActiveBuff, -1), 2u);
    EXPECT_EQ(tapsAfter(Logic_UnActiveBuff, -2), 2u);
    EXPECT_EQ(tapsAfter(Logic_UnActiveBuff, -1), 0u);
}

TEST_F(BoutTest, SpectatorsCheerOnlyWhileABoutIsOn) {
    const auto cheers = [] { return PoseOf<NPCMono>() == "Cheer"; };
    EXPECT_FALSE(game.Until(cheers, 5));
    SendBoxer(kPower);
    EXPECT_TRUE(game.Until(cheers, 5));
    FinishBout();
    // Lets a cheer that is already under way run out before the silence is checked.
    game.Wait(2);
    EXPECT_FALSE(game.Until(cheers, 5));
}

TEST_F(BoutTest, TheFingerShowsInTheSecondTutorialFightUntilTheFinisher) {
    // No boxer is sent here; this message has to bring about the fight by itself.
    MsgDispatcher::SendMessage(Logic_GuideFight02);
    // The finger must not show at once, but only after a moment of the fight.
    EXPECT_FALSE(FindNode("dianjiao1_1"));
    game.Wait(2);
    EXPECT_TRUE(FindNode("dianjiao1_1"));
    ASSERT_TRUE(game.Until([] { return PoseOf<MyBoxerEntity>() == "Finisher"; }, 10));
    EXPECT_FALSE(FindNode("dianjiao1_1"));
}

}  // namespace
}  // namespace ringside
