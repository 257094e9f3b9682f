/*
 * Keeps the requested hints in an ordered set and shows the arrow of the smallest one. A request
 * adds a kind, a use removes it, and both lead to OpenLoopGuide, which closes the arrows and opens
 * at most one. Messages about guides run it again, at once to hide a hint and a frame later to
 * show it. When the hints' module is closed, the requests are dropped.
 */
#include "tutorial/GuideProcess.h"

#include "economy/GameManager.h"
#include "framework/util/Util.h"
#include "tutorial/GuideSystem.h"

#include <utility>

namespace ringside::GameMain::Guide {
namespace {

bool IsRuning(int guideId) {
    return GuideSystem::Instance().GetGuideState(guideId) == EGuideState::Runing;
}

}  // namespace

GuideProcess& GuideProcess::Instance() {
    return Shared<GuideProcess>();
}

void GuideProcess::Init() {
    dicLoopGuideAction.clear();
    dicUseCount.clear();
    linkLoopGuide.clear();
    // Lets Init run again without hearing each message twice.
    StopListening();
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid), &GuideProcess::EnergyModule);
    const auto onGuide = [this] {
        if (!IsOpenLoopGuide) return;
        if (GuideSystem::Instance().IsGuiding()) {
            // The exchange returns the old value, so several messages in one frame start a single
            // routine.
            OpenLoopGuide();
        } else if (!std::exchange(isShowPending, true)) {
            StartRoutine(ShowNextFrame());
        }
    };
    Listen(LogicEvent::Logic_GuideState, onGuide);
    Listen(LogicEvent::Logic_GuideArrowShown, onGuide);
    EnergyModule();
}

void GuideProcess::EnergyModule() {
    IsOpenLoopGuide = GameManager::Instance().IsModuleOpen(ModuleOpenConst::OpenLoopGuid);
    if (IsOpenLoopGuide) return;
    linkLoopGuide.clear();
    OpenLoopGuide();
}

void GuideProcess::RegisteredLoopGuide(ELoopGuide eLoopGuide, Action OpenCallBack, Action CloseCallBack) {
    LoopGuideAction& hint = dicLoopGuideAction[eLoopGuide];
    // A new pair is taken only when both callbacks of the old one are empty.
    if (!hint.OpenGuide && !hint.CloseGuide) hint = {std::move(OpenCallBack), std::move(CloseCallBack)};
}

void GuideProcess::RequestOpenLoopGuide(ELoopGuide eLoopGuide) {
    if (!IsOpenLoopGuide || dicUseCount.contains(eLoopGuide)) return;
    if (eLoopGuide == ELoopGuide::RoomLv && (IsRuning(GuideId::kLevelUpBoxer) || IsRuning(GuideId::kUseSkill))) return;
    // A repeated request changes nothing, so the arrows are left alone.
    if (linkLoopGuide.insert(eLoopGuide).second) OpenLoopGuide();
}

void GuideProcess::UseLoopGuide(ELoopGuide eLoopGuide) {
    // A kind that was not requested is not marked as used and can still be requested later.
    if (!IsOpenLoopGuide || linkLoopGuide.erase(eLoopGuide) == 0) return;
    if (eLoopGuide != ELoopGuide::RoomLv) dicUseCount.insert(eLoopGuide);
    OpenLoopGuide();
}

void GuideProcess::OpenLoopGuide() {
    for (const auto& [kind, hint] : dicLoopGuideAction) hint.CloseGuide();
    if (linkLoopGuide.empty()) {
        currLoppGuide = ELoopGuide::Worker;
        return;
    }
    // The set is sorted by enum value: with Elevator (3) and Worker (2) requested, Worker comes
    // first.
    const ELoopGuide first = *linkLoopGuide.begin();
    Util::Log("Loop hint ", static_cast<int>(first));
    // A kind with no arrow to show is not the one shown: the boxer guide asks which that is.
    const auto hint = dicLoopGuideAction.find(first);
    if (hint == dicLoopGuideAction.end() || !hint->second.OpenGuide || dicUseCount.contains(first)) return;
    currLoppGuide = first;
    // The kind is recorded before this return, so currLoppGuide is right even while the hint waits
    // out of sight.
    if (GuideSystem::Instance().IsGuiding()) return;
    hint->second.OpenGuide();
}

Routine GuideProcess::ShowNextFrame() {
    co_await NextFrame{};
    // Cleared before showing, so that a later message can start a new routine.
    isShowPending = false;
    if (IsOpenLoopGuide) OpenLoopGuide();
}

}  // namespace ringside::GameMain::Guide
