#include "app/procedures/ProcedureGameMain.h"
#include "data/ConstPath.h"
#include "engine/assets/ResourceStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "fight/FloorItem.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/PreLoadManager.h"
#include "framework/resource/ResPathDefine.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace ringside {
namespace {

using testing::IsSubsetOf;

/// What a start built: the templates built ahead, between the loading's start and the club's step, and those built in
/// that step; and how many the club's batch of templates to build ahead held.
struct Built {
    std::vector<std::string> ahead, inClubStep;
    int batch = 0;
};

std::vector<std::string> Without(const std::vector<std::string>& all, const std::vector<std::string>& some) {
    std::vector<std::string> rest;
    std::ranges::set_difference(all, some, std::back_inserter(rest));
    return rest;
}

/// The tower's rooms, machines, workers, tanks and staff, the ring, the lab and the energy device.
bool IsClubModel(const std::string& key) {
    const std::string folders[] = {ConstPath::RoomAssestPath, ConstPath::EnergyProductionAssestPath,
                                   ConstPath::EmployeeAssestPath, FloorItem::TemplateOf("")};
    return key == ResourceKey(ResPathDefine::WidgetPath::EnergyDevicePrefab) ||
           std::ranges::any_of(folders,
                               [&](const std::string& folder) { return key.starts_with(ResourceKey(folder)); });
}

class StartTest : public GameTest {
protected:
    /// A second world's club of three rooms, one of them staffed, with the lab's and the elevator's employees.
    void LeaveAStaffedClub() {
        Play("start playing\ngive tutorial\ngive world 2\nwait 5\ngive rooms 3");
        Play("give employee 201\ngive employee 1002\ngive employee 2002\nwait 1");
        game.Quit();
    }

    /// Starts the game again and plays until the club is built. Held off, nothing can be built ahead: the module that
    /// would build them is kept busy with a batch of its own.
    Built StartAgain(bool heldOff) {
        game.Start();
        game.Step();
        using namespace GameFramework;
        if (heldOff) {
            std::vector<std::string> nothing;
            for (int i = 0; i < 1000; ++i) nothing.push_back(fmt::format("Nowhere/{}", i));
            GameFrameEntry::GetModule<PreLoadManager>().StartTask(PreLoadType::None, nothing, 0);
        }
        const auto batch = std::make_shared<int>(0);
        MsgDispatcher::AddEventListener(GlobalEventType::PreLoadProgress, Unowned([batch](const Args& args) {
                                            if (args.Get<PreLoadType>(0) == PreLoadType::ClubPreLoad) ++*batch;
                                        }));
        const auto clubNodes = [] {
            const Node* root = FindNode("RoomRoot");
            return root ? std::optional{root->ChildCount()} : std::nullopt;
        };
        const auto isLoading = [] {
            return dynamic_cast<Procedure::ProcedureGameMain*>(
                       GameFrameEntry::GetModule<ProcedureManager>().CurrentProcedure()) != nullptr;
        };
        Built built;
        std::optional<std::vector<std::string>> atLoading;
        for (int step = 0; step < 10 * Time::kStepsPerSecond; ++step) {
            const auto clubBefore = clubNodes();
            const std::vector<std::string> before = BuiltTemplates();
            game.Step();
            if (!atLoading && isLoading()) atLoading = BuiltTemplates();
            if (!clubBefore || clubNodes() <= clubBefore) continue;
            built.ahead = Without(before, atLoading.value());
            built.inClubStep = Without(BuiltTemplates(), before);
            built.batch = *batch;
            return built;
        }
        ADD_FAILURE() << "The club was not built";
        return built;
    }
};

TEST_F(StartTest, TheClubsModelsAreBuiltWhileTheLoadingCoversTheScreenAndNothingElse) {
    LeaveAStaffedClub();
    const Built asBefore = StartAgain(true);
    game.Quit();
    const Built built = StartAgain(false);

    std::vector<std::string> models;
    std::ranges::copy_if(asBefore.inClubStep, std::back_inserter(models), IsClubModel);
    ASSERT_GT(models.size(), 10);
    for (const std::string& model : models) EXPECT_THAT(built.ahead, testing::Contains(model));
    // Every one built ahead exists and is one that this club's step would have built.
    EXPECT_EQ(built.batch, std::ssize(built.ahead));
    EXPECT_THAT(built.ahead, IsSubsetOf(asBefore.inClubStep));
}

}  // namespace
}  // namespace ringside
