/*
 * Shows the multiplier of the tier just signed beside that of the tier one id lower, both read
 * afresh each time the view opens, while an effect node turns without end.
 */
#include "ui/main/hud/ChangeBaseEffect.h"

#include "economy/GameManager.h"
#include "engine/tween/Tweens.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {
namespace {

constexpr Vector3 kHalfTurn{0, 0, -180};
constexpr float kHalfTurnSeconds = 10;

}  // namespace

void ChangeBaseEffect::OnOpen() {
    // Later openings keep the running turn, as a second endless one would compete for the same
    // node.
    if (!m_turn) {
        m_turn =
            Tweens::LocalRotate(*m_Effect_Go.GetNode(), kHalfTurn, kHalfTurnSeconds).SetEase(Ease::Linear).SetLoops(-1);
    }

    const GameManager& game = GameManager::Instance();
    const auto signedTier = game.GetCurReplaceBoxer();
    const auto tierBelow = game.GetReplaceBoxerItemById(signedTier->id - 1);
    m_CurText_Text.SetText(MultiplierText(static_cast<float>(signedTier->mu)));
    // With no tier below, the old multiplier reads as 1.
    m_FrontText_Text.SetText(MultiplierText(tierBelow ? static_cast<float>(tierBelow->mu) : 1));
    ShowEnergyIcon(m_FrontEnergyIcon_Img);
    ShowEnergyIcon(m_CurEnergyIcon_Img);
}

}  // namespace ringside
