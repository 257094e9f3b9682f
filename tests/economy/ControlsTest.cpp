/*
 * Plays a running club by sending the messages that its controls send, then reads the results back
 * from the managers. Most tests share a fixture that opens two rooms and hires one employee for
 * each of three posts. Expected prices and rewards are mostly read from the loaded tables, not
 * written down here. Tests that kill the game without quitting it also prove that the change was
 * saved at the moment it was made.
 */
#include "club/RoomManager.h"
#include "data/save/legacy/OlderShopRecords.h"
#include "economy/EconomyTest.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "framework/util/Money.h"

namespace ringside {
namespace {

using namespace LogicEvent;
using Controls = EconomyTest;

TEST_F(Controls, ABatchOfLevelsCostsItsPriceLessTheCutAndPaysEveryBandPassed) {
    const auto lab = Economy().GetCurBioLabItemData();
    const auto first = Economy().GetBioLabLvInterval(1);
    const auto second = Economy().GetBioLabLvInterval(first->maxLv + 1);
    int end = 0;
    // The price covers as many levels as the second band's last level number, counted from level
    // 1, so the lab ends one level above that band and has passed both.
    const BigInteger price = Economy().BatUpBioLab(1, second->maxLv, end);
    lab->reductCost = 0.25f;
    SetMoney(price);

    Send(Logic_UpBioLab, {lab, second->maxLv, Vector3{0}});
    EXPECT_EQ(Economy().GetCurBioLabItemData()->level, second->maxLv + 1);
    // The cut price is rounded down before it is taken, so the remainder has to be worked out in
    // the same order and not as a quarter of the price.
    EXPECT_EQ(Economy().GetCurMoney(), price - price * 75 / 100);
    game.Wait(4);
    EXPECT_EQ(Economy().GetStone(), first->reward + second->reward);
}

TEST_F(Controls, SigningATierResetsTheClubForGoodUnderItsMultiplier) {
    Play("give lab 30\ngive energy 500");
    const auto tier = Economy().GetCurReplaceBoxerDic().nth(1)->second;
    // The 7 on top of the price tells a wallet that paid exactly from one that was merely reset to
    // zero.
    SetMoney(Util::GetPowByString(tier->cost, true, true) + 7);
    Send(Logic_ChangeBoxer, {tier});
    game.Kill();
    game.StartPlay();

    EXPECT_EQ(Economy().GetCurMoney(), 7);
    EXPECT_EQ(Economy().GetStone(), tier->surperMoney);
    EXPECT_EQ(Economy().GetCurSaveE(), 0);
    EXPECT_EQ(Economy().GetCurBioLabItemData()->level, 1);
    EXPECT_EQ(RoomManager::Instance().CurrGroupRoomCount(), 0);
    EXPECT_EQ(Economy().GetBoxerMuById(1), static_cast<float>(tier->mu));
}

TEST_F(Controls, AWorldThatIsAskedForTwiceIsPaidOnce) {
    const auto world = Economy().GetMatchItemDataById(2);
    const BigInteger price = Util::GetPowByString(world->condition, true, true);
    SetMoney(price * 2);
    Send(Logic_UnLockMatch, {world});
    Send(Logic_UnLockMatch, {world});
    // Income may arrive during these four seconds, so the wallet is checked against a range.
    // Paying twice would leave it below one price.
    game.Wait(4);

    EXPECT_EQ(Economy().GetCurMatchId(), 2);
    EXPECT_GE(Economy().GetCurMoney(), price);
    EXPECT_LT(Economy().GetCurMoney(), price * 2);
    // The first world is not shown, so it counts no rooms, which must not divide by zero.
    EXPECT_GT(Economy().GetSecondMoney(1), 0);
}

TEST_F(Controls, SpeedingUpAllWorldsSkipsThoseWithoutStepsLeft) {
    // One advertisement for each step uses up all the steps of the current world, so speeding up
    // all worlds must add no seconds to it.
    for (std::size_t i = 0; i < Economy().GetWatchAdsData().size(); ++i) {
        Send(Logic_WatchAds, {Economy().GetCurWatchItemData()});
    }
    const int seconds = Economy().GetWatchCurTime();
    Send(Logic_WatchAllAds);
    EXPECT_EQ(Economy().GetWatchCurTime(), seconds);
    EXPECT_EQ(Economy().GetWatchAdsDic().at(2)->id, 2);
}

TEST_F(Controls, ABoxerLevelsUpBarByBarAndMakesWayForTheNext) {
    BoxerManager& boxers = BoxerManager::Instance();
    const auto first = boxers.currBoxer();
    // Unlocking the next boxer while the first can still gain levels must not replace him. The
    // same call after the loop does retire him.
    boxers.UnLockBoxer(102);
    while (!first->IsMaxLevel) {
        // Three bars' worth of experience fills just one bar. The surplus is dropped, and the
        // level rises only with the explicit call below.
        boxers.AddCurrBoxerExp(first->MaxExp * 3);
        ASSERT_EQ(first->CurExp, first->MaxExp);
        boxers.LevelUpCurrBoxer();
    }
    EXPECT_EQ(boxers.currBoxer(), first);
    EXPECT_EQ(first->NextLvMutiple(), first->currMutiple());

    boxers.UnLockBoxer(102);
    game.Kill();
    game.StartPlay();
    EXPECT_EQ(BoxerManager::Instance().GetBoxerById(101)->boxerState, EBoxerState::Retirement);
    EXPECT_EQ(Economy().WorldMu(1), BoxerManager::Instance().GetBoxerById(102)->baseMultiple);
}

TEST_F(Controls, TapBuffsLengthenOrNotAndGiveWayToTheWorldWideOne) {
    // Both references stay valid when more listeners are added, because the fixture keeps each
    // list behind its own shared pointer.
    const auto& starts = Hear(Logic_ActiveBuff);
    const auto& ends = Hear(Logic_UnActiveBuff);
    for (int tap = 0; tap < 2; ++tap) {
        Send(Logic_AddBuff, {BuffUtil::kElevator});
        Send(Logic_AddBuff, {BuffUtil::kRingBoxer});
        game.Wait(0.4);
    }
    // This is 2.2 s after the first taps and 1.8 s after the second. The ring boxer's buff has
    // ended, while the elevator's was lengthened by its second tap and still runs.
    game.Wait(1.4);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Get<int>(0), BuffUtil::kRingBoxer);

