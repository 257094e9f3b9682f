/*
 * Runs the blocker at the tower's end, from the offer through the running research to its removal.
 * Create subscribes and builds the model and form, SetData supplies the record, and OnFrame then
 * counts seconds and tells the form where to float. The state lives in the shared record; it is
 * changed by messages and, at the end of the count, by CountSecond.
 */
#include "club/tower/GroupResearch.h"

#include "engine/core/Time.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr char kModel[] = "GroupResearch";
constexpr char kForm[] = "Prefabs/UI/Room/GroupResearchUI";

}  // namespace

std::vector<std::string> GroupResearch::Templates() {
    return {kForm, ModelTemplate(kModel)};
}

void GroupResearch::Create() {
    Listen(LogicEvent::Logic_ChangeGroupResearchState, &GroupResearch::ChangeState);
    Listen(LogicEvent::Logic_RemoveGroupResearch, &GroupResearch::Remove);
    Listen(LogicEvent::Logic_LookAdsGroupResearch, &GroupResearch::LookAds);
    Listen(GlobalEventType::GamePause, &GroupResearch::OnGamePause);
    OpenForm(kForm);
    CreateModel(kModel, "UIrootPoint");
}

// Must follow Create before the next frame or message, because OnFrame and the handlers read Data,
// which is null until then.
void GroupResearch::SetData(std::shared_ptr<GroupResearchData> data, Vector3 Pos) {
    Data = std::move(data);
    Data->ReshData();
    const std_RoomResearch_data& row = *Data->Research_Data;
    MsgDispatcher::SendMessage(LogicEvent::Logic_SetGroupResearchUIData,
                               {row.needGolds, row.needDiamond, row.needTimes});
    MoveTo(Pos);
    AnnounceState();
}

void GroupResearch::Shutdown() {
    TowerFoot::Shutdown();
    StopListening();
}

void GroupResearch::OnFrame(Vector2 anchorPoint) {
    // An empty weekTime counts at once, so a research that ran out while the game was closed ends
    // in the first frame.
    const bool isSecondOver = !weekTime || Time::Now() - *weekTime > 1;
    if (Data->eGroupResearch == EGroupResearch::Research && isSecondOver) CountSecond();
    MsgDispatcher::SendMessage(LogicEvent::Logic_GroupResearchUI, {anchorPoint});
}

void GroupResearch::CountSecond() {
    weekTime = Time::Now();
    ++Data->times;
    // The divisor is at least 1, for a research that needs no time. The time left below stops at
    // 0, since an advertisement or an absence can carry times past the end.
    const float progress = static_cast<float>(Data->times) / static_cast<float>(std::max(Data->ResearchTimes, 1));
    const std::string timeLeft = TimeHelper::ToDDHHMMSS(std::max(Data->ResearchTimes - Data->times, 0));
    MsgDispatcher::SendMessage(LogicEvent::Logic_SetGroupResearchTimes, {progress, timeLeft});
    if (Data->times < Data->ResearchTimes) return;
    // Set before the announcement, which reads the state from Data.
    Data->eGroupResearch = EGroupResearch::ResearchOver;
    AnnounceState();
}

void GroupResearch::AnnounceState() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_ChangeGroupResearchState, {Data->eGroupResearch});
}

void GroupResearch::ChangeState(const Args& args) {
    const auto state = args.Find<EGroupResearch>(0);
    if (!state) return;
    // It hears its own announcements too, and they must not start a running research over.
    if (Data->eGroupResearch == EGroupResearch::Research && state != EGroupResearch::ResearchOver) return;
    Data->eGroupResearch = *state;
    // ReshData measures the elapsed time from this moment.
    if (state == EGroupResearch::Research) Data->startTime = TimeManager::GetNowTimeInt();
}

void GroupResearch::LookAds(const Args& args) {
    const auto seconds = args.Find<int>(0);
    if (!seconds) return;
    // Also kept in adsTimes, because ReshData recomputes times from scratch and would otherwise
    // drop the gain. In a running research with 200 of 600 seconds counted, 300 more give 500;
    // clearing weekTime makes the next frame count 501 and refresh the display.
    Data->adsTimes += *seconds;
    Data->times += *seconds;
    weekTime.reset();
}

void GroupResearch::OnGamePause(const Args& args) {
    if (args.Find<bool>(0) == false) Data->ReshData();
}

void GroupResearch::Remove() {
    RemoveResearch();
    Shutdown();
}

}  // namespace ringside
