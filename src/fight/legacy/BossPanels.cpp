/*
 * Leads from a boss's entry into his fight and back, with a scene load each way. Each side
 * subscribes to SceneLoadComplete, asks for the scene, and finishes its work in OnLoadComplete,
 * where it unsubscribes and replaces the open forms. During the fight the panel runs a count-down
 * and redraws the hit points on a bus message, adding a Blood label each time. The quit button and
 * the end of the count-down share one way out.
 */
#include "fight/legacy/BossPanels.h"

#include "economy/GameManager.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/scene/SceneManager.h"
#include "framework/time/TimeFormat.h"
#include "framework/time/TimeManager.h"
#include "framework/util/Money.h"
#include "ui/framework/Behaviours.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {
namespace {

SceneManager& SceneLoader() {
    return GameFrameEntry::GetModule<SceneManager>();
}

/// "00:01:30", or "2.00:01:30" from a day on.
std::string TimeSpanText(int seconds) {
    // 172890 seconds are 2 whole days and 90 seconds over, which gives "2." followed by the clock
    // text for 90.
    const int days = seconds / kSecondsPerDay;
    return (days > 0 ? std::to_string(days) + "." : "") + TimeFormat::SecondToHoursStr(seconds % kSecondsPerDay);
}

}  // namespace

void BossItem::OnAwake() {
    Listen(LogicEvent::Logic_RefreshRingGrilItem, &BossItem::RefreshAutoEffient);
}

void BossItem::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<KillBossDataItem>>(0);
    levelData = arg.Get<std::shared_ptr<LevelItemData>>(1);
    RefreshAutoEffient();
}

void BossItem::RefreshAutoEffient() {
    // The bus can call this before RefreshData has delivered the two records.
    if (!data || !levelData) return;
    const bool available = GameManager::Instance().GetGainMoneyEffient() >= data->incomeSEC && levelData->isOpen;
    m_BossMask_Img.SetActive(!available);
    m_UnlockImg_Go.SetActive(levelData->isUnlock);
}

void BossItem::OnBossHeadImageClick() {
    if (!data || !levelData) return;
    // An entry with isUnlock set only selects its level; the fight is entered from the others.
    if (levelData->isUnlock) {
        levelData->isChoose = true;
        GameManager::Instance().SetLevelItemData(levelData);
        return;
    }
    // Subscribed before the load is requested, so that even a load finishing at once is noticed.
    SceneLoader().SceneLoadComplete.Add({this, &BossItem::OnLoadComplete});
    SceneLoader().EnterScene(SceneName::BossPk);
}

void BossItem::OnLoadComplete() {
    // Left subscribed, the entry would open the fight panel again after the next load, such as the
    // one back to the game scene.
    SceneLoader().SceneLoadComplete.Remove({this, &BossItem::OnLoadComplete});
    // The other timers belong to the economy and the save, which go on while the boss is fought.
    UIManager::Instance().ClearAllUI();
    // Sent before the form opens, because OnOpen reads the current boss just once.
    MsgDispatcher::SendMessage(LogicEvent::Logic_SetBossData, {data});
    serId = UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::KillBossScenePanel, UIGroupType::Dialog);
}

void BossItem::CloseBossPanel() {
    if (serId != -1) UIManager::Instance().CloseUIForm(std::exchange(serId, -1));
}

void KillBossScenePanel::OnAwake() {
    Listen(LogicEvent::Logic_RefreshBossHp, &KillBossScenePanel::RefreshHp);
}

void KillBossScenePanel::OnOpen() {
    // A panel opened a second time would otherwise still ignore its quit button.
    m_quitting = false;
    data = GameManager::Instance().GetCurBossItemData();
    m_BloodRes_Sld.SetActive(data != nullptr);
    m_TimeCount_Text.SetActive(data != nullptr);
    if (!data) return;
    m_TimeCount_Text.SetText(TimeSpanText(data->countTIME));
    // Running out calls the same handler as the quit button. The id is kept so that closing or
    // destroying the panel can take the timer away before it calls back.
    serId = TimeManager::Instance().AddCoundDown(data->countTIME, {this, &KillBossScenePanel::OnQuitClick},
                                                 {this, &KillBossScenePanel::EveryHandle});
    m_BloodRes_Sld.SetValue(1);
    m_HpLbl_Text.SetText(FullHp().ToString());
}

void KillBossScenePanel::StopCountDown() {
    // Closing, destroying and leaving the scene can all come here, so the id is given up on first
    // use and later calls pass -1.
    TimeManager::RemoveTime(std::exchange(serId, -1));
}

void KillBossScenePanel::EveryHandle(int /*id*/, int time) {
    m_TimeCount_Text.SetText(TimeSpanText(time));
}

BigInteger KillBossScenePanel::FullHp() const {
    return Util::GetPowByInteger(data->bossHP.at(0), data->bossHP.at(1));
}

void KillBossScenePanel::RefreshHp() {
    if (!data) return;
    const BigInteger& hp = GameManager::Instance().GetBossHp();
    // The division is done in floating point: 250 of 1000 gives 0.25, where whole numbers would
    // give 0 for anything below full.
    m_BloodRes_Sld.SetValue(static_cast<float>(hp.ToDouble() / FullHp().ToDouble()));
    m_HpLbl_Text.SetText(hp.ToString());
    if (auto* blood = UITools::CreateUIWidget(&GetNode(), ResPathDefine::WidgetPath::Blood)) blood->RefreshData({});
}

void KillBossScenePanel::OnQuitClick() {
    // The button and the timer may both fire while the scene loads; only the first gets past, so
    // there is one subscription and one load.
    if (std::exchange(m_quitting, true)) return;
    SceneLoader().SceneLoadComplete.Add({this, &KillBossScenePanel::OnLoadComplete});
    SceneLoader().EnterScene(SceneName::GameScene);
}

void KillBossScenePanel::OnLoadComplete() {
    StopCountDown();
    SceneLoader().SceneLoadComplete.Remove({this, &KillBossScenePanel::OnLoadComplete});
    UIManager::Instance().ClearAllUI();
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::backGround, UIGroupType::Window);
}

void Blood::OnAwake() {
    // The original colour is remembered because the fade leaves the label transparent, and each
    // refresh has to start from it.
    if (m_BloodLbl_Text) color = m_BloodLbl_Text->GetColor();
}

void Blood::RefreshData(const Args& /*arg*/) {
    constexpr float kRiseSeconds = 5;
    constexpr float kFadeSeconds = 0.5f;
    constexpr int kStayMilliseconds = 500;
    if (!m_BloodLbl_Text) return;
    Text& label = *m_BloodLbl_Text.operator->();
    // A label refreshed again may still be moving and fading from its last use, so those tweens
    // end before the colour is restored.
    Tweens::Kill(GetNode());
    Tweens::Kill(label);
    label.SetColor(color);
    Tweens::MoveY(GetNode(), m_BloodLbl_Text.Position().y, kRiseSeconds);
    Tweens::Tint(label, color.WithAlpha(0), kFadeSeconds);
    // An older timer would send the label back too early. The new one lasts 500 milliseconds, just
    // as long as the fade, so only the first tenth of the 5-second rise is seen.
    TimeManager::RemoveTime(serId);
    serId = TimeManager::SetCountDownByMillisecond(kStayMilliseconds, {this, [this] { Recycle(); }});
}

void Blood::OnDestroy() {
    // The timer's callback uses this object and must not outlive it.
    TimeManager::RemoveTime(serId);
}

}  // namespace ringside::GameFramework::UI
