/*
 * Checks the surroundings behind the tower: that they are exchanged with the world, and that the
 * middles of the rock are switched off where rooms cover them. Both tests start a game, skip the
 * tutorial, drive it with Play commands and read the nodes under "Scenery".
 */
#include "engine/scene/Node.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace ringside {
namespace {

using SceneryTest = GameTest;

TEST_F(SceneryTest, TheSurroundingsFollowTheWorld) {
    game.StartPlay();
    SkipTutorial();
    // This node stays while its child is exchanged, so the reference holds across the change of
    // world. A count of one afterwards shows that the old set is gone.
    const Node& scenery = *FindNode("Scenery");
    ASSERT_EQ(scenery.ChildCount(), 1);
    EXPECT_TRUE(scenery.Children().front()->Name().starts_with("World1"));

    Play("give world 2");
    Play("wait 4");
    ASSERT_EQ(scenery.ChildCount(), 1);
    EXPECT_TRUE(scenery.Children().front()->Name().starts_with("World2"));
}

TEST_F(SceneryTest, TheRocksMiddleIsLeftOutOnlyWhereTheRoomsAboveTheLastHideIt) {
    game.StartPlay();
    SkipTutorial();
    const auto middlesShown = [] {
        std::string shown;
        // Looked up on each call, because a change of world replaces this child.
        const Node& world = *FindNode("Scenery")->Children().front();
        for (int stretch = 0; stretch < 10; ++stretch) {
            shown += world.Find(fmt::format("Set/Rock{}/Middle", stretch))->ActiveSelf() ? '+' : '-';
        }
        return shown;
    };
    Play("wait 1");
    EXPECT_EQ(middlesShown(), "++++++++++");
    // A stretch is 24.7 high and they start 23.9 apart; a storey is 6.43 high.
    Play("give rooms 5");
    Play("wait 1");
    EXPECT_EQ(middlesShown(), "-+++++++++") << "five rooms above the last reach 32.2 down, past the first stretch";
    Play("give rooms 24");
    Play("wait 1");
    // With 24 more, 29 storeys reach 186.5 down. The seventh stretch ends at 6 * 23.9 + 24.7 =
    // 168.1 and is covered; the eighth ends at 192.0 and still shows.
    EXPECT_EQ(middlesShown(), "-------+++");

    Play("give world 2");
    Play("wait 4");
    EXPECT_EQ(middlesShown(), "++++++++++");
}

}  // namespace
}  // namespace ringside
