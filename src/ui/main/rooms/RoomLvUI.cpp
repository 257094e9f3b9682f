/*
 * Shows a room's figures, previews what a batch of levels would add, and buys that batch. Opening
 * reads the room and prices the levels ahead, and choosing a batch then sums those prices and
 * builds the preview that Refresh displays. A purchase is sent over the bus, after which the room
 * is read and priced again. CalculationNumValue depends on the prices from GetRoomData, so that
 * call must come first.
 */
#include "ui/main/rooms/RoomLvUI.h"

#include "club/ClubIds.h"
#include "club/rooms/RoomDataManager.h"
#include "data/localization/Localization.h"
#include "data/tables/ConfisHelper.h"
#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/Money.h"
#include "framework/util/StringTools.h"
#include "framework/util/ViewExtension.h"
#include "services/analytics/ReporterEventDefine.h"
#include "ui/main/common/LevelStage.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;
using ViewExtension::ToTextStr;

constexpr int kMaxLv = RoomDataManager::MaxLv;

LevelStage StageOf(const RoomData& room) {
    return LevelStage::From(room.RoomIntervalData, room.RoomLv);
}

// Works on its own copy, so the real room is untouched. Skill effects are cleared and the figures
// recomputed once level and workers are set. Since both sides of a comparison pass through here, a
// running skill does not distort the gains.
RoomData PreviewAt(RoomData room, int level) {
    room.ResetSkillOffset();
    room.RoomLv = level;
    room.EnergyProductionNum = ConfisHelper::GetRoomResData(level)->workerNumber;
    room.RefreshData();
    return room;
}

Color ColorOf(bool isSkilled) {
    return isSkilled ? FigureColor::kSkilled : FigureColor::kPlain;
}

}  // namespace

// The gain's text is a child of the current value's text. Without an icon name, energyIcon stays
// unbound.
RoomLvUI::Figure RoomLvUI::BindFigure(std::string_view item, std::string_view name, std::string_view icon) const {
    const std::string current = fmt::format("BG/Middle/VerLayout/{}/ValueBG/txtworker{}CurrValue#text", item, name);
    Figure figure{Bind(current), Bind(fmt::format("{}/txtworker{}NextValue#text", current, name))};
    if (!icon.empty()) figure.energyIcon = Bind(fmt::format("{}/{}#img", current, icon));
    return figure;
}

void RoomLvUI::AutoInitComponent(Node&) {
    for (std::size_t i = 0; i < kBatches.size(); ++i) {
        const std::string button = fmt::format("BG/Bottom/LvMutilpBtn#go/Batch{}", i);
        BindClick(button, {this, [this, i] { ChoseMultiple(i); }});
        multipleBtnChoise[i] = Bind(button + "/imgChose");
    }
}

// Registered once and kept while the window is closed, hence the test whether it is open.
void RoomLvUI::OnAwake() {
    // A skill that ends may take its price cut with it.
    Listen(Logic_EmployeeUseSkillOver, [this] {
        if (RoomDataManager::isOpenRoomLVUI()) OpenRoomLv();
    });
}

void RoomLvUI::OnOpen() {
    Listen(Logic_PlayRoomLvStageEffect, [this](const Args& args) {
        GameManager::Instance().CreateMoneyFlyEffect(m_TxtReward_Text.Position(), FlyingCoin::Diamond, args.Get<int>(0),
                                                     0, nullptr, true, CoinLayer::OverOpenWindows);
    });
    Listen(GlobalEventType::AndroidBackKey, &RoomLvUI::Close);
    Listen(Logic_RefreshMoney, &RoomLvUI::SetTextColor);
    ReportCount(ReporterEventDefine::Room_LVup_Show);
    OpenRoomLv();
    RoomDataManager::SetIsOpenRoomLVUI(true);
}

void RoomLvUI::OnClose() {
    RoomDataManager::SetIsOpenRoomLVUI(false);
    // Must name the same messages that OnOpen listens to, since each opening registers them anew.
    for (const auto name : {Logic_PlayRoomLvStageEffect, GlobalEventType::AndroidBackKey, Logic_RefreshMoney}) {
        StopListening(name);
    }
}

// Fetches the room again and returns to the first batch, also when a skill ends while the window
// is open.
void RoomLvUI::OpenRoomLv() {
    currRoomData = RoomDataManager::LvRoomData();
    GetRoomData();
    ChoseMultiple(0);
}

// Fills costCash, keyed by the level a step starts from, far enough for the largest batch and for
// the next stage.
void RoomLvUI::GetRoomData() {
    const RoomData& room = *currRoomData;
    currRoomTempData = PreviewAt(room, room.RoomLv);

    costCash.clear();
    // At level 12, with a largest batch of 10 and a stage that ends at 24, reach is max(22, 25) =
    // 25, so steps 12 to 24 are priced. The cap stops the table lookup at the highest level.
    const int reach = std::min(std::max(room.RoomLv + std::ranges::max(kBatches), StageOf(room).maxLv + 1), kMaxLv);
    for (int level = room.RoomLv; level < reach; ++level) {
        const BigInteger cost = Util::GetPowByString(ConfisHelper::GetRoomResData(level)->moneyCost, true, true);
        // LvUpCost is the share taken off: a cost of 1000 with a multiple of 2 and a cut of 0.1
        // comes to 1800.
        costCash[level] = Util::MulityWithFloat(cost * room.Costmultiple, 1 - room.LvUpCost);
    }
}

void RoomLvUI::ChoseMultiple(std::size_t index) {
    for (std::size_t i = 0; i < kBatches.size(); ++i) multipleBtnChoise[i].SetActive(i == index);
    CalculationNumValue(kBatches[index]);
}

