/*
 * Starts the whole game on the test's own clock and checks what it does from the first logo to
 * shutdown. StartGame sets it going, Wait moves time on, and the tests then look at the current
 * procedure, the nodes, the messages and the files written. NoteMessage and TakeMessages share one
 * list, so each expectation on messages covers what arrived since the list was last taken. The
 * last tests leave the usual path: they quit early, load the club's scene alone, or start on
 * content that lacks tables.
 */
#include "app/Game.h"

#include "app/procedures/ProcedureGameMain.h"
#include "app/procedures/ProcedureStartGame.h"
#include "data/tables/AllTables.h"
#include "engine/assets/ResourceStore.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "framework/logic/dev/TestModel.h"
#include "framework/module/GameComponent.h"
#include "framework/scene/GameLoding.h"
#include "framework/scene/SceneManager.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/GameRepoter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace ringside {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GameTest : public EngineTest {
protected:
    template <class Procedure>
    static bool IsIn() {
        // The cast gives null for a procedure of another type and for none at all, so both read as
        // false.
        return dynamic_cast<Procedure*>(Utility::GetSystemModule<ProcedureManager>()->CurrentProcedure());
    }

    // A message whose first argument is a bool is noted with it, as in "GamePause  |  True"; any
    // other is noted by its name alone. The listener keeps only a view of the name, so pass a
    // constant or something else that outlives it.
    void NoteMessage(std::string_view type) {
        MsgDispatcher::AddEventListener(
            type, Unowned([this, type](const Args& args) {
                const auto flag = args.Find<bool>(0);
                messages.push_back(flag ? Util::Obj2String(type, *flag) : std::string(type));
            }));
    }
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

    // Folders are not counted, at any depth. The data folder itself must exist, as the iterator
    // throws otherwise.
    int FilesWritten() const {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            count += entry.is_regular_file();
        return count;
    }

    std::vector<std::string> messages;
};

TEST_F(GameTest, WalksFromTheLogoThroughTheLoadingEffectIntoPlay) {
    // The listeners go in before the start, so that no message of the start is missed.
    NoteMessage(LogicEvent::Logic_OpenLodindMarkUI);
    NoteMessage(LogicEvent::Logic_InitOffLineReward);
    NoteMessage(LogicEvent::Logic_InitStarBoxer);
    StartGame();
    Wait(1);
    EXPECT_TRUE(IsIn<ProcedureStartGame>());
    EXPECT_NE(FindNode("Logo"), nullptr);
    EXPECT_NE(ModelManager::Instance().GetModel<TestModel>(), nullptr);

    // This is 3 seconds after the start, and the next expectations stand at 4 and 5. ElementsAre
    // checks the order too, and that nothing else was heard in between.
    Wait(2);
    EXPECT_TRUE(IsIn<ProcedureGameMain>());
    EXPECT_EQ(FindNode("Logo"), nullptr);
    EXPECT_THAT(TakeMessages(), ElementsAre("Logic_OpenLodindMarkUI  |  True"));
    Wait(1);
    EXPECT_THAT(TakeMessages(), ElementsAre("Logic_InitOffLineReward", "Logic_InitStarBoxer"));
    Wait(1);
    EXPECT_THAT(TakeMessages(), ElementsAre("Logic_OpenLodindMarkUI  |  False"));

    // Quitting here rather than leaving it to the fixture lets the test see what shutdown does:
    // the model is gone and the saves are on the disk.
    runtime->Quit();
    EXPECT_EQ(ModelManager::Instance().GetModel<TestModel>(), nullptr);
    EXPECT_GT(FilesWritten(), 0);
}

TEST_F(GameTest, FocusCountsOnlyOnceTheClubIsBuiltAndPausesOnlyOncePlayHasBegun) {
    const auto logins = [] { return GameRepoter::Instance().GetRepoterData(GameRepoterDefine::Login_Time); };
    const auto playThenLoseFocus = [&](double seconds) {
        Kill();
        NoteMessage(GlobalEventType::GamePause);
        StartGame();
        Wait(seconds);
        runtime->SetFocus(false);
    };
    // The count of logins is kept only by a save.
    playThenLoseFocus(3);
    // The run of 3 seconds leaves no login behind, so the count after this one is 1, not 2. This
    // run's login does survive the next Kill, which is why the third run reaches 2.
    playThenLoseFocus(4);
    EXPECT_EQ(logins(), 1);
    // Nothing has been taken from the list since the first run, so this covers both short runs.
    EXPECT_THAT(TakeMessages(), ElementsAre());

    playThenLoseFocus(5);
    EXPECT_EQ(logins(), 2);
    runtime->SetFocus(true);
    EXPECT_THAT(TakeMessages(), ElementsAre("GamePause  |  True", "GamePause  |  False"));
}

