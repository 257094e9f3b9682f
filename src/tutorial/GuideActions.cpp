#include "tutorial/GuideActions.h"

#include "club/ClubIds.h"
#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Util.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UIManager.h"

namespace ringside::Guidesystem {
namespace {

/// The over-event with which an empty step ends itself. It ends a guide of any kind.
constexpr std::string_view kSelfEnd = "GuideNullFramAction";
constexpr float kEmptyStepSeconds = 0.1f;
constexpr int kFirstWorld = 1;

void OpenModule(int id) {
    const auto module = GameManager::Instance().GetModuleStatu(id);
    if (!module || std::exchange(module->isopen, true)) return;
    Util::Log("A guide opens module ", id);
    GameManager::Instance().SetModuleStatu(module);
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_ModuleOpen, id));
}

/// Whether the player is ahead of a guide that asks for something which happens only once, or that asks him to close
/// the staff window while none is open (as after a restart).
bool IsDoneAlready(const GuideData& guide) {
    if (guide.OverEvent() == GuideConst::OverEvent::ClickEmloyeeUIClose) {
        return !UIManager::Instance().HasUIForm(ResPathDefine::UIPath::EmployeeBagUI);
    }
    const auto rooms = [] { return RoomDataManager::GetGroupRoomData(kFirstWorld)->dicRoomDatas; };
    const auto isStaffed = [](int owner) { return EmployeeDataManager::Instance().HaveEmployee(owner); };
    switch (guide.SID) {
        case GuideId::kBuildRoom: return !rooms().empty();
        case GuideId::kLevelUpRoom: return !rooms().empty() && rooms().front().second->RoomLv > 1;
        case GuideId::kHireForRoom: return isStaffed(kFirstRoomId);
        case GuideId::kHireForElevator: return isStaffed(GameManager::kPipeOwnerBase + kFirstWorld);
        case GuideId::kHireForLab: return isStaffed(GameManager::kBioLabOwnerBase + kFirstWorld);
        case GuideId::kHireForSecondRoom: return isStaffed(kFirstRoomId + 1);
        case GuideId::kUnlockWorld: return GameManager::Instance().MaxMatchID() > kFirstWorld;
        default: return false;
    }
}

/// The changes of state, which are the same for all kinds.
class GuideActionBase : public IGuideAction {
public:
    explicit GuideActionBase(std::shared_ptr<GuideData> record) : data(std::move(record)) {}

    GuideData& Data() const final { return *data; }
    void SetData(std::shared_ptr<GuideData> record) final { data = std::move(record); }

    void SetGuideState(EGuideState state) final {
        if (data->state != EGuideState::Lock) return;
        data->state = state;
        Announce();
    }

    void Play() final {
        if (data->state != EGuideState::Active || !IsRuning()) return;
        if (data->eGuide != EGuide::Diglog) ArrangeBars();
        Util::Log("Guide started: ", data->SID);
        data->state = EGuideState::Runing;
        Announce();
    }

    void SendOverEvent(std::string_view EventStr) final {
        if (data->state != EGuideState::Runing) return;
        if (EventStr != data->OverEvent() && EventStr != kSelfEnd) return;
        if (--data->GuideCount <= 0) {
            Finish();
        } else {
            data->state = EGuideState::Lock;
        }
        Announce();
        OverDoSomething();
        MsgDispatcher::SendMessage(LogicEvent::Logic_GuideStepOver);
    }

protected:
    /// Does what the kind does at its start. With false the guide stays open, and is asked again at the next pass.
    virtual bool IsRuning() { return false; }

    /// The end of one run.
    virtual void OverDoSomething() {
        if (!data->ReporterStr().empty()) GameRepoter::Instance().RepoterGame_EventCount(data->ReporterStr());
    }

    Routine SentOver() {
        co_await Seconds{kEmptyStepSeconds};
        SendOverEvent(kSelfEnd);
    }

