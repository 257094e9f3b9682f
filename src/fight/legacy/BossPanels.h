#pragma once

#include "data/save/legacy/OlderShopRecords.h"
#include "ui/framework/View.h"

// The screens of the boss fight, a side game that nothing leads to.
namespace ringside::GameFramework::UI {

/// One boss's entry: whether he can be taken on, and the way into the fight.
class BossItem final : public Widget {
public:
    void OnAwake() override;
    /// The boss and his level record.
    void RefreshData(const Args& arg) override;
    void CloseBossPanel();

private:
    void RefreshAutoEffient();
    void OnBossHeadImageClick();
    void OnLoadComplete();

    BoundButton m_BossHeadImage_Btn = BindClick("BossHeadImage#btn", &BossItem::OnBossHeadImageClick);
    BoundImage m_BossMask_Img = Bind("bossMask#img");
    BoundNode m_UnlockImg_Go = Bind("unlockImg#go");
    std::shared_ptr<KillBossDataItem> data;
    std::shared_ptr<LevelItemData> levelData;
    int serId = -1;
};

/// The fight's count-down and the boss's hit points.
class KillBossScenePanel final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { StopCountDown(); }
    void OnDestroy() override { StopCountDown(); }

private:
    void StopCountDown();
    void EveryHandle(int id, int time);
    void RefreshHp();
    void OnQuitClick();
    void OnLoadComplete();
    BigInteger FullHp() const;

    BoundSlider m_BloodRes_Sld = Bind("bloodRes#sld");
    BoundText m_HpLbl_Text = Bind("bloodRes#sld/hpLbl#text");
    BoundText m_TimeCount_Text = Bind("timeCount#text");
    BoundButton m_Quit_Btn = BindClick("quit#btn", &KillBossScenePanel::OnQuitClick);
    std::shared_ptr<KillBossDataItem> data;
    int serId = -1;
    bool m_quitting = false;
};

/// A damage label. Each refresh has it rise, fade and go back to the pool.
class Blood final : public Widget {
public:
    void OnAwake() override;
    void RefreshData(const Args& arg) override;
    void OnDestroy() override;

private:
    BoundText m_BloodLbl_Text = Bind("BloodLbl#text");
    Color color{1, 0, 0, 1};
    int serId = -1;
};

}  // namespace ringside::GameFramework::UI
