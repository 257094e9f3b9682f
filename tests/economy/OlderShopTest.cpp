/*
 * Covers the older shop: ring girls, its items with their levels, the daily sign-in and the bag.
 * Items are written straight into the loaded save data, while the rest goes through messages.
 * Killing the game before reading back shows that a purchase or gift is saved when it happens.
 */
#include "economy/RoundTablesTest.h"

#include "data/save/UserDataPrefs.h"
#include "data/save/UserVariable.h"
#include "data/save/legacy/OlderShopRecords.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class OlderShopTest : public RoundTablesTest {
protected:
    /// An open item whose levels cost 1, 2, 4 and so on, and which makes 5 in `time`.
    static UserVariable& AddItem(int type, float time) {
        // Replaces whatever the save holds under this type, so a test can add the same item again
        // with another time.
        auto& item = (*UserDataPrefs::Maps().userDataDic)[type];
        item = std::make_shared<UserVariable>(UserVariable{.type = type,
                                                           .time = time,
                                                           .moneyRelevant = {{1.0, 5.0}},
                                                           .indexRelated = {{2.0, 1.0}},
                                                           .level = 1,
                                                           .isOpen = true});
        return *item;
    }

    static void RaiseGirl() { Send(Logic_UpRingGrilOne, {Economy().GetRingGrilItemData(1, 1)}); }
};

TEST_F(OlderShopTest, ARingGirlIsPaidForAndCountsTheSameAfterARestart) {
    RaiseGirl();
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMoney(), 600);

    for (int level = 2; level <= 4; ++level) RaiseGirl();
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    EXPECT_EQ(Economy().GetWholeRingGrilCoe(), 8);
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetWholeRingGrilCoe(), 8);
}

TEST_F(OlderShopTest, IncomeSkipsItemsWithoutAGirlOrATime) {
    AddItem(1, 0);
    // The first item has a girl but no time, which must not divide by zero. The second has a time
    // but no girl. Neither earns.
    AddItem(2, 1);
    RaiseGirl();
    EXPECT_EQ(Economy().GetGainMoneyEffient(), 0);

    AddItem(1, 4);
    RaiseGirl();
    // Her two factors are 3 and 2, and the floor's is 2.
    EXPECT_EQ(Economy().GetGainMoneyEffient(), 500 * 3 * 2 * 2 / 4);
}

TEST_F(OlderShopTest, CountsTheLevelsThatTheWalletCanPayEvenIfTheyAreFree) {
    const UserVariable& item = AddItem(1, 1);
    // Three levels cost 1 + 2 + 4, held as 700. A fourth would bring the sum to 1,500, more than
    // the wallet has, so the next check counts three.
    EXPECT_EQ(Economy().GetBatMoney(item, 3, 1), 700);
    EXPECT_EQ(Economy().GetMaxBatMoney(1, 0, item, 1, 1), 3);
    EXPECT_EQ(Economy().GetMaxBatMoney(5, 0, item, 1, 1), 0);
    EXPECT_EQ(Economy().GetMaxBatMoney(1, 0, item, 1, 0), 0);
}

TEST_F(OlderShopTest, SignInAndBagAreSavedAtOnce) {
    Send(Logic_SignIn, {1});
    Send(Logic_GainItem, {1, 3});
    // An item that the tables do not know must leave no entry in the bag.
    Send(Logic_GainItem, {999, 3});
    ReopenAfterKill();
    EXPECT_TRUE(Economy().GetSignItemById(1)->gain);
    EXPECT_FALSE(Economy().GetSignItemById(1)->extraGain);
    EXPECT_EQ(Economy().GetBackPackDic().at(1)->number, 3);
    EXPECT_FALSE(Economy().GetBackPackDic().contains(999));
}

}  // namespace
}  // namespace ringside
