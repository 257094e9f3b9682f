/*
 * Owns the progress of the guides and moves them from locked to open, running and over. Saved
 * records are read first, then OnInit joins them with the table and builds one action for each
 * known kind. Finished guides, start events and room counts open locked guides, and
 * SetGuideToRuning lets the open ones play at the end of the frame. Over events go to the actions,
 * which decide whether they count. Markers register here by id, and the system works out which
 * arrows are wanted and which must give way to another.
 */
#include "tutorial/GuideSystem.h"

#include "club/ClubIds.h"
#include "club/staff/EmployeeDataManager.h"
#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"
#include "economy/GameManager.h"
#include "energy/camera/GodViewCamera.h"
#include "engine/core/NumberText.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Util.h"
#include "tutorial/GuideActions.h"
#include "tutorial/GuideArrowMono.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ringside::Guidesystem {
namespace {

constexpr float kStartCameraHeight = 2;
constexpr float kFightOverSeconds = 1;
// Ends the list of prerequisites in a row's opening arguments.
constexpr int kEndOfPrerequisites = -1;
constexpr int kCoach = 1;
constexpr int kSecondWorld = 2;
constexpr int kSecondRoomId = kFirstRoomId + 1;

}  // namespace

GuideSystem::GuideSystem() = default;
GuideSystem::~GuideSystem() = default;

// Must run before OnInit, which takes an empty guideDatas to mean a new player. If nothing was
// saved, the records stay as they are. Should an id occur twice, emplace keeps the first.
void GuideSystem::ReadLocalData() {
    const auto LocalData = UserDataPrefs::ReadSingleData<SysGuideLocalData>(ConstPath::GuideSystem);
    if (!LocalData) return;
    auto& guideDatas = Instance().guideDatas;
    guideDatas.clear();
    for (const auto& guide : LocalData->datas) guideDatas.emplace(guide->SID, guide);
}

void GuideSystem::SaveLocalData() {
    // Saving does not create the system, so a save made before it exists writes nothing over the
    // file.
    const GuideSystem* system = InstanceOrNull();
    if (!system) return;
    SysGuideLocalData LocalData;
    for (const auto& [id, guide] : system->guideDatas) LocalData.datas.push_back(guide);
    UserDataPrefs::SaveSingleData(LocalData, ConstPath::GuideSystem);
}

void GuideSystem::OnInit() {
    dicArrow.clear();
    SysGuideConfig = StaticDataLoader::ResourcesLoadData<std_SysGuideConfig>("jsonData/std_SysGuideConfig", true);
    // Has to be read before the loop, because the loop fills guideDatas.
    const bool wasSaved = !guideDatas.empty();
    std::vector<int> added;
    for (const auto& row : SysGuideConfig->varList) {
        // The lookup creates a null entry for an id that was not saved, which is how a new row is
        // noticed. A saved guide keeps its state and its remaining runs, and gets just its row
        // anew.
        auto& guide = guideDatas[row->id];
        if (!guide) {
            guide = std::make_shared<GuideData>();
            guide->GuideCount = row->GuideCount;
            added.push_back(row->id);
        }
        guide->SetConfig(row);
    }
    // For a new player all rows are new and none has been reached, so there is nothing to pass
    // over.
    if (wasSaved) PassOverAddedGuides(added);
    CreateGuideAction();
    RepairInterruptedGuides();
}

void GuideSystem::PassOverAddedGuides(const std::vector<int>& added) {
    // A guide new to the game that comes before one the player has already reached is behind him: it is over, and so
    // are the new guides before it, so that nothing he has done is asked of him again.
    const auto isReachedAfter = [this](int id) {
        // True when a guide that is no longer locked lists this id among its prerequisites. The
        // kind of opening matters, since for the other kinds the arguments are not guide ids.
        return std::ranges::any_of(guideDatas, [id](const auto& entry) {
            const GuideData& guide = *entry.second;
            return guide.HasConfig() && guide.guideOpen == EGuideOpen::GuideOver && guide.state != EGuideState::Lock &&
                   std::ranges::count(Prerequisites(guide), id) > 0;
        });
    };
    // Repeats until a pass changes nothing, as each guide passed over can put the one before it
    // behind the player. Say 5 and 6 are new, 7 is open and needs 6, and 6 needs 5. The first pass
    // looks at 5 in vain and ends 6, the second ends 5, and the third finds nothing.
    for (bool passed = true; std::exchange(passed, false);) {
        for (const int id : added) {
            GuideData& guide = *guideDatas.at(id);
            if (guide.state != EGuideState::Lock || !isReachedAfter(id)) continue;
            guide.state = EGuideState::Over;
            passed = true;
        }
    }
}

