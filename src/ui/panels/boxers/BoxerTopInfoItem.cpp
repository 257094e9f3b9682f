#include "ui/panels/boxers/BoxerTopInfoItem.h"

#include "economy/boxers/BoxerManager.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Money.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

void BoxerTopInfoItem::OnAwake() {
    m_LevelP_Img.SetFillAmount(0);
    Listen(LogicEvent::Logic_ChangeBoxerPerson, [this](const Args& args) {
        if (args.Size() > 0) currBoxerData = args.Get<BoxerManager::Person>(0);
        ReshUI();
    });
    Listen(LogicEvent::Logic_BoxerPersonCanLv, &BoxerTopInfoItem::SetCanLv);
    Listen(LogicEvent::Logic_ReshBoxerPersonInfo, &BoxerTopInfoItem::ReshUI);
}

void BoxerTopInfoItem::ReshUI() {
    if (!currBoxerData) return;
    const BoxerPersonData& boxer = *currBoxerData;
    m_HeadIcon_Btn.SetSprite("boxerIcon", boxer.boxerInfoConfig->icon);
    m_Levle_Text.SetText(boxer.IsMaxLevel ? "MAX" : fmt::format("Level {0}", boxer.Level));

    const float target = boxer.IsMaxLevel ? 1 : Util::Division(boxer.CurExp, boxer.MaxExp);
    LevelTweener.Kill();
    if (target == 0) {
        m_LevelP_Img.SetFillAmount(0);
    } else if (m_LevelP_Img) {
        LevelTweener = Tweens::Fill(*m_LevelP_Img, target, kGlideSeconds).SetEase(Ease::Linear);
    }
    SetCanLv();
}

void BoxerTopInfoItem::SetCanLv() const {
    const bool canLevel = currBoxerData && currBoxerData->isCanLv;
    m_LevelUp_Btn.SetInteractable(canLevel);
    CanLvArrowTips.SetActive(canLevel);
}

void BoxerTopInfoItem::OnHeadIconClick() const {
    BoxerManager::Instance().OpenBoxerInfoUI();
}

void BoxerTopInfoItem::OnLevelUpClick() const {
    BoxerManager::Instance().OpenBoxerLvUI();
}

}  // namespace ringside::GameFramework::UI