    Send(Logic_AddBuff, {-1});
    Send(Logic_AddBuff, {BuffUtil::kElevator});
    // The world buff ended the elevator's, which is the second end. The tap after it starts
    // nothing, so the starts remain one for each of the three buffs.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(starts.size(), 3u);
}

TEST_F(Controls, ADrawDealsEightCardsFromWhoeverIsUnlocked) {
    for (const auto& [id, employee] : SuperEmployeeManager::dicSuperEmployeeData()) {
        // With just the advanced quality unlocked, a card dealt to a locked employee would show up
        // below as a level under 1.
        const bool isAdvanced = employee->eEmployee() == EEmployeeQuality::advanced;
        employee->eSuperEState = isAdvanced ? ESuperEState::Active : ESuperEState::Lock;
    }
    const auto& draws = Hear(Logic_AddSuperEmployee);
    SuperEmployeeManager::Instance().GetSuperEmployee();

    int cards = 0;
    for (const auto& outcome : draws.at(0).Get<SuperEmployeeDraw>(0)) {
        cards += outcome->Exp;
        EXPECT_GE(SuperEmployeeManager::Instance().GetSuperEmployeeById(outcome->id)->level, 1);
    }
    EXPECT_EQ(cards, 8);
}

TEST(SuperEmployee, ExperienceClimbsTheLevelsAndTheRestIsSurplus) {
    SuperEmployeeData employee{.level = 2, .MaxExp = 3};
    employee.config =
        std::make_shared<std_SuperEmployee_data>(std_SuperEmployee_data{.MaxLv = 3, .costInterval = {1, 3, 5}});

    // Level 2 takes 3 of the 9 and level 3, the last, holds 5, which leaves 1 over. At the top
    // with a full bar, the next 2 come back whole.
    EXPECT_EQ(employee.SetExp(9).LastExp, 1);
    EXPECT_TRUE(employee.isMaxLv && employee.level == 3 && employee.Exp == 5);
    EXPECT_EQ(employee.SetExp(2).LastExp, 2);
}

TEST_F(Controls, AnOfferHidesAfterTwentySecondsAndComesBackSoonAfterARefusal) {
    const auto& shows = Hear(Logic_ShowSuperCashUI);
    game.Wait(17);
    Send(Logic_ClickSuperCashHead, {1.0f});
    Send(Logic_ResetCashTime);
    // Pulling the offer out at 17 s gives it 5 s more, so nothing is heard at 21.5 s and the first
    // message has come by 22.5 s.
    game.Wait(4.5);
    EXPECT_TRUE(shows.empty());
    game.Wait(1);
    ASSERT_EQ(shows.size(), 1u);

    // A second close must not set a second clock going.
    Send(Logic_CloseSuperCashUI);
    game.Wait(20);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_TRUE(shows.back().Get<bool>(0));
}

TEST_F(Controls, ARingGirlsLevelsAreWorthTheSameAfterARestart) {
    const auto girl = Economy().GetRingGrilDic(1).front().second;
    SetMoney(0);
    for (int i = 0; i < 3; ++i) Send(Logic_UpRingGrilOne, {girl});
    const float factor = Economy().GetWholeRingGrilCoe();
    EXPECT_GT(factor, 1);
    EXPECT_EQ(Economy().GetCurMoney(), 0);

    Restart();
    // The factor is compared exactly, so it has to be rebuilt from the save to the same float.
    EXPECT_EQ(Economy().GetWholeRingGrilCoe(), factor);
}

}  // namespace
}  // namespace ringside
