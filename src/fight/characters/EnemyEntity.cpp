/*
 * Gives the rival its finisher and its answer to taps. Each tap message rocks the figure, pays a
 * coin and raises the streak, whose count is shared with the economy through SetCombooTimes.
 */
#include "fight/characters/EnemyEntity.h"

#include "economy/GameManager.h"
#include "engine/scene/Templates.h"
#include "fight/purse/Purse.h"
#include "fight/widgets/Comboo.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {
namespace {

constexpr Vector3 kComboPosition{0, 3.41f, 0};
constexpr Vector3 kComboRotation{0, 97, 0};
constexpr float kPercent = 100;

}  // namespace

void EnemyEntity::AddListener() {
    // The economy outlives the fighter, so a streak from the last bout is wiped here.
    GameManager::Instance().SetCombooTimes(0);
    PlayerEntity::AddListener();
    Listen(OwnChannel(LogicEvent::Logic_EnemyDeath), &EnemyEntity::KnockOut);
    Listen(LogicEvent::Logic_PlayerClickEnemyBeAttack, &EnemyEntity::PlayerClickEnemyBeAttack);
}

void EnemyEntity::HeavyAttack() {
    over = true;
    StartRoutine(Insist(BoxAnimState::heavyAttack, NextFrame{}));
}

void EnemyEntity::PlayerClickEnemyBeAttack(const Args& arg) {
    animState->Write(BoxAnimState::playerClick);
    hitNormalPartical->Play();
    PlaySound(AudioDefine::ClickBoxer);
    // The handle is null before the first tap and once the widget is gone. The streak then
    // restarts at 0, and this tap makes it 1.
    if (!combooScript) StartStreak();
    ++combooNum;

    const PurseRates rates = CurrentPurseRates();
    MsgDispatcher::SendMessage(LogicEvent::Logic_PlayMoneyDropSing, {TapCoin(arg.Get<BigInteger>(0), rates)});
    GameManager::Instance().SetCombooTimes(combooNum);
    // Shown as a percentage: with a tapGain of 0.05 the third tap gives 0.05 * 100 * 3 = 15.
    combooScript->RefreshData({rates.tapGain * kPercent * static_cast<float>(combooNum)});
}

void EnemyEntity::StartStreak() {
    combooNum = 0;
    // Hangs on the player's boxer, which is this fighter's rival.
    Node& comboo = *Instantiate("Prefabs/UI/Match/Comboo", &rival->GetNode());
    comboo.SetLocalPosition(kComboPosition);
    comboo.SetLocalScale(Comboo::ori);
    comboo.SetLocalEulerAngles(kComboRotation);
    combooScript = comboo.GetComponent<Comboo>();
}

}  // namespace ringside
