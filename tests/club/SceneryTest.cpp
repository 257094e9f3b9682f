#include "engine/scene/Node.h"
#include "support/GameTest.h"

namespace ringside {
namespace {

using SceneryTest = GameTest;

TEST_F(SceneryTest, TheSurroundingsFollowTheWorld) {
    game.StartPlay();
    SkipTutorial();
    const Node& scenery = *FindNode("Scenery");
    ASSERT_EQ(scenery.ChildCount(), 1);
    EXPECT_TRUE(scenery.Children().front()->Name().starts_with("World1"));

    Play("give world 2");
    Play("wait 4");
    ASSERT_EQ(scenery.ChildCount(), 1);
    EXPECT_TRUE(scenery.Children().front()->Name().starts_with("World2"));
}

}  // namespace
}  // namespace ringside