std::vector<int> GuideSystem::Prerequisites(const GuideData& guide) {
    std::vector<int> ids;
    for (const std::string& entry : guide.OpenArgs()) {
        // Text that is not a number counts as id 0. Arguments of 3, -1, 9 give just 3, since
        // reading stops at the -1.
        const int id = ParseInt(entry).value_or(0);
        if (id == kEndOfPrerequisites) break;
        ids.push_back(id);
    }
    return ids;
}

void GuideSystem::CreateGuideAction() {
    dicGuideAction.clear();
    for (const auto& [id, guide] : guideDatas) {
        // A saved guide without a row gets no action and so never plays, but it stays in
        // guideDatas and is saved again.
        if (!guide->HasConfig()) continue;
        if (auto action = MakeGuideAction(guide)) dicGuideAction.emplace(id, std::move(action));
    }
}

void GuideSystem::RepairInterruptedGuides() {
    bool wasInSummary = false;
    for (const auto& [id, guide] : guideDatas) {
        if (!guide->HasConfig()) continue;
        // After a crash, the file holds a guide that was running as one that had just opened.
        const bool isOpen = guide->state == EGuideState::Active || guide->state == EGuideState::Runing;
        wasInSummary |= isOpen && (id == GuideId::kExplainSummary || id == GuideId::kCloseSummary);
        if (guide->state != EGuideState::Runing) continue;
        // An open guide is played again from its start. The exception is over at once and is not
        // repeated.
        guide->state = id == GuideId::kFirstSuperEmployee ? EGuideState::Over : EGuideState::Active;
    }
    if (!wasInSummary) return;
    // These two speak of a window that is no longer open.
    for (const int id : {GuideId::kExplainSummary, GuideId::kCloseSummary}) {
        // The check keeps the lookup from adding a null record for a row that the table lacks.
        if (guideDatas.contains(id)) guideDatas[id]->state = EGuideState::Over;
    }
}

void GuideSystem::StartGuideSystem() {
    GuideSystem& system = Instance();
    // Set first, because SetGuideToRuning does nothing until it is true.
    system.IsStar = true;
    system.CheckCamerLock();
    system.SendGuideOver();
    system.SetGuideToRuning();
}

void GuideSystem::CheckCamerLock() const {
    if (GameManager::Instance().IsModuleOpen(ModuleOpenConst::LockCamera)) return;
    // This height stands if no camera guide is over. Otherwise the last finished one in the loop's
    // order decides, so the camera returns to where the tutorial had brought it.
    float height = kStartCameraHeight;
    for (const auto& [id, action] : dicGuideAction) {
        const GuideData& guide = action->Data();
        if (guide.eGuide == EGuide::MoveCamera && guide.state == EGuideState::Over) height = guide.CameraHeight();
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_GuideMoveCamera, {height, false});
}

void GuideSystem::SendGuideEvent(std::string_view str) {
    Util::Log("Guide event ", str);
    Instance().GuideOverEvent(str);
}

void GuideSystem::GuideOverEvent(std::string_view EventStr) {
    for (const auto& [id, action] : dicGuideAction) action->SendOverEvent(EventStr);
}

void GuideSystem::SendStarEvnet(std::string_view EventStr) {
    OpenGuides(EGuideOpen::Event, EventStr);
}

void GuideSystem::SendRoomCount(int roomCount) {
    // The count is compared as text and must be equal: 3 opens a guide whose argument is "3",
    // while 4 does not. A caller that skips a count leaves that guide locked.
    OpenGuides(EGuideOpen::RoomCount, std::to_string(roomCount));
}

void GuideSystem::OpenGuides(EGuideOpen rule, std::string_view argument) {
    for (const auto& [id, action] : dicGuideAction) {
        const GuideData& guide = action->Data();
        if (guide.state != EGuideState::Lock || guide.guideOpen != rule) continue;
        // Just the first argument is compared, and a guide without arguments is never opened this
        // way.
        if (guide.OpenArgs().empty() || guide.OpenArgs().front() != argument) continue;
        action->SetGuideState(EGuideState::Active);
        // Room counts and some events are reported only once, so a crash must not forget them.
        SaveLocalData();
    }
    SetGuideToRuning();
}

