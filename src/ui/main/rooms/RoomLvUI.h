#pragma once

#include "club/rooms/RoomData.h"
#include "ui/framework/View.h"

#include <array>
#include <map>

namespace ringside::GameFramework::UI {

/// The window that sells a room's levels in batches, and shows what a batch would bring.
class RoomLvUI final : public View {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    /// The batch that reaches the next stage.
    static constexpr int kToNextStage = -1;
    static constexpr std::array kBatches{1, 10, 50, kToNextStage};

    /// One line of the window: the present figure and what the batch adds.
    struct Figure {
        BoundText current;
        BoundText gain;
        BoundImage energyIcon;
    };

    Figure BindFigure(std::string_view item, std::string_view name, std::string_view icon = {}) const;

    void OpenRoomLv();
    /// Works out the room without skills, and the prices of all levels in reach.
    void GetRoomData();
    void ChoseMultiple(std::size_t index);
    void CalculationNumValue(int batch);
    void Refresh();
    void ShowGains() const;
    void SetTextColor() const;
    void OnBtnLvUpClick();
    bool IsMaxLv() const;
    bool CanLvMoney() const;

    BoundButton m_BtnClose_Btn = BindClick("BG/btnClose#btn", &RoomLvUI::Close);
    BoundImage m_IMGRoomLvP_Img = Bind("BG/LvP/bg/IMGRoomLvP#img");
    BoundText m_TxtReward_Text = Bind("BG/LvP/txtReward#text");
    BoundText m_NextstageRoomLv_Text = Bind("BG/LvP/NextstageRoomLv#text");
    BoundText m_TxtRoomName_Text = Bind("BG/titleBG/txtRoomName#text");
    Figure m_production = BindFigure("Item_RoomSumP", "RoomSumP", "imgRoomSumPCurr");
    Figure m_cycle = BindFigure("Item_workerOnceP", "OnceP", "imgworkerOncePCurrValue");
    Figure m_speed = BindFigure("Item_workerSpeedP", "SpeedP", "imgworkerSpeedPCurr");
    Figure m_rest = BindFigure("Item_workerIdelTime", "IdelTime");
    Figure m_workers = BindFigure("Item_workerNum", "Num");
    BoundButton m_BtnLvUp_Btn = BindClick("BG/Bottom/BtnLvUp#btn", &RoomLvUI::OnBtnLvUpClick);
    BoundText m_buyLabel = Bind("BG/Bottom/BtnLvUp#btn/Face/Label");
    BoundText m_TxtNeedGolds_Text = Bind("BG/Bottom/txtNeedGolds#text");
    std::array<BoundNode, kBatches.size()> multipleBtnChoise;

    std::shared_ptr<RoomData> currRoomData;
    // The room at its level and at the batch's, both without skills.
    RoomData currRoomTempData;
    RoomData NextRoomData;
    /// By level, the price of the next.
    std::map<int, BigInteger> costCash;
    BigInteger NextLvCost;
    int currChoseLv = 1;
};

}  // namespace ringside::GameFramework::UI