    std::shared_ptr<GuideData> data;

private:
    void Announce() const { MsgDispatcher::SendMessage(LogicEvent::Logic_GuideState, {data->SID, data->state}); }

    void ArrangeBars() const {
        GuideSystem& system = GuideSystem::Instance();
        // Taking the dialog from a line would leave that line's guide waiting for good.
        if (system.IsDialogGuideRuning()) return;
        if (data->UseBlackBg()) {
            system.SHowDiglogBack();
        } else {
            system.CloseGuideDialogCallBack();
        }
    }

    void Finish() const {
        Util::Log("Guide over: ", data->SID);
        for (const int id : data->OpenFunId()) OpenModule(id);
        data->state = EGuideState::Over;
        GuideSystem::Instance().SendGuideOver();
        GuideSystem::SaveLocalData();
    }
};

/// The coach says a line.
class DiglogGuideAction final : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;

private:
    bool IsRuning() override {
        GuideSystem::Instance().ShowDiglogGuide(Localization::Get(data->GuideArgs1()));
        return true;
    }
};

/// The camera travels to a height.
class GuideMoveCameraAction final : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;

private:
    bool IsRuning() override {
        GuideSystem::Instance().MoveCamera(data->SID, data->CameraHeight());
        return true;
    }
};

/// Arrows point at what to tap.
class GuideArrowAction final : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;

private:
    bool IsRuning() override {
        if (data->SID == GuideId::kLevelUpBoxer && IsPlayerBusy()) {
            data->state = EGuideState::Lock;
            return false;
        }
        if (IsDoneAlready(*data)) {
            StartRoutine(SentOver());
            return true;
        }
        bool isShowing = false;
        for (const int id : data->GuideArgs2()) {
            GuideArrowMono* marker = GuideSystem::Instance().GetArrowMono(id);
            if (!marker) {
                if (isShowing) MsgDispatcher::SendMessage(LogicEvent::Logic_GuideArrowShown);
                return false;
            }
            if (!marker->IsActive()) {
                marker->Active(true);
                isShowing = true;
            }
        }
        return true;
    }

    void OverDoSomething() override {
        GuideActionBase::OverDoSomething();
        for (const int id : data->GuideArgs2()) {
            if (GuideArrowMono* marker = GuideSystem::Instance().GetArrowMono(id)) marker->Active(false);
        }
    }

    /// Whether other arrows lead through hiring or to a room's level button.
    static bool IsPlayerBusy() {
        const GuideSystem& system = GuideSystem::Instance();
        const bool isHiring = system.GetGuideState(GuideId::kHireForRoom) != EGuideState::Lock &&
                              system.GetGuideState(GuideId::kUseSkill) != EGuideState::Over;
        return isHiring || GuideProcess::Instance().currLoppGuide == ELoopGuide::RoomLv;
    }
};

/// A message goes out on the bus.
class GuideSennEventAction final : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;

private:
    bool IsRuning() override {
        Util::Log("A guide sends ", data->GuideArgs1());
        MsgDispatcher::SendMessage(data->GuideArgs1());
        return true;
    }
};

/// Nothing is shown; such a step only opens modules or joins other guides.
class GuideNullFramAction final : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;

private:
    bool IsRuning() override {
        StartRoutine(SentOver());
        return true;
    }
};

}  // namespace

Owned<IGuideAction> MakeGuideAction(std::shared_ptr<GuideData> record) {
    switch (record->eGuide) {
        case EGuide::Diglog: return Make<DiglogGuideAction>(record);
        case EGuide::MoveCamera: return Make<GuideMoveCameraAction>(record);
        case EGuide::DiglogClick: return Make<GuideArrowAction>(record);
        case EGuide::SendEvent: return Make<GuideSennEventAction>(record);
        case EGuide::NullFram: return Make<GuideNullFramAction>(record);
    }
    return nullptr;
}

}  // namespace ringside::Guidesystem
