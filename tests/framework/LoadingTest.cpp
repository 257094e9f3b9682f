/*
 * Covers what happens while the game loads: sprite sheets kept or dropped, preloading in batches,
 * scenes entered in turn, and the effects that hide the change. Messages and callbacks are turned
 * into short lines in one list, so the tests check order as well as content. TakeNotes empties
 * that list, which makes each later comparison cover only what came since.
 */
#include "framework/bus/MsgDispatcher.h"
#include "framework/module/GameComponent.h"
#include "framework/resource/PreLoadManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/GameLoding.h"
#include "framework/scene/SceneManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;

class LoadingTest : public EngineTest {
protected:
    Action Note(std::string line) {
        return Unowned([this, line] { notes.push_back(line); });
    }
    template <class Describe>
    void NoteMessages(std::string_view type, Describe describe) {
        // The text is made by describe before the line is added, so a describe that looks at notes
        // sees only the earlier lines.
        MsgDispatcher::AddEventListener(type,
                                        Unowned([=, this](const Args& args) { notes.push_back(describe(args)); }));
    }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    GameLoding& MakeLoadingEffects() {
        auto& loading = Node::Create("GameLoding").AddComponent<GameLoding>();
        // Each effect has its own length by index: 5, 3 and 1 seconds. The waits in the effect
        // tests are worked out from these.
        loading.effectsPlayTimes = {5, 3, 1};
        for (int i = 0; i < 3; ++i) loading.effects.emplace_back(Node::Create("Effect"));
        loading.HideAll();
        NoteMessages(LogicEvent::Logic_OpenLodindMarkUI,
                     [](const Args& args) { return args.Get<bool>(0) ? "mask" : "unmask"; });
        return loading;
    }

    std::vector<std::string> notes;
};

TEST_F(LoadingTest, SheetSweepKeepsTheTenLatestOrElseThoseInUse) {
    ResourceManager& resources = ResourceManager::Instance();
    const auto sheet = [](int number) { return "Sheets/" + std::to_string(number); };
    for (int i = 0; i <= 10; ++i) AddResource(sheet(i) + "/dot.svg", R"(<svg width="2" height="2"/>)");
    resources.InitManifest();
    // Loaded from 10 down to 0 with a tick between, so each sheet has its own time of last use and
    // sheet 10 is the oldest of the eleven. The sweep must drop that one alone.
    for (int i = 10; i >= 0; --i) {
        EXPECT_NE(resources.ResourceLoadSprite(sheet(i), "dot"), nullptr);
        Step();
    }
    Wait(310);
    EXPECT_EQ(resources.GetAtlasData(sheet(10)), nullptr);
    EXPECT_NE(resources.GetAtlasData(sheet(9)), nullptr);

    // The sprite doesn't exist, but asking for it still marks sheet 3 as used just now. The unload
    // then keeps it and drops sheet 0, which was loaded last of all but not asked for in the 310
    // seconds since.
    EXPECT_EQ(resources.ResourceLoadSprite(sheet(3), "missing"), nullptr);
    resources.UnloadSpriteAtlas();
    EXPECT_NE(resources.GetAtlasData(sheet(3)), nullptr);
    EXPECT_EQ(resources.GetAtlasData(sheet(0)), nullptr);

    EXPECT_NE(resources.ResourceLoadSprite(sheet(0) + "/dot", ""), nullptr);
    EXPECT_EQ(resources.ResourceLoadSprite("", "dot"), nullptr);
    EXPECT_EQ(resources.LoadSpriteAtlas("Missing"), nullptr);
}

TEST_F(LoadingTest, PreloadCountsEachPathOnceAndAListenerMayStartTheNextBatch) {
    AddResource("Coin.xml", R"(<node name="Coin"/>)");
    PreLoadManager& preload = *Utility::GetSystemModule<PreLoadManager>();
    NoteMessages("PreLoadProgress",
                 [](const Args& args) { return fmt::format("{}: {}", args.Get<int>(0), args.Get<float>(1)); });
    NoteMessages("PreLoadEnd", [&](const Args& args) {
        // True only at the first end, when the two progress lines are the only notes. At the
        // second end there are five, so the listener does not start batches without end.
        if (notes.size() == 2) preload.StartTask(PreLoadType::StartGamePreLoad, {"A", "B"});
        return fmt::format("{}: end", args.Get<int>(0));
    });
    // The repeated path counts once, so there are two steps of 0.5 each. A path that can't be
    // loaded counts as done as well, or the batch would never reach 1.
    preload.StartTask(PreLoadType::StartGamePreLoad, {"Coin", "Missing", "Coin"});
    preload.StartTask(PreLoadType::None, {"Ignored"});
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("1: 0.5", "1: 1", "1: end", "1: 0.5", "1: 1", "1: end"));

    // An empty batch reports its end without any progress.
    preload.StartTask(PreLoadType::StartGamePreLoad, {});
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("1: end"));
}

