/*
 * Turns the growth of a tower into analytics reports, opened features and tutorial steps. One
 * table ties room counts of the first world to modules and serves two paths:
 * OpenFeaturesByRoomCount sends what the newest room reveals, and ReopenLostFeatures rebuilds the
 * whole set from saved progress. Features travel as messages, not as direct calls.
 */
#include "club/tower/BuildMilestones.h"

#include "club/ClubIds.h"
#include "club/rooms/RoomDataManager.h"
#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>
#include <iterator>

namespace ringside {
namespace {

constexpr int kFirstWorld = 1;
constexpr int kLastReportedEarlyRoom = 15;
constexpr int kFirstReportedLateRoom = 21;
constexpr int kSecondReportedLateRoom = 26;

struct Opening {
    int roomCount;
    int module;
};
// Rows may share a count: the fourth room opens both LuckyWheel and SuperEmployee.
constexpr Opening kOpenings[] = {
    {2, ModuleOpenConst::ClubModule},    {3, ModuleOpenConst::watchAdsModule}, {4, ModuleOpenConst::LuckyWheel},
    {4, ModuleOpenConst::SuperEmployee}, {5, ModuleOpenConst::AddSpeedAds},    {11, ModuleOpenConst::changeWorld},
};

}  // namespace

void ReportRoomBuilt(int worldId, int roomId) {
    GameRepoter& reporter = GameRepoter::Instance();
    // The room's number within its world: an id of worldId * kRoomIdsPerWorld + 3 gives 3. It
    // follows from the id, not from how many rooms stand.
    const int number = roomId - worldId * kRoomIdsPerWorld;
    if (worldId == kFirstWorld && GameManager::Instance().GetCurReplaceBoxer()->boxerId == kFirstBoxerId) {
        if (number == 2) {
            reporter.Repoterfirst_Game_Level_2();
            reporter.RepoterUnLockRoomCountBy2();
        } else if (number == 3) {
            reporter.Repoterfirst_Game_Level_3();
        } else if (number == 4) {
            reporter.Repoterfirst_Game_Level_4();
        } else if (number > 4 && number <= kLastReportedEarlyRoom) {
            // Numbers 5 to 15 share this report, which takes the full room id.
            reporter.Repoterfirst_Game_Level(roomId);
        }
    }
    if (number == kFirstReportedLateRoom) reporter.Repoterfirst_Game_Level21();
    if (number == kSecondReportedLateRoom) reporter.Repoterfirst_Game_Level22();
}

void OpenFeaturesByRoomCount(int worldId, int roomCount) {
    if (worldId != kFirstWorld) return;
    for (const Opening& opening : kOpenings) {
        // Only an exact match sends, so earlier features are not announced again: the fifth room
        // sends AddSpeedAds alone.
        if (opening.roomCount == roomCount)
            MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {opening.module});
    }
    GuideSystem& guides = GuideSystem::Instance();
    if (roomCount == 2) guides.CheckCanHireRoom2E();
    guides.SendRoomCount(roomCount);
    guides.CheckUnLockWorldGuide();
}

void ReopenLostFeatures() {
    GameManager& game = GameManager::Instance();
    if (!game.AreModulesNew()) return;
    // The modules are gathered first and sent afterwards, so no message goes out while the guides
    // are being walked.
    std::vector<int> modules;
    for (const auto& [id, guide] : GuideSystem::Instance().GuideDatas()) {
        if (guide->state == EGuideState::Over && guide->HasConfig())
            std::ranges::copy(guide->OpenFunId(), std::back_inserter(modules));
    }
    const int roomCount = RoomDataManager::RoomCount(kFirstWorld);
    for (const Opening& opening : kOpenings) {
        // Unlike the exact match above, this takes in earlier openings: 5 rooms bring back the
        // first five entries and leave out changeWorld, which needs 11.
        if (opening.roomCount <= roomCount) modules.push_back(opening.module);
    }
    if (game.OpenWorlds().size() > 1) modules.push_back(ModuleOpenConst::replaceBoxer);
    for (const int module : modules) {
        // A module can be listed twice, by a guide and by the table. The check comes right before
        // each send, so one that is open by then is skipped.
        if (!game.IsModuleOpen(module)) MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {module});
    }
}

}  // namespace ringside
