/*
 * Checks small scripts for effects and views: tweens, typed text, sprite animation, camera
 * fitting, button colours and the frame counter. The tests share only the engine set up by
 * EngineTest; each builds its own nodes, lets game time pass and reads the result from the
 * component or from what its callbacks recorded. Timed reads are placed between two expected
 * changes or given a tolerance, so that a frame more or less does not decide the outcome.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "framework/effects/TweenFactory.h"
#include "framework/effects/legacy/SpriteAnimation.h"
#include "framework/effects/legacy/Typewriter.h"
#include "framework/logic/dev/FpsLogic.h"
#include "framework/scene/CameraFit.h"
#include "framework/util/ViewExtension.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;
using SmallScriptsTest = EngineTest;

TEST_F(SmallScriptsTest, TweenStartsFromItsGivenValueAndTakesCustomSettings) {
    Node& node = Node::Create("Card");
    int completions = 0;
    // The scale runs from 0 to 2 in half a second, so the read at 0.25 seconds expects 1, whatever
    // scale the node had before.
    TweenFactory::TweenScale(node, Vector3{0}, Vector3{2}, 0.5f, Ease::Linear, {}, Unowned([&] { ++completions; }));
    // The last argument receives the tween before it runs. Its delay of 0.3 seconds keeps the node
    // at the origin at 0.25 seconds, and the move ends at about 0.5.
    TweenFactory::TweenMove(node, kUp, 0.2f, Ease::Linear, true, {}, {}, [](Tween tween) { tween.SetDelay(0.3f); });
    Wait(0.25);
    EXPECT_NEAR(node.LocalScale().x, 1, 0.1);
    EXPECT_EQ(node.LocalPosition(), Vector3{0});
    Wait(1);
    EXPECT_EQ(node.LocalPosition(), kUp);
    EXPECT_EQ(completions, 1);
}

TEST_F(SmallScriptsTest, TypewriterRevealsWholeCharactersAndCanBeSkipped) {
    std::vector<std::string> shown;
    const Typewriter::EveryHandle every = Unowned([&](const std::string& text) { shown.push_back(text); });
    const Typewriter::CompleteHandle complete = Unowned([&] { shown.emplace_back("done"); });
    // The middle character takes three bytes in UTF-8; a reveal counted in bytes would show broken
    // text in between.
    const auto first = Make<Typewriter>("a拳c", 0.6f, every, complete);
    Wait(1);
    const auto second = Make<Typewriter>("xyz", 3, every, complete);
    Step();
    second->Go2End();
    // Longer than the three seconds the second text would have taken, so it would expose further
    // typing after the skip. No second "done" is expected: skipping shows the whole text without
    // calling the completion.
    Wait(4);
    EXPECT_THAT(shown, ElementsAre("a", "a拳", "a拳c", "done", "x", "xyz"));
}

TEST_F(SmallScriptsTest, SpritesFlipInACircle) {
    Node& node = Node::Create("Flame");
    auto& renderer = node.AddComponent<SpriteRenderer>();
    auto& animation = node.AddComponent<SpriteAnimation>();
    animation.InitData(renderer, {std::make_shared<Sprite>(Sprite{"0"}), std::make_shared<Sprite>(Sprite{"1"})}, 10);
    animation.Play();
    // At ten sprites a second a change falls on each tenth. Starting half a tenth late puts the
    // reads at 0.15, 0.25 and 0.35 seconds, where indices 1, 2 and 3 wrap to sprites 1, 0 and 1.
    Wait(0.05);
    for (const char* name : {"1", "0", "1"}) {
        Wait(0.1);
        EXPECT_EQ(renderer.GetSprite()->name, name);
    }
}

TEST_F(SmallScriptsTest, CamerasKeepTheDesignWidthWhenTheWindowChanges) {
    auto& byPixels = Node::Create("ByPixels").AddComponent<Camera>();
    auto& byUnits = Node::Create("ByUnits").AddComponent<Camera>();
    byPixels.orthographicSize = byUnits.orthographicSize = 9.6f;
    byPixels.GetNode().AddComponent<CameraAdjust>();
    byUnits.GetNode().AddComponent<ScreenFitCamera>();
    // Both rows show the same width of 10.8 units: 2 * 12 * 900 / 2000 and 2 * 9.6 * 900 / 1600.
    // The second also proves that the size comes down again.
    for (const auto& [height, size] : {std::pair{2000, 12.0f}, {1600, 9.6f}}) {
        Screen::FitWindow(900, height);
        Step();
        EXPECT_NEAR(byPixels.orthographicSize, size, 1e-4);
        EXPECT_NEAR(byUnits.orthographicSize, size, 1e-4);
    }
}

TEST_F(SmallScriptsTest, ButtonsTurnGreyAndAMissingAtlasLeavesTheirSprite) {
    Node& node = Node::Create("Buy");
    auto& button = node.AddComponent<Button>();
    auto& image = node.AddComponent<Image>();
    // The label is a child of the button's node, so the colour has to reach the children as well
    // as the button's own image.
    const auto& price = Node::Create("Price", &node).AddComponent<Text>();
    ViewExtension::ActiveButton(button, false);
    EXPECT_EQ(price.GetColor(), ViewExtension::UnActiveTextColor);
    EXPECT_EQ(image.GetColor(), ViewExtension::UnActiveTextColor);
    // The given colour goes to the text alone, while the image returns to the default colour.
    ViewExtension::ActiveButton(button, true, "#FF0000");
    EXPECT_EQ(price.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.GetColor(), Color{});

    ViewExtension::SetSprite(image, "money", "Alpha");
    // The atlas does not exist, so the call must leave the sprite set just before instead of
    // clearing it.
    ViewExtension::SetSprite(image, "diamond", "Missing");
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->name, "money");
}

TEST_F(SmallScriptsTest, OverlayCountsFrames) {
    const auto& overlay = Node::Create("Fps").AddComponent<FpsLogic>();
    Wait(0.6);
    EXPECT_EQ(overlay.FpsText(), "FPS:60.00");
}

}  // namespace
}  // namespace ringside