// One pass is enough: a guide opened here becomes Active, not Over, so it can't fulfil the
// prerequisites of another.
void GuideSystem::SendGuideOver() {
    for (const auto& [id, action] : dicGuideAction) {
        const GuideData& guide = action->Data();
        if (guide.state != EGuideState::Lock || guide.guideOpen != EGuideOpen::GuideOver) continue;
        if (!ArePrerequisitesOver(guide)) continue;
        Util::Log("Guide opened: ", id);
        action->SetGuideState(EGuideState::Active);
    }
    SetGuideToRuning();
}

bool GuideSystem::ArePrerequisitesOver(const GuideData& guide) const {
    // With no prerequisites this is true, so such a guide opens at the first call. A prerequisite
    // that has no action reads as Lock and keeps the guide locked.
    return std::ranges::all_of(Prerequisites(guide), [this](int id) { return GetGuideState(id) == EGuideState::Over; });
}

void GuideSystem::SetGuideToRuning() {
    // Before the start the request is dropped, not stored; StartGuideSystem makes its own.
    if (IsStar) StartRoutine(WaitNextFram());
}

Routine GuideSystem::WaitNextFram() {
    // Waiting lets the changes of this frame settle before guides start. Several of these routines
    // may end in the same frame, which does no harm because Play starts just those guides that are
    // open.
    co_await EndOfFrame{};
    for (const auto& [id, action] : dicGuideAction) action->Play();
}

EGuideState GuideSystem::GetGuideState(int GuideId) const {
    const auto found = dicGuideAction.find(GuideId);
    if (found != dicGuideAction.end()) return found->second->Data().state;
    Util::LogError(fmt::format("There is no guide {}", GuideId));
    return EGuideState::Lock;
}

void GuideSystem::FightOver() {
    Delay(kFightOverSeconds, {this, [] { SendGuideEvent(GuideConst::OverEvent::Fight02Over); }});
}

void GuideSystem::ShowDiglogGuide(const std::string& str) {
    if (!IsDialogOpen())
        GuideDialogUI = UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::GuideDialog, UIGroupType::Tips);
    // Sent after the form is opened, because GuideDialog listens for it from its OnAwake on. A
    // form that is already open takes the new line.
    MsgDispatcher::SendMessage(LogicEvent::Logic_GuideOpenGuideDialog, {str, kCoach});
}

void GuideSystem::CloseGuideDialogCallBack() {
    if (IsDialogOpen()) UIManager::Instance().CloseUIForm(GuideDialogUI);
    // Forgotten even if the form is already gone, so that the next line opens a new one.
    GuideDialogUI = 0;
}

bool GuideSystem::IsDialogOpen() const {
    // The id alone is not enough, as the form may have been closed while the id is still held.
    return GuideDialogUI != 0 && UIManager::Instance().HasUIForm(GuideDialogUI);
}

bool GuideSystem::IsDialogGuideRuning() const {
    for (const auto& [id, action] : dicGuideAction) {
        if (action->Data().eGuide == EGuide::Diglog && action->Data().state == EGuideState::Runing) return true;
    }
    return false;
}

// Tells whether the player's attention is taken, which makes the repeating hints wait. A running
// camera move counts only if its row asks for the black background, and a click guide only if it
// names markers or has that background.
bool GuideSystem::IsGuiding() const {
    return std::ranges::any_of(dicGuideAction, [this](const auto& entry) {
        const GuideData& guide = entry.second->Data();
        // A guide that waits for its second marker already shows its first.
        if (guide.state == EGuideState::Active && guide.eGuide == EGuide::DiglogClick) {
            return std::ranges::any_of(guide.GuideArgs2(), [this](int id) {
                const GuideArrowMono* marker = GetArrowMono(id);
                return marker && marker->IsActive();
            });
        }
        if (guide.state != EGuideState::Runing) return false;
        return guide.eGuide == EGuide::Diglog || guide.UseBlackBg() ||
               (guide.eGuide == EGuide::DiglogClick && !guide.GuideArgs2().empty());
    });
}

void GuideSystem::MoveCamera(int /*SID*/, float Y) const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_GuideMoveCamera, {Y, true});
}

