/*
 * Plays the tutorial from an empty folder with a bot and checks that no guide leaves the player
 * stuck. Each test moves the shared game on in stages: PlayUntil() lets the player act until a
 * guide or a game state is reached, and the test then asserts on what was shown or opened. Between
 * stages the tests change how the player behaves, kill and restart the game, tap at random or
 * overwrite the saved guide data.
 */
#include "bot/Player.h"
#include "bot/RandomPlay.h"
#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"
#include "economy/GameManager.h"
#include "support/GameTest.h"
#include "tutorial/GuideSystem.h"

#include <set>

namespace ringside {
namespace {

/// The real guide table, played by real taps from an empty folder.
class WholeTutorialSoak : public GameTest {
protected:
    static constexpr int kSecondRoomGuide = 23;
    static constexpr int kLastGuide = 56;
    // In seconds of play time, so 14400. It ends a run that is stuck, which would otherwise never
    // return.
    static constexpr double kLongestPlay = 4 * 60 * 60;

    static bool IsOver(int id) { return GuideSystem::Instance().GetGuideState(id) == EGuideState::Over; }

    // Also returns when the time limit has passed, so a return does not prove that the goal was
    // reached. Check the state afterwards, as ExpectEverythingShown() does.
    void PlayUntil(const std::function<bool()>& isReached) {
        player.PlayUntil([&] { return isReached() || game.PlayTime() > kLongestPlay; });
    }

    /// Kills the game once for each guide that is seen open.
    void KillAtNewGuides() {
        int newGuides = 0;
        // insert() reports true just the first time an id is seen, so a guide that opens again
        // after the restart causes no second kill. Two guides first seen together share one kill.
        for (const int id : Bot::OpenGuides()) newGuides += seen.insert(id).second;
        if (newGuides == 0) return;
        game.Kill();
        game.StartPlay();
    }

    static void ExpectEverythingShown() {
        for (const auto& [id, guide] : GuideSystem::Instance().GuideDatas()) EXPECT_TRUE(IsOver(id)) << "guide " << id;
        for (int module = 0; module <= ModuleOpenConst::SuperEmployee; ++module) {
            if (module == ModuleOpenConst::OpenLoopGuid) continue;
            EXPECT_TRUE(GameManager::Instance().IsModuleOpen(module)) << "module " << module;
        }
    }

    Bot::Player player{game};
    std::set<int> seen;
};

TEST_F(WholeTutorialSoak, TheArrowsLeadThroughEveryFeature) {
    PlayUntil([] { return IsOver(kLastGuide); });
    ExpectEverythingShown();
}

TEST_F(WholeTutorialSoak, NoGuideLocksThePlayerOutWhenTheGameIsKilled) {
    PlayUntil([this] {
        // Runs inside the condition, so the open guides are looked at each time the player asks
        // whether to stop.
        KillAtNewGuides();
        return IsOver(kLastGuide);
    });
    ExpectEverythingShown();
}

TEST_F(WholeTutorialSoak, APlayerWhoBuysByTensAheadOfTheArrowsMissesNothing) {
    player.shopper.prefersTens = true;
    player.followsArrows = false;
    PlayUntil(Bot::IsStaffed);
    // The second room waits for the one arrow that cannot be passed by, at the skill.
    player.followsArrows = true;
    PlayUntil([] { return IsOver(kSecondRoomGuide); });
    player.followsArrows = false;
    PlayUntil([] { return GameManager::Instance().MaxMatchID() > 1; });
    player.followsArrows = true;
    PlayUntil([] { return IsOver(kLastGuide) && Bot::OpenGuides().empty(); });
    ExpectEverythingShown();
}

TEST_F(WholeTutorialSoak, WildTappingDoesNotLockTheOpening) {
    game.StartPlay();
    // Each round moves the seed on, so the random taps differ from those of the round before.
    for (; !IsOver(kSecondRoomGuide); ++game.seed) {
        ASSERT_LT(game.PlayTime(), 30 * 60) << testing::PrintToString(Bot::OpenGuides());
        Bot::PlayAtRandom(game, 10);
        const double turnEnd = game.PlayTime() + 5;
        // After the wild taps the normal player gets five seconds of play time to recover before
        // the next round.
        PlayUntil([&] { return game.PlayTime() > turnEnd; });
    }
}

TEST_F(WholeTutorialSoak, AStaffedClubThatLosesItsGuideFileGetsThroughAgain) {
    PlayUntil([] { return IsOver(kSecondRoomGuide); });
    // Overwrites the saved progress with default data while the rest of the save keeps the staffed
    // club.
    UserDataPrefs::SaveSingleData(SysGuideLocalData{}, ConstPath::GuideSystem);
    game.Step();
    game.Kill();
    game.StartPlay();
    // Proves that the progress is really gone. Otherwise the next PlayUntil() could return at once
    // and the test would show nothing.
    ASSERT_FALSE(IsOver(GuideId::kWelcome));
    PlayUntil([] { return IsOver(kSecondRoomGuide); });
    EXPECT_TRUE(IsOver(kSecondRoomGuide)) << testing::PrintToString(Bot::OpenGuides());
}

}  // namespace
}  // namespace ringside