TEST_F(LoadingTest, PreloadWithAShareOfEachTickLoadsOneATickAtLeast) {
    for (const std::string name : {"A", "B", "C"})
        AddResource(name + ".xml", fmt::format(R"(<node name="{}"/>)", name));
    PreLoadManager& preload = *Utility::GetSystemModule<PreLoadManager>();
    NoteMessages("PreLoadProgress", [](const Args& args) { return fmt::format("{:.2f}", args.Get<float>(1)); });
    NoteMessages("PreLoadEnd", [](const Args&) { return std::string{"end"}; });
    // With a share of 0 no time is left after the first load, yet one path is loaded in each tick,
    // so the batch still ends. The end comes in the same tick as the last progress.
    preload.StartTask(PreLoadType::ClubPreLoad, {"A", "B", "C"}, 0);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("0.33"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("0.67"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("1.00", "end"));
}

TEST_F(LoadingTest, ScenesLoadInTurnAndAnUnknownOneIsPassedOver) {
    AddResource("Scenes/A.xml", R"(<scene><node name="A"/></scene>)");
    AddResource("Scenes/B.xml", R"(<scene><node name="B"/></scene>)");
    SceneManager& scenes = *Utility::GetSystemModule<SceneManager>();
    scenes.SceneLoadStart.Add(Unowned([&](const std::string& name) { notes.push_back("start " + name); }));
    scenes.SceneLoadComplete.Add(Unowned([&](const std::string& name) { notes.push_back("done " + name); }));
    // Unlike the two listeners above, this one is called for the first finished scene only, so
    // there is no "once B".
    scenes.AddLoadCompleteLuaCall(Unowned([&](const std::string& name) { notes.push_back("once " + name); }));
    scenes.EnterScene("A");
    scenes.EnterScene("Nowhere");
    // Additive, so that A is still there when B has loaded.
    scenes.EnterScene(SceneInfo{"B", LoadSceneMode::Additive});
    Step(10);
    EXPECT_THAT(notes, ElementsAre("start A", "done A", "once A", "start B", "done B"));
    EXPECT_TRUE(FindNode("A") && FindNode("B"));
}

TEST_F(LoadingTest, EffectCallsBackBehindTheCoverAndAgainWhenItIsOver) {
    GameLoding& loading = MakeLoadingEffects();
    loading.PlayLoding(2, Note("covered"), Note("over"));
    Wait(1.9);
    EXPECT_THAT(TakeNotes(), ElementsAre("mask"));
    // Now at 4.9 seconds: the cover was reached after 2, but the first effect runs for 5, so
    // neither "over" nor the unmask may have come.
    Wait(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("covered"));
    EXPECT_TRUE(loading.effects[0]->ActiveSelf());
    Wait(0.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("over", "unmask"));
    EXPECT_FALSE(loading.effects[0]->ActiveSelf());

    // World 3 uses the third effect, effects[2]. It is still on at 1.9 seconds and off at 2.1, and
    // unlocking sends no mask message.
    loading.PlayUnLockWorldLoding(3, 1, Note("unlocked"));
    Wait(1.9);
    EXPECT_TRUE(loading.effects[2]->ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(loading.effects[2]->ActiveSelf());
    EXPECT_THAT(TakeNotes(), ElementsAre("unlocked"));
}

TEST_F(LoadingTest, OverlappingEffectsKeepTheirOwnCallbacks) {
    GameLoding& loading = MakeLoadingEffects();
    loading.PlayUnLockWorldLoding(2, 1, Note("unlocked"));
    Wait(0.5);
    loading.PlayLoding(1, Note("covered"), Note("over"));
    // Now 4.5 seconds after the unlock and 4 into the loading effect. The end of the unlock must
    // not have switched off the other effect, which runs until 5.5, nor replaced its callbacks.
    Wait(4);
    EXPECT_TRUE(loading.effects[0]->ActiveSelf());
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("mask", "unlocked", "covered", "over", "unmask"));
}

}  // namespace
}  // namespace ringside