// Going to the next stage from level 12, in a stage that ends at 24, targets 25 and adds up
// thirteen steps. At the highest level the target equals the level, so the loop is empty and the
// cost is 0.
void RoomLvUI::CalculationNumValue(int batch) {
    currChoseLv = batch;
    const int level = currRoomData->RoomLv;
    const int target = std::min(batch == kToNextStage ? StageOf(*currRoomData).maxLv + 1 : level + batch, kMaxLv);
    NextRoomData = PreviewAt(*currRoomData, target);
    NextLvCost = 0;
    for (int step = level; step < target; ++step) NextLvCost += costCash.at(step);
    Refresh();
}

void RoomLvUI::Refresh() {
    const RoomData& room = *currRoomData;
    m_TxtRoomName_Text.SetText(fmt::format("NO.{0} {1} Lv{2}", room.SID % kRoomIdsPerWorld, room.Name(), room.RoomLv));
    m_production.current.SetText(RateText(room.RoomProductionEnergy));
    m_cycle.current.SetText(ToTextStr(room.OnceProductionEnergy));
    m_speed.current.SetText(RateText(room.ProductionEnergySpeed));
    m_rest.current.SetText(ToTextStr(room.IdleTime));
    m_workers.current.SetNumber(room.EnergyProductionNum);
    for (const Figure* figure : {&m_production, &m_cycle, &m_speed}) ShowEnergyIcon(figure->energyIcon);
    ShowGains();

    const LevelStage stage = StageOf(room);
    m_TxtNeedGolds_Text.SetText(IsMaxLv() ? Localization::Get("PRICE_MAX") : ToTextStr(NextLvCost));
    m_IMGRoomLvP_Img.SetFillAmount(IsMaxLv() ? 1 : stage.Progress(room.RoomLv));
    m_NextstageRoomLv_Text.SetText(
        StringTools::Format(Localization::Get("NEXT_BOOST"), {std::to_string(std::min(stage.maxLv + 1, kMaxLv))}));
    if (!IsMaxLv()) m_TxtReward_Text.SetText(fmt::format("+{}", stage.reward));
    SetTextColor();
}

// At the highest level there is nothing to compare, so fixed zeros are shown.
void RoomLvUI::ShowGains() const {
    if (IsMaxLv()) {
        for (const Figure* figure : {&m_cycle, &m_rest, &m_workers}) figure->gain.SetText("+0");
        for (const Figure* figure : {&m_production, &m_speed}) figure->gain.SetText("+0/s");
        return;
    }
    const RoomData& now = currRoomTempData;
    const RoomData& next = NextRoomData;
    // Rest and speed may also fall. A negative number brings its own minus sign, so a plus is
    // added just for a rise.
    const float rest = ViewExtension::LessFloat(next.IdleTime, now.IdleTime);
    const BigInteger speed = next.ProductionEnergySpeed - now.ProductionEnergySpeed;
    m_production.gain.SetText("+" + RateText(next.RoomProductionEnergy - now.RoomProductionEnergy));
    m_cycle.gain.SetText("+" + ToTextStr(next.OnceProductionEnergy - now.OnceProductionEnergy));
    m_speed.gain.SetText((speed > 0 ? "+" : "") + RateText(speed));
    m_rest.gain.SetText((rest > 0 ? "+" : "") + ToTextStr(rest));
    m_workers.gain.SetText(fmt::format("+{}", next.EnergyProductionNum - now.EnergyProductionNum));
}

// Also runs alone whenever the money changes, so it relies on the cost and room already loaded. A
// price cut by a skill gets the skilled colour, but a lack of money overrides it.
void RoomLvUI::SetTextColor() const {
    const RoomData& room = *currRoomData;
    const bool canBuy = CanLvMoney();
    m_BtnLvUp_Btn.SetInteractable(canBuy);
    m_buyLabel.SetColor(canBuy ? FigureColor::kPlain : ViewExtension::UnActiveTextColor);
    m_TxtNeedGolds_Text.SetColor(canBuy ? ColorOf(room.LvUpCost != 0) : FigureColor::kLacking);

    // The neutral values differ: 0 for the rest offset and 1 for the speed offset. Production
    // depends on both, so either one colours it.
    const bool restsLess = room.IdleTimeOffset != 0;
    const bool worksFaster = room.ProductionEnergySpeedOffset != 1;
    m_production.current.SetColor(ColorOf(restsLess || worksFaster));
    m_speed.current.SetColor(ColorOf(worksFaster));
    m_rest.current.SetColor(ColorOf(restsLess));
}

void RoomLvUI::OnBtnLvUpClick() {
    if (!CanLvMoney()) {
        PlaySound(AudioDefine::UnClickAudio);
        Refresh();
        return;
    }
    GameManager::Instance().ReductMoney(NextLvCost);
    MsgDispatcher::SendMessage(Logic_BuildLv, {currRoomData->SID, NextRoomData.RoomLv});
    // Reads the level through currRoomData again, so the message must have raised it by now. The
    // chosen batch is kept, which lets the player buy the same step repeatedly.
    GetRoomData();
    CalculationNumValue(currChoseLv);
    PlaySound(AudioDefine::LvBtnClick);
}

bool RoomLvUI::IsMaxLv() const {
    return currRoomData->RoomLv >= kMaxLv;
}

// A balance equal to the cost is refused. The level test is needed as well, because the cost at
// the highest level is 0 and almost any balance would exceed it.
bool RoomLvUI::CanLvMoney() const {
    return GameManager::Instance().GetCurMoney() > NextLvCost && !IsMaxLv();
}

}  // namespace ringside::GameFramework::UI