TEST_F(GameTest, FocusDoesNotCountWhileAnAdvertisementShowsButAReturnIsToldOnceItHasClosed) {
    StartGame();
    Wait(5);
    NoteMessage(GlobalEventType::GamePause);
    // The player stays for the first advertisement and leaves during the second. Each is still
    // showing after 1 second and has closed by 4.
    for (const bool leaves : {false, true}) {
        AdsMgr::Instance().PlayRewardAds(SlotIdDefine::RewardAdsID21682, {});
        ASSERT_TRUE(AdsMgr::Instance().IsLookAds());
        if (leaves) {
            // Two absences in one advertisement must still end in a single message of return, and
            // neither may be reported while it shows.
            for (int twice = 0; twice < 2; ++twice) {
                runtime->SetFocus(false);
                runtime->SetFocus(true);
            }
        }
        Wait(1);
        EXPECT_THAT(TakeMessages(), ElementsAre());
        Wait(3);
        const std::vector<std::string> returned{"GamePause  |  False"};
        EXPECT_EQ(TakeMessages(), leaves ? returned : std::vector<std::string>{}) << leaves;
    }
    // With the advertisement closed, losing focus is reported at once again.
    runtime->SetFocus(false);
    EXPECT_THAT(TakeMessages(), ElementsAre("GamePause  |  True"));
}

TEST_F(GameTest, EachWorldsEffectCoversATallScreenAndThenGoes) {
    Screen::FitWindow(900, 2100);
    StartGame();
    Wait(5);
    for (int world = 1; world <= 5; ++world) {
        // Worlds count from 1, the effects from 0.
        const Node& effect = *GameLoding::Instance().effects.at(world - 1);
        GameLoding::Instance().PlayUnLockWorldLoding(world, 1, {});
        // At 0.9 seconds the halves must have met: the lower one starts at the screen's origin,
        // the upper one ends at its far corner, and the lower one's top is no lower than the upper
        // one's bottom, so no gap is left.
        Wait(0.9);
        const auto upper = VisibleScreenRect(*effect.Find("Half0")), lower = VisibleScreenRect(*effect.Find("Half1"));
        ASSERT_TRUE(upper && lower);
        EXPECT_EQ(lower->min, Vector2{0});
        EXPECT_GE(lower->max.y, upper->min.y);
        EXPECT_EQ(upper->max, Screen::Size());
        for (const Text* text : effect.GetComponentsInChildren<Text>()) EXPECT_NE(text->GetText(), "");
        // That makes 3.1 seconds in all, after which the effect must be inactive before the next
        // world's begins.
        Wait(2.2);
        EXPECT_FALSE(effect.ActiveSelf());
    }
}

TEST_F(GameTest, QuittingBeforeTheSavesWereReadWritesNothing) {
    StartGame();
    // Only the start phase runs, so the game component exists but has no saves yet. Losing focus
    // and quitting both lead to saving in a game under way; here neither may leave a file.
    runtime->Run(Phase::Start);
    ASSERT_NE(GameComponent::Existing(), nullptr);
    runtime->SetFocus(false);
    runtime->Quit();
    EXPECT_EQ(FilesWritten(), 0);
}

// As in a preview: the club's scene with nothing of the game around it.
TEST_F(GameTest, TheClubsSceneWithoutTheGameReportsWhatItLacksInsteadOfCrashing) {
    // StartGame is not called here, so the types are registered by hand before the scene is
    // loaded.
    RegisterTypes();
    ASSERT_TRUE(LoadScene(SceneName::GameScene));
    Step();
    EXPECT_THAT(runtime->TakeErrors(), Contains(HasSubstr("before the saves were read")));
}

// An installation that lacks one table, or loses one after the content was listed, says which instead of starting on
// nothing, and content with no table at all says so. With every table there it goes on to the scenes, of which this
// content has none.
TEST_F(GameTest, DoesNotStartWithoutEveryTable) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path{dataFolder} / "content";
    std::vector<std::string> tables;
// Turns each entry of the table list into a file name relative to the content folder, and passes
// over entries with an empty path.
#define RINGSIDE_TABLE_FILE(Table, path) \
    if (std::string_view{path}.size()) tables.push_back(std::string{path} + ".json");
    RINGSIDE_FOR_EACH_TABLE(RINGSIDE_TABLE_FILE)
#undef RINGSIDE_TABLE_FILE

    struct Case {
        // Both names are relative to the content folder, and an empty one takes nothing away.
        std::string goneBeforeTheStart;  // "*" for all of them
        std::string goneAfterTheListing;
        std::string message;
    };
    const Case cases[] = {
        {"jsonData/std_pipe.json", "", "the table jsonData/std_pipe.json is not there or cannot be read"},
        {"", "jsonData/std_room.json", "the table jsonData/std_room.json is not there or cannot be read"},
        {"", "", "there is no start scene"},
        {"*", "", "it has none of the game's tables"},
    };
    for (const Case& test : cases) {
        // Each case builds the content anew, so a table removed for one is back for the next.
        fs::remove_all(content);
        for (const std::string& table : tables) {
            // The folder is made even for a table that is left out. With "*" the content folder
            // therefore still exists, and MissingFolders stays empty.
            fs::create_directories((content / table).parent_path());
            if (table != test.goneBeforeTheStart && test.goneBeforeTheStart != "*")
                std::ofstream{content / table} << "{}";
        }
        runtime->Quit();
        // The order matters: the files must be there before the new runtime lists them, and the
        // removal below must come after, or the second case would be the same as the first.
        runtime.emplace(RuntimeSettings{.clock = clock, .dataFolder = dataFolder, .resourceFolders = {content}});
        ASSERT_TRUE(Resources().MissingFolders().empty());
        if (!test.goneAfterTheListing.empty()) fs::remove(content / test.goneAfterTheListing);
        EXPECT_THAT([] { StartGame(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("content is missing: " + test.message)))
            << test.message;
    }
}

}  // namespace
}  // namespace ringside
