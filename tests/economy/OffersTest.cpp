/*
 * Measures when offers come and go and what claiming them pays. The three bubbles follow the same
 * cycle, so one parameterized test runs for each of them with its own messages and limits. The
 * star boxer passes from an open invitation to travelling, staying and being away, and his tests
 * time these states. Times are in game seconds counted by stepping frames, hence the tolerance in
 * the comparisons.
 */
#include "economy/RoundTablesTest.h"

#include "economy/buffs/BuffManager.h"

namespace ringside {
namespace {

using namespace LogicEvent;

/// Allows for the frame in which a delay ends.
auto Between(double least, double most) {
    return testing::AllOf(testing::Ge(least - 0.1), testing::Le(most + 0.1));
}

// The message names and the limits in seconds that differ between offers. The first two limits
// bound the wait after a claim, the third the wait after an absence.
struct Offer {
    int module;
    std::string_view show, close, head, refuse, claim;
    int shortest, longest, longestAfterAbsence;
};

// GoogleTest finds this by argument type and uses it to name the offer in failure reports.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.claim;
}

class OffersTest : public RoundTablesTest, public testing::WithParamInterface<Offer> {};

TEST_P(OffersTest, ComesStaysAndComesBackSoonAfterARefusalUntilItIsClaimed) {
    const Offer& offer = GetParam();
    const auto& shown = Heard(offer.show);
    // While its module is closed an offer must not appear, however long the wait. Opening the
    // module shows it at once.
    Wait(61);
    EXPECT_TRUE(shown.empty());
    OpenModule(offer.module);
    EXPECT_TRUE(shown.at(0).Get<bool>(0));

    // Pulled out with 3 s left, it stays for 5 s.
    Wait(17);
    Send(Logic_RightSponsorUI);
    Send(offer.head, {120.0f});
    EXPECT_THAT(SecondsUntil(offer.show), Between(5, 5));

    // The advertisement outlasted the bubble, so it is closed a second time.
    Send(offer.refuse);
    Send(offer.close);
    for (int ignored = 0; ignored < 3; ++ignored) {
        // Each round hears two messages: the bubble comes after 10 to 19 s and leaves again after
        // 20 s. Ignoring it leads to the same short wait as refusing it.
        EXPECT_THAT(SecondsUntil(offer.show), Between(10, 19));
        EXPECT_THAT(SecondsUntil(offer.show), Between(20, 20));
    }

    SecondsUntil(offer.show);
    Send(offer.claim, {1, Vector3{}});
    Send(offer.close);
    // A claim brings the long wait. The close sent after it must not shorten that to the wait
    // after a refusal.
    EXPECT_THAT(SecondsUntil(offer.show), Between(offer.shortest, offer.longest));

    Reopen(301);
    EXPECT_THAT(SecondsUntil(offer.show), Between(10, offer.longestAfterAbsence));
}

INSTANTIATE_TEST_SUITE_P(
    Each, OffersTest,
    testing::Values(Offer{ModuleOpenConst::GoldsRewardAds, Logic_ShowSponsorUI, Logic_CloseSponsorUI,
                          Logic_ClickSponsorHead, Logic_ResetMoneyTime, Logic_GainSponsor, 30, 59, 15},
                    Offer{ModuleOpenConst::StoneAds, Logic_ShowSuperCashUI, Logic_CloseSuperCashUI,
                          Logic_ClickSuperCashHead, Logic_ResetCashTime, Logic_GainSuperCash, 300, 599, 20},
                    Offer{ModuleOpenConst::AddSpeedAds, Logic_ShowSuperBuffUI, Logic_CloseSuperBuffUI,
                          Logic_ClickSuperBuffHead, Logic_ResetBuffTime, Logic_GainSuperBuff, 480, 599, 15}));

using RewardsTest = RoundTablesTest;

TEST_F(RewardsTest, TheSponsorPaysByProgressOrByIncomeAndOnlyOnce) {
    OpenModule(ModuleOpenConst::GoldsRewardAds);
    Send(Logic_GainSponsor, {2, Vector3{}});
    // The second claim follows at once and must pay nothing, so the sum below holds a single
    // payment, doubled by the 2 in the message.
    Send(Logic_GainSponsor, {2, Vector3{}});
    EXPECT_EQ(CoinsPaid(), 2 * 2000);

    Staff(1);
    Staff(2);
    // The amount on offer is renewed from time to time. The claim has to wait for the renewal that
    // takes the newly staffed worlds into account.
    SecondsUntil(Logic_RefreshSponsorGainMoney);
    Send(Logic_GainSponsor, {1, Vector3{}});
    EXPECT_EQ(CoinsPaid(), 2 * kIncome * 150 * 3 / 2);
}

TEST_F(RewardsTest, TheSuperBuffGoesToTheCurrentWorld) {
    Economy().SetCurMatchId(3);
    Send(Logic_GainSuperBuff);
    EXPECT_TRUE(BuffManager::Instance().GetCurrWorldBuff(3)->IsActive());
    EXPECT_EQ(BuffManager::Instance().GetCurrWorldBuff(1), nullptr);
}

class StarTest : public RoundTablesTest {
protected:
    static StarState State(int world = 1) { return Economy().GetStarBoxerItemDataById(world)->State; }

