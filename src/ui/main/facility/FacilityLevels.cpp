/*
 * Puts the lab and the elevator behind one set of rules for buying levels. A constructor copies
 * what it needs from the record and the configuration, Price and CanAfford ask GameManager for the
 * cost and the money, and Buy checks again before it sends the message. The copied level and cost
 * cut do not follow later changes, so a new object is needed after a purchase.
 */
#include "ui/main/facility/FacilityLevels.h"

#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Money.h"
#include "tutorial/GuideSystem.h"

namespace ringside {

// The stage is worked out from m_level, so m_level must stay declared before m_stage.
FacilityLevels::FacilityLevels(const std::shared_ptr<BioLabItemData>& lab)
    : m_isLab(true),
      m_record(lab),
      m_id(lab->id),
      m_level(lab->level),
      m_lastLevel(GameManager::Instance().GetLastBioConfig()->level),
      m_costCut(lab->reductCost),
      m_stage(LevelStage::From(GameManager::Instance().GetBioLabLvInterval(m_level), m_level)) {}

FacilityLevels::FacilityLevels(const std::shared_ptr<PipeItemData>& elevator)
    : m_isLab(false),
      m_record(elevator),
      m_id(elevator->id),
      m_level(elevator->level),
      m_lastLevel(GameManager::Instance().GetLastPipeConfig()->level),
      m_costCut(elevator->reductCost),
      m_stage(LevelStage::From(GameManager::Instance().GetPipeLvInterval(m_level), m_level)) {}

BigInteger FacilityLevels::Price(int levels) const {
    const GameManager& game = GameManager::Instance();
    int reachedId = 0;
    const BigInteger cost =
        m_isLab ? game.BatUpBioLab(m_id, levels, reachedId) : game.BatUpPipe(m_id, levels, reachedId);
    // The cut is a fraction: at 0.2 a cost of 1000 becomes 800.
    return Util::MulityWithFloat(cost, 1 - m_costCut);
}

bool FacilityLevels::CanAfford(int levels) const {
    return GameManager::Instance().GetCurMoney() >= Price(levels);
}

void FacilityLevels::Buy(int levels, Vector3 rewardsFrom) const {
    // The controllers do not look into the wallet, and a cost cut may have ended since the button was drawn.
    if (LevelsLeft() == 0 || !CanAfford(levels)) return;
    PlaySound(AudioDefine::LvBtnClick);
    if (!m_isLab) GuideSystem::SendGuideEvent(GuideConst::OverEvent::ElevatorLvBy2);
    MsgDispatcher::SendMessage(m_isLab ? LogicEvent::Logic_UpBioLab : LogicEvent::Logic_UpPipe,
                               {m_record, levels, rewardsFrom});
}

float FacilityMultiplier() {
    const GameManager& game = GameManager::Instance();
    // The two factors multiply each other: 2 and 3 give 6.
    return game.GetBoxerMuById(game.GetCurMatchId()) * static_cast<float>(game.GetStarBoxerMu());
}

}  // namespace ringside
