/*
 * Follows the player between worlds: unlocking one, leaving boosts behind in another, moving
 * rivals on the ladder, and fighting one bout after another. The world tests run on the economy
 * alone with small tables, while the bout test plays the whole game, because it needs a real bout
 * with an enemy. World changes take time, so the tests wait before they read the new world's
 * state.
 */
#include "economy/RoundTablesTest.h"

#include "economy/boxers/BoxerManager.h"
#include "economy/controls/MatchControl.h"
#include "fight/MatchAgent.h"
#include "support/GameTest.h"

#include <set>

namespace ringside {
namespace {

using namespace LogicEvent;
using WorldsTest = RoundTablesTest;

TEST_F(WorldsTest, AnUnlockedWorldIsSavedAtOnceAndCountsAsProgress) {
    // The world costs 20'000, so 30'000 must be left after the kill.
    Economy().SetMoney(50'000);
    Send(Logic_UnLockMatch, {Economy().GetMatchItemDataById(2)});
    EXPECT_EQ(Economy().GetGameProgress()->id, 1000);
    Wait(3);
    EXPECT_EQ(BoxerManager::Instance().currBoxer()->SID, 201);

    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMoney(), 30'000);
    EXPECT_EQ(Economy().GetCurMatchId(), 2);
    EXPECT_THAT(Economy().OpenWorlds(), testing::ElementsAre(1, 2));
    EXPECT_TRUE(Economy().IsModuleOpen(ModuleOpenConst::replaceBoxer));
    EXPECT_EQ(Economy().GetGameProgress()->id, 3200);
}

TEST_F(WorldsTest, AWorldsBoostsRunOnWhileThePlayerIsElsewhere) {
    Staff(2);
    Send(Logic_BuyBoost, {Economy().GetBoostItemById(2)});
    Economy().SetWatchAdsParamTime(80);
    EnterWorld(2);
    // Boosts belong to a world: the one bought in world 1 does not show in world 2.
    EXPECT_EQ(Economy().GetBoostItemDataById(2)->param, 0);

    Wait(99.5);
    const auto& panel = Heard(Logic_OpenOffLinePanel);
    Send(Logic_ChooseWorld, {BigInteger{777}, 1});
    Wait(3);
    EXPECT_EQ(panel.at(0).Get<int>(0), 100);
    EXPECT_EQ(panel.at(0).Get<BigInteger>(1), 777);
    // 600 seconds less the 100 away leave 500, while the speed-up's 80 are used up and stop at 0
    // instead of -20.
    EXPECT_EQ(Economy().GetBoostItemDataById(2)->param, 500);
    EXPECT_EQ(Economy().GetWatchCurTime(), 0);

    EnterWorld(2);
    // The clock now stands before the moment world 1 was left. A negative time away must not add
    // to its boosts.
    clock->Advance(-kHour);
    EnterWorld(1);
    EXPECT_EQ(Economy().GetBoostItemDataById(2)->param, 500);
    EXPECT_EQ(Economy().GetWatchCurTime(), 0);
}

TEST_F(WorldsTest, RivalsMoveInStepsWithinTheLadder) {
    struct Move {
        std::string_view message;
        int code, reached;
    };
    // The rows build on each other, each starting where the last one ended. The ladder runs from 1
    // to 60: going up with code 2 leads from 1 to 11, code -1 goes to the end in either direction,
    // and a step down from 1 stays there.
    for (const auto& [message, code, reached] : {Move{Logic_UpRival, 2, 11},
                                                 {Logic_UpRival, 3, 60},
                                                 {Logic_ReduceRival, 1, 59},
                                                 {Logic_ReduceRival, 4, 59},
                                                 {Logic_ReduceRival, -1, 1},
                                                 {Logic_ReduceRival, 2, 1},
                                                 {Logic_UpRival, -1, 60}}) {
        Send(message, {Economy().GetCurMatchMessageItemData(1), code});
        EXPECT_EQ(Economy().GetCurMatchMessageItemData(1)->id, reached);
    }
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMatchMessageItemData(1)->level, 60);
    EXPECT_EQ(Economy().GetCurMatchMessageItemData(2)->level, 1);

    Economy().SetCurMatchId(2);
    // The set drops duplicates, so more than one entry proves that the choice varies, and the
    // bounds keep it to ids of world 2.
    std::set<int> looks;
    for (int i = 0; i < 100; ++i) looks.insert(Economy().GetRivalBoxerListById()->id);
    EXPECT_THAT(looks, testing::AllOf(testing::SizeIs(testing::Gt(1)),
                                      testing::Each(testing::AllOf(testing::Gt(2000), testing::Lt(3000)))));
}

using BoutOwnerTest = GameTest;

TEST_F(BoutOwnerTest, ALateVictoryOfAnEarlierBoutDoesNotEndTheNext) {
    game.StartPlay();
    SkipTutorial();
    const auto startBout = [this] {
        MsgDispatcher::SendMessage(Logic_BoxerFormBioLabToMatch, {BigInteger{700}});
        // This can't be an ASSERT, which returns without a value, because the lambda has to return
        // the channel.
        EXPECT_TRUE(game.Until([] { return bool{MatchControl::Instance().Bout()}; }, 5));
        return Channel(Logic_MatchNormalVictory, MatchControl::Instance().Bout()->EnemyId());
    };
    // The channel carries the enemy's id and is kept here, since the bout can't be asked once it
    // is over.
    const std::string firstVictory = startBout();
    ASSERT_TRUE(game.Until([] { return !MatchControl::Instance().Bout(); }, 60));
    // With no bout running, the late message must do no harm either.
    MsgDispatcher::SendMessage(firstVictory);
    game.Wait(1);

    startBout();
    MsgDispatcher::SendMessage(firstVictory);
    EXPECT_TRUE(MatchControl::Instance().Bout());
}

}  // namespace
}  // namespace ringside
