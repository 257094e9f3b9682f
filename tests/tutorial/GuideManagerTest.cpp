/*
 * Registers callbacks for a guide item in two runs of the game over the same saved data, and
 * checks from the order of the calls that only the first run plays it.
 */
#include "tutorial/legacy/GuideManager.h"

#include "support/GameTest.h"

namespace ringside {
namespace {

using GuideManagerTest = GameTest;

TEST_F(GuideManagerTest, ARegisteredTaskIsPlayedOnceAndSaved) {
    using Item = std::shared_ptr<GuideItemData>;
    // Lives outside the lambda, so both runs add to the same string.
    std::string calls;
    const auto play = [&] {
        game.StartPlay();
        GuideManager& model = *ModelManager::Instance().GetModel<GuideManager>();
        const auto finish = [&](Item item) {
            calls += "update ";
            // Marking the item as done is what lets the end callback follow.
            item->SetStatu(GuideStatu::Done);
        };
        model.Register(model.GetGuideStatu(1)->conditionType,
                       {Unowned([&] { calls += "start "; }), Unowned(finish), Unowned([&] { calls += "end "; })});
        game.Step(5);
        // Killing the game skips an orderly quit, so the finished state must be saved by now.
        game.Kill();
    };
    play();
    play();
    EXPECT_EQ(calls, "start update end ");
}

}  // namespace
}  // namespace ringside
