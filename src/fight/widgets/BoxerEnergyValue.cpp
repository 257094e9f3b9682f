/*
 * Drives one bar from bus messages, in a mode chosen on waking by whether the parent node carries
 * a PlayerEntity. Without one, messages bring an energy and its full amount; with one, the number
 * is hidden and each message takes a share off the fill. The fill itself is this class's only
 * record of the health left.
 */
#include "fight/widgets/BoxerEnergyValue.h"

#include "economy/GameManager.h"
#include "engine/canvas/Image.h"
#include "fight/characters/PlayerEntity.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/util/Util.h"

namespace ringside {

void BoxerEnergyValue::OnAwake() {
    m_Shandian1_Img.SetSprite("WorldIcon", "EnergyIcon" + std::to_string(GameManager::Instance().GetCurMatchId()));
    // The instance id in the channel addresses this one bar.
    Listen(Channel(LogicEvent::Logic_RefreshBoxerHeadEnergy, GetNode().GetInstanceID()),
           &BoxerEnergyValue::RefreshBioLabEmployee);

    const Node* boxer = GetNode().Parent();
    const auto* fighter = boxer ? boxer->GetComponent<PlayerEntity>() : nullptr;
    if (!fighter) {
        Listen(LogicEvent::Logic_RefreshBoxerHeadEnergy, &BoxerEnergyValue::RefreshBioLabEmployee);
        return;
    }
    m_EnergyValue_Text.SetActive(false);
    // The corner is part of the channel, so a bar hears only the losses of its own side.
    const std::string losses = Channel(LogicEvent::Logic_RefreshMatchBoxerValue, fighter->GetCorner());
    if (fighter->GetCorner() == Corner::Player) {
        Listen(losses, &BoxerEnergyValue::RefreshMatchBoxerValue1);
    } else {
        m_Image_Img.SetSprite("Kit", "BarRed");
        Listen(losses, &BoxerEnergyValue::RefreshMatchBoxerValue0);
    }
}

void BoxerEnergyValue::RefreshData(const Args& arg) {
    m_EnergyValue_Text.SetText(ViewExtension::ToTextStr(arg.Get<BigInteger>(0)));
}

void BoxerEnergyValue::RefreshBioLabEmployee(const Args& arg) {
    const BigInteger energy = std::max(arg.Get<BigInteger>(0), BigInteger{0});
    RefreshData({energy});
    m_Image_Img.SetFillAmount(Util::Division(energy, arg.Get<BigInteger>(1)));
}

void BoxerEnergyValue::RefreshMatchBoxerValue0(const Args& arg) {
    const float loss = arg.Get<float>(0);
    // A loss of 0 on an empty bar would otherwise announce the defeat again.
    if (loss > 0 && Lose(loss)) MsgDispatcher::SendMessage(LogicEvent::Logic_enemyHpIsZero);
}

bool BoxerEnergyValue::Lose(float loss) {
    // Clamping makes the test below exact: a fill of 0.2 less 0.5 gives 0, not -0.3.
    const float left = std::max(m_Image_Img->FillAmount() - loss, 0.0f);
    m_Image_Img.SetFillAmount(left);
    return left == 0;
}

}  // namespace ringside