    // Skips the journey by sending the arrival by hand, so the stay of 120 s begins on return.
    static void Arrive() {
        OpenModule(ModuleOpenConst::watchAdsModule);
        Send(Logic_InviteStarBoxer);
        Send(Logic_StarComeOn);
    }

    // Adds up the waits between panel refreshes until the state changes, so the result is as fine
    // as the refreshes are frequent. No new wait begins after 300 s, which ends the loop if the
    // state does not change.
    double SecondsWhile(StarState state) {
        double seconds = 0;
        while (State() == state && seconds < 300) seconds += SecondsUntil(Logic_RefreshStarPanel);
        return seconds;
    }
};

TEST_F(StarTest, IsInvitedStaysTwoMinutesAndOffersToComeAgain) {
    OpenModule(ModuleOpenConst::watchAdsModule);
    Wait(30);
    EXPECT_EQ(State(), StarState::CanInvite);
    Send(Logic_InviteStarBoxer);
    // The journey has no time limit of its own here: he is still on the way after 30 s and counts
    // as present only once the arrival is sent.
    Wait(30);
    EXPECT_EQ(State(), StarState::GoTheWay);
    EXPECT_EQ(Economy().GetStarBoxer(), 0);

    Send(Logic_StarComeOn);
    EXPECT_EQ(Economy().GetStarBoxer(), 1);
    EXPECT_THAT(SecondsWhile(StarState::CountDown), Between(120, 120));
    EXPECT_EQ(Economy().GetStarBoxer(), 0);
    EXPECT_THAT(SecondsWhile(StarState::None), Between(180, 180));
    EXPECT_THAT(SecondsWhile(StarState::CanInvite), Between(20, 20));

    Reopen(121);
    EXPECT_THAT(SecondsWhile(StarState::None), Between(20, 25));
    Send(Logic_ResetInviteStarTime);
    Send(Logic_NoInviteStar);
    EXPECT_THAT(SecondsWhile(StarState::None), Between(10, 19));
}

TEST_F(StarTest, TheStayGoesOnOverARestartAndInAnotherWorldAndNeverGrows) {
    Staff(2);
    Arrive();
    Reopen(50);
    Reopen(-kHour);
    EXPECT_EQ(Economy().GetStarComeOn(), 70);
    EXPECT_EQ(Economy().GetStarBoxer(), 1);

    EnterWorld(2);
    EXPECT_EQ(Economy().GetStarBoxer(), 0);
    clock->Advance(-kHour);
    // Changing worlds took up to 3 of the 70 s. Setting the clock back an hour must not lengthen
    // the rest.
    EXPECT_THAT(SecondsWhile(StarState::CountDown), Between(67, 70));
}

TEST_F(StarTest, AnInvitationThatTimedOutDuringItsAdvertisementStillCounts) {
    OpenModule(ModuleOpenConst::watchAdsModule);
    // The refusal stands for the timeout and comes before the invitation on purpose. The
    // invitation must still be accepted and then survive 200 s away.
    Send(Logic_NoInviteStar);
    Send(Logic_InviteStarBoxer);
    Background(200);
    Step();
    EXPECT_EQ(State(), StarState::GoTheWay);
}

TEST_F(StarTest, NobodyIsInvitedWhileTheFeatureIsClosedAndASigningSendsHimAway) {
    // These messages would otherwise set the star's clock going, so each is sent while the module
    // is closed.
    for (const auto message : {Logic_RefreshWorldStarBoxer, Logic_UnLockRefreshStar, Logic_ReplaceBoxer}) Send(message);
    Background(200);
    Step();
    EXPECT_EQ(State(), StarState::None);

    Arrive();
    Send(Logic_ReplaceBoxer);
    EXPECT_EQ(Economy().GetStarBoxer(), 0);
    EXPECT_THAT(SecondsWhile(StarState::None), Between(180, 180));
}

}  // namespace
}  // namespace ringside
