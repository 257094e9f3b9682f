#include "engine/tween/Tweens.h"
#include "fight/FightTest.h"
#include "fight/purse/GoldEmission.h"
#include "framework/time/TimeManager.h"
#include "services/ads/AdsMgr.h"

namespace ringside {
namespace {

using namespace LogicEvent;

/// Follows each bout from its creation to its end.
struct Ledger : Object, Listener {
    Ledger() {
        Listen(Logic_CreateNormalMatchAgent, [this](const Args& arg) {
            EXPECT_FALSE(isOpen) << "bout " << bouts << " neither ended nor was interrupted";
            isOpen = true;
            isWon = arg.Get<BigInteger>(6) > 0;
            hasReferee = static_cast<bool>(arg.Get<Handle<Object>>(8));
            purses = 0;
            ++bouts;
        });
        Listen(Logic_PlayMoneyDrop, [this] { EXPECT_EQ(++purses, 1) << "bout " << bouts; });
        Listen(Logic_BoxerGoToBioLab, [this] {
            if (!std::exchange(isOpen, false)) return;
            EXPECT_EQ(purses, isWon ? 1 : 0) << "bout " << bouts;
            (hasReferee ? refereed : unrefereed) += purses;
        });
        for (const auto interruption : {Logic_ClearMatchAgent, Logic_ReplaceBoxer})
            Listen(interruption, [this] { interrupted += std::exchange(isOpen, false); });
        Listen(Logic_PlayMoneyDropSing, [this] { ++tapCoins; });
    }

    bool isOpen = false, isWon = false, hasReferee = false;
    int purses = 0, bouts = 0, refereed = 0, unrefereed = 0, interrupted = 0, tapCoins = 0;
};

using Counts = std::map<std::string, int>;

/// By name, so that a failure says what piles up.
void CountNodes(const Node& node, Counts& counts) {
    ++counts["nodes named " + node.Name()];
    for (const auto& child : node.Children()) CountNodes(*child, counts);
}

/// The lab is staffed and stocked, so that only the game itself brings one boxer after another.
class BoutSoak : public FightTest {
protected:
    void KeepLabWorking() {
        GameManager& economy = GameManager::Instance();
        if (economy.GetCurBioLabItemData()->gainEmployee == GameManager::kNoEmployee)
            Play("give employee " + std::to_string(GameManager::kBioLabOwnerBase + economy.GetCurMatchId()));
        if (economy.GetCurSaveE() < 1'000'000) economy.AddSaveE(100'000'000);
    }

    void Disturb() {
        const int roll = dice.Next(0, 200);
        if (roll < 60) {
            game.TapAt(RingOnScreen());
        } else if (roll < 68) {
            game.Away(dice.Range(0.2f, 12));
        } else if (roll < 71) {
            AdsMgr::Instance().PlayRewardAds(SlotIdDefine::RewardAdsID21682, [](bool) {});
            game.Wait(3.5);
            game.TryTap("Advertisement/closeBtn#btn");
        } else if (roll < 73) {
            const int world = dice.Next(0, 2) == 0 ? 1 : dice.Next(2, 6);
            if (world != GameManager::Instance().GetCurMatchId()) GoToWorld(world);
            // The offline earnings would shield the ring from taps.
            game.TryTap("closeBtn#btn");
        } else if (roll == 73) {
            MsgDispatcher::SendMessage(Logic_ChangeBoxer, {GameManager::Instance().GetCurReplaceBoxer()});
        } else if (roll == 74 && dice.Next(0, 6) == 0) {
            MsgDispatcher::SendMessage(Logic_AddBuff, {-GameManager::Instance().GetCurMatchId()});
        } else if (roll == 75 && dice.Next(0, 6) == 0) {
            MsgDispatcher::SendMessage(Logic_InviteStarBoxer);
        }
    }

    void PlayBouts(const Ledger& ledger, int count) {
        constexpr double kPatience = 60;
        for (const int last = ledger.bouts + count; ledger.bouts < last;) {
            const int bout = ledger.bouts;
            for (const double since = game.PlayTime(); ledger.bouts == bout;) {
                ASSERT_LT(game.PlayTime() - since, kPatience) << "no boxer came after bout " << bout;
                KeepLabWorking();
                game.Step(dice.Next(1, 60));
                Disturb();
            }
        }
    }

    /// Counted at the same point each time: in the first world, as a bout begins.
    Counts Census(const Ledger& ledger) {
        for (const int world : {2, 1}) {
            if (world != GameManager::Instance().GetCurMatchId()) GoToWorld(world);
        }
        game.Wait(400);
        KeepLabWorking();
        EXPECT_TRUE(game.Until([&, bout = ledger.bouts] { return ledger.bouts > bout; }, 60));
        Counts counts{{"listeners", MsgDispatcher::ListenerCount()},
                      {"timers", static_cast<int>(TimeManager::Instance().TimerCount())},
                      {"tweens", Tweens::Count()},
                      {"routines", RunningRoutineCount()}};
        CountNodes(SceneRoot(), counts);
        return counts;
    }

    Random dice{11};
};

TEST_F(BoutSoak, EveryWonBoutPaysOnceTheNextBoxerComesAndNothingPilesUp) {
    const auto ledger = Make<Ledger>();
    // What is made once and kept is made first: more coins than play needs, and all the rings.
    for (int purse = 0; purse < 3; ++purse) FindComponent<GoldEmission>()->Emission(0);
    for (int world = 5; world >= 1; --world) GoToWorld(world);

    ASSERT_NO_FATAL_FAILURE(PlayBouts(*ledger, 100));
    Counts before = Census(*ledger);
    ASSERT_NO_FATAL_FAILURE(PlayBouts(*ledger, 500));

    // Offers and sounds come and go, but a leak of one in forty bouts is still more than this.
    constexpr int kSlack = 10;
    for (const auto& [what, count] : Census(*ledger)) EXPECT_LE(count, before[what] + kSlack) << what;
    EXPECT_GT(ledger->refereed, 100);
    EXPECT_GT(ledger->unrefereed, 100);
    EXPECT_GT(ledger->interrupted, 20);
    EXPECT_GT(ledger->tapCoins, 500);
}

}  // namespace
}  // namespace ringside
