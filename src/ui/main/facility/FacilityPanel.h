#pragma once

#include "ui/framework/View.h"
#include "ui/main/facility/FacilityLevels.h"

namespace ringside {

/// The level-up window of the lab or the elevator: the stage, the choice of a batch, its price and the purchase.
/// Each of the two adds its own figures. Closing only hides it.
class FacilityPanel : public Widget {
public:
    void OnAwake() override;

protected:
    /// Draws everything anew, keeping the chosen batch.
    void Refresh();

    /// The facility of the record that it shows.
    virtual FacilityLevels Subject() const = 0;
    virtual void ShowFigures() const = 0;
    /// What that many levels would add.
    virtual void ShowGains(int levels) const = 0;
    virtual std::string LevelCaption() const = 0;

    /// Binds a text of the column of gains, which is hidden at the last level.
    BoundText BindGain(std::string_view path);
    void BindEnergyIcon(std::string_view path) { m_energyIcons.emplace_back(Bind(path)); }

    /// A table's amount times the boxer's multiplier and a skill's factor.
    static BigInteger Scaled(const std::string& amount, float skill = 1);
    /// "+1.20K": the rise from one table amount to another, times the boxer's multiplier.
    static std::string GainText(const std::string& now, const std::string& next);
    static void ShowFigure(const BoundText& label, std::string text, bool isSkilled);

private:
    enum class Batch { One, Ten, Fifty, Max };

    void Choose(Batch batch);
    /// The levels of the chosen batch, up to the last one.
    int BatNum(const FacilityLevels& facility) const;
    void SetUpBtn() const;
    void RefreshMoney() const;
    void RefreshMatchId() const;
    void ShowStage(const FacilityLevels& facility) const;
    void OnUpBtnClick() const;
    void OnCloseBtnClick() const;

    BoundImage m_IMGRoomLvP_Img = Bind("bg/LvP/bg/IMGRoomLvP#img");
    BoundText m_TxtReward_Text = Bind("bg/LvP/txtReward#text");
    BoundText m_NextstageRoomLv_Text = Bind("bg/LvP/NextstageRoomLv#text");
    BoundText m_Level_Text = Bind("Up/level#text");
    BoundButton m_CloseBtn_Btn = BindClick("closeBtn#btn", &FacilityPanel::OnCloseBtnClick);
    BoundToggle m_X1_Tog = BindChoice("down/x1#tog", {this, [this] { Choose(Batch::One); }});
    BoundToggle m_X10_Tog = BindChoice("down/x10#tog", {this, [this] { Choose(Batch::Ten); }});
    BoundToggle m_X50_Tog = BindChoice("down/x50#tog", {this, [this] { Choose(Batch::Fifty); }});
    BoundToggle m_Max_Tog = BindChoice("down/max#tog", {this, [this] { Choose(Batch::Max); }});
    BoundButton m_UpBtn_Btn = BindClick("down/upBtn#btn", &FacilityPanel::OnUpBtnClick);
    BoundText m_UpColorTxt_Text = Bind("down/upBtn#btn/Face/UpColorTxt#text");
    BoundText m_Cost_Text = Bind("down/cost#text");
    std::vector<BoundText> m_gains;
    std::vector<BoundImage> m_energyIcons;

    Batch bat = Batch::One;
};

}  // namespace ringside
