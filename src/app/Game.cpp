#include "app/Game.h"

#include "app/AppEvents.h"
#include "app/StartScene.h"
#include "app/procedures/ProcedureGameMain.h"
#include "app/procedures/ProcedurePreLoad.h"
#include "app/procedures/ProcedureStartGame.h"
#include "club/ClubTypes.h"
#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "data/localization/LocalizationText.h"
#include "data/save/UserDataPrefs.h"
#include "data/tables/AllTables.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/controls/ModuleOpenControl.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "energy/EnergyTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentTypes.h"
#include "fight/FightTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/logic/dev/TestModel.h"
#include "framework/module/GameComponent.h"
#include "framework/module/GameFrameModule.h"
#include "framework/scene/SceneManager.h"
#include "services/analytics/GameRepoter.h"
#include "services/dev/AdsMain.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/legacy/GuideManager.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/main/MainScreenTypes.h"
#include "ui/main/rooms/RoomWindowTypes.h"
#include "ui/panels/PanelTypes.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ringside {
namespace GameFramework {

/// Windows, pages of sprites and the texts of a screen leave free memory between what stays in the heap, and the
/// allocator keeps it. Every half minute of play the whole pages of it go back to the system, which takes a fraction
/// of a millisecond.
class HeapTrim final : public GameFrameModule {
public:
    void Start() override {}
    void Update(float, float realElapseSeconds) override {
        m_seconds += realElapseSeconds;
        if (m_seconds < kEverySeconds) return;
        m_seconds = 0;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
    void Shutdown() override {}

private:
    static constexpr float kEverySeconds = 30;
    float m_seconds = 0;
};

}  // namespace GameFramework
namespace {

struct Registration {
    bool isDone = false;
};

/// Whoever keeps save files of their own, in the order in which they are read and written.
void AddSaveHolders() {
    UserDataPrefs::AddHolder({RoomDataManager::ReadLocalData, RoomDataManager::SaveLocalData});
    UserDataPrefs::AddHolder({EmployeeDataManager::ReadLocalData, EmployeeDataManager::SaveLocalData});
    UserDataPrefs::AddHolder({GameRepoter::ReadLocalData, GameRepoter::SaveLocalData});
    UserDataPrefs::AddHolder({GuideSystem::ReadLocalData, GuideSystem::SaveLocalData});
    UserDataPrefs::AddHolder({SuperEmployeeManager::ReadLocalData, SuperEmployeeManager::SaveLocalData});
    UserDataPrefs::AddHolder({BuffManager::ReadLocalData, BuffManager::SaveLocalData});
    UserDataPrefs::AddHolder({BoxerManager::ReadLocalData, BoxerManager::SaveLocalData});
}

void RegisterAppTypes() {
    RegisterComponents<Main, VideoPlayerCtr, AdsMain>();
    RegisterProcedures<ProcedurePreLoad, ProcedureStartGame, ProcedureGameMain>();
    ModelRegister<GuideManager, ModuleOpenManager, TestModel>();
    AddSaveHolders();

    GameComponent::IncludeModule<GameFramework::HeapTrim>();
    GameComponent::GetHooks().onFocus = AppEvents::OnFocus;
    GameComponent::GetHooks().onShutdown = AppEvents::OnShutdown;
}

/// Pictures, pages of sprites, the graphics driver's copies of them and the blocks in which it prepares each part of
/// a picture's triangles come and go in blocks of tens of kilobytes and more, many of them in every picture. Each gets
/// a mapping of its own, so that its memory goes back to the system when it is freed. By itself the allocator raises
/// this threshold as soon as the first such block is freed, and from then on it keeps them in the heap, where the
/// small blocks that live on among them keep the pages that they leave from going back.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 32 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

/// Each thread that rasterises sprites would otherwise have an arena of the allocator's own, up to eight for each
/// core, and each arena keeps what was freed in it apart from the rest. Two serve them all, with little waiting.
void ShareArenas() {
#ifdef __GLIBC__
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

/// What is wrong with the tables that the controllers load, said for the player; empty when all are there.
std::string TableProblem() {
#define RINGSIDE_TABLE_PATH(Table, path) path,
    static constexpr std::string_view kTables[] = {RINGSIDE_FOR_EACH_TABLE(RINGSIDE_TABLE_PATH)};
#undef RINGSIDE_TABLE_PATH
    constexpr std::string_view kExtension = ".json";
    const auto isThere = [&](std::string_view table) { return !table.empty() && Resources().Has(table, kExtension); };
    if (std::ranges::none_of(kTables, isThere)) return "it has none of the game's tables";
    for (const std::string_view table : kTables) {
        if (!table.empty() && !Resources().CanRead(table, kExtension))
            return fmt::format("the table {}{} is not there or cannot be read", table, kExtension);
    }
    return {};
}

}  // namespace

void RegisterTypes() {
    if (std::exchange(Shared<Registration>().isDone, true)) return;
    RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterComponents<LocalizationText>();
    RegisterClubTypes();
    RegisterEnergyTypes();
    RegisterFightTypes();
    RegisterTutorialTypes();
    RegisterUIFrameworkTypes();
    RegisterMainScreenTypes();
    RegisterRoomWindowTypes();
    RegisterPanelTypes();
    RegisterAppTypes();
}

void StartGame() {
    KeepLargeBlocksApart();
    ShareArenas();
    RegisterTypes();
    // Without the tables that the build makes, the controllers would start on nothing.
    if (const auto& missing = Resources().MissingFolders(); !missing.empty())
        throw std::runtime_error("The game's content is missing: there is no folder " + missing.front() + ".");
    if (const std::string problem = TableProblem(); !problem.empty())
        throw std::runtime_error("The game's content is missing: " + problem + ".");
    if (!LoadScene(SceneName::Startup))
        throw std::runtime_error("The game's content is missing: there is no start scene.");
}

}  // namespace ringside