void GuideSystem::AddArrowMono(GuideArrowMono& marker) {
    // A marker with the same id replaces the earlier one.
    dicArrow[marker.SID] = marker;
    // An open guide may have been waiting for this marker, so the guides get another chance to
    // play.
    SetGuideToRuning();
}

void GuideSystem::RemoveArrowMono(const GuideArrowMono& marker) {
    dicArrow.erase(marker.SID);
}

bool GuideSystem::IsArrowWanted(int SID) const {
    return std::ranges::any_of(dicGuideAction, [SID](const auto& entry) {
        const GuideData& guide = entry.second->Data();
        return guide.eGuide == EGuide::DiglogClick && guide.state == EGuideState::Runing &&
               std::ranges::count(guide.GuideArgs2(), SID) > 0;
    });
}

// Decides whether an arrow must give way, by three rules: its counterpart inside a window is in
// view, a marker leading to it is present, or a later marker of the same guide is in view.
bool GuideSystem::IsArrowOutranked(int SID) const {
    const auto isInView = [this](int id) {
        const GuideArrowMono* marker = GetArrowMono(id);
        // Being active is not enough: a marker in a hidden window must not hide the arrow that
        // leads there.
        return marker && marker->IsActive() && marker->GetNode().ActiveInHierarchy();
    };
    // A marker inside a window takes the id of the one that opens it, and 100 more, when another guide shows it.
    if (isInView(SID + kWindowMarkerIds)) return true;
    // A window over its target shows the way on to it, whichever of the two markers looks first.
    if (GetWayOn(SID)) return true;
    return std::ranges::any_of(dicGuideAction, [&isInView, SID](const auto& entry) {
        const GuideData& guide = entry.second->Data();
        if (guide.eGuide != EGuide::DiglogClick || guide.state == EGuideState::Lock || guide.state == EGuideState::Over)
            return false;
        const std::vector<int>& ids = guide.GuideArgs2();
        const auto own = std::ranges::find(ids, SID);
        if (own == ids.end()) return false;
        // Order in the row is rank. With markers 3 and 7, arrow 3 hides while 7 is in view, but 7
        // does not hide for 3.
        return std::any_of(std::next(own), ids.end(), isInView);
    });
}

// Null for an id that has not registered, so callers check before use.
GuideArrowMono* GuideSystem::GetArrowMono(int SID) const {
    const auto found = dicArrow.find(SID);
    return found == dicArrow.end() ? nullptr : found->second.Get();
}

GuideArrowMono* GuideSystem::GetWayOn(int SID) const {
    for (const auto& [id, handle] : dicArrow) {
        GuideArrowMono* marker = handle.Get();
        // Asks whether the marker's node is in the scene's active tree, not whether the marker is
        // active: that one follows its target in LateUpdate and may be a step behind.
        if (marker && marker->leadsTo == SID && marker->GetNode().ActiveInHierarchy()) return marker;
    }
    return nullptr;
}

// Can be called as often as the money changes, since OpenGuides passes by a guide that is no
// longer locked. It sends nothing if the second world is missing or already open, or while the
// camera's movement is paused; having no camera does not stop it.
void GuideSystem::CheckUnLockWorldGuide() {
    const GameManager& game = GameManager::Instance();
    const auto world = game.GetMatchDic().find(kSecondWorld);
    if (world == game.GetMatchDic().end() || world->second->isOpen) return;
    const GodViewCamera* camera = GodViewCamera::Inst();
    if ((camera && camera->isMovePause) || !game.IsModuleOpen(ModuleOpenConst::changeWorld)) return;
    if (game.GetCurMoney() >= Util::GetPowByString(world->second->condition, true, true)) {
        SendStarEvnet(GuideConst::StarEvent::CanUnLockWorld);
    }
}

void GuideSystem::CheckCanHireRoom2E() {
    const GameManager& game = GameManager::Instance();
    const EmployeeDataManager& staff = EmployeeDataManager::Instance();
    // Once the second room has an employee there is nothing left to point out, however much money
    // there is.
    if (!game.IsModuleOpen(ModuleOpenConst::ClubModule) || staff.HaveEmployee(kSecondRoomId)) return;
    // Having exactly the cost is enough.
    if (game.GetCurMoney() >= staff.GetNextEmployeeCost(EEmployeeType::roomEmployee)) {
        SendStarEvnet(GuideConst::StarEvent::CamHireRoomE2);
    }
}

}  // namespace ringside::Guidesystem
