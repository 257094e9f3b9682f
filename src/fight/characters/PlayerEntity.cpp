/*
 * Drives one fighter through a bout by turning bus messages into values of the animator's integer,
 * and reports back on channels built from the two fighters' ids. SetRivalBoxer has to run first,
 * since it supplies the rival's id, the animation state and the listeners that the rest relies on.
 * A punch order leads to ToAttack, the chosen clip then raises events, and OnClipEvent passes
 * these on to the rival's channel or to the bout. Once `over` is set, punch orders and ordinary
 * hits are ignored.
 */
#include "fight/characters/PlayerEntity.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "fight/characters/FighterState.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/update/UpdateManager.h"

namespace ringside {
namespace {

constexpr float kWalkSpeed = 2;
constexpr float kFallSeconds = 1;
// Losses are shares of a whole: twenty hits of 0.05 report as much as a single knock-out of 1.
constexpr float kHitLoss = 0.05f;
constexpr float kKnockOutLoss = 1;

// The kinds of hit that the punches' clip events name; any other is a straight one.
constexpr int kHitOnTheLeft = 2;
constexpr int kHitOnTheRight = 3;

int ReactionTo(int hit) {
    if (hit == kHitOnTheLeft) return BoxAnimState::leftBeAttack;
    return hit == kHitOnTheRight ? BoxAnimState::rightBeAttack : BoxAnimState::beAttack;
}

}  // namespace

// Only a view of `parameter` is kept, so the text behind it must outlive the fighter, as a literal
// does.
PlayerEntity::PlayerEntity(Corner corner, std::string_view parameter)
    : m_corner(corner), animStr(parameter), random(Runtime::Current().GameRandom().Fork()) {}

void PlayerEntity::SetRivalBoxer(PlayerEntity& Rival, int sex, Vector3 endPos, bool isStar) {
    rival = Rival;
    m_rivalId = Rival.GetInstanceID();
    targetPos = endPos;
    orignalPos = GetNode().LocalPosition();

    anim = GetNode().GetComponent<Animator>();
    anim->SetController(LoadAnimatorController("AnimatorController/" + std::string{ControllerName(sex, isStar)}));
    animState = Make<AnimaionState>(animStr, *anim);
    animState->Enter<FighterState>(BoxAnimState::idle, this);
    // Comes last because the channel names are fixed on subscription: with m_rivalId still 0, the
    // bout's messages would be missed. The handlers also need animState.
    AddListener();
}

void PlayerEntity::AddListener() {
    Listen(OwnChannel(LogicEvent::Logic_EnemyAttack), &PlayerEntity::MyBeAttack);
    Listen(BoutChannel(LogicEvent::Logic_StartMatch), &PlayerEntity::StartMatch);
    Listen(BoutChannel(LogicEvent::Logic_BoxerStop), &PlayerEntity::RefereeStop);
    Listen(OwnChannel(LogicEvent::Logic_StartChooseBoxerFight), &PlayerEntity::StartChooseBoxerFight);
    Listen(OwnChannel(LogicEvent::Logic_heavyAttack), &PlayerEntity::HeavyAttack);
}

// With 7 as the rival's id and 9 as the player's, the rival passes (own 7, other 9) and the player
// (other 7, own 9), so both get the channel for 7, 9.
std::string PlayerEntity::BoutChannel(std::string_view base) const {
    const int own = GetInstanceID();
    return m_corner == Corner::Rival ? Channel(base, own, m_rivalId) : Channel(base, m_rivalId, own);
}

void PlayerEntity::Start() {
    hitNormalPartical = AddEffect("Prefabs/Effect/hitNormal").GetComponent<ParticleSystem>();
    Node& hitDeath = AddEffect("Prefabs/Effect/hitDeath");
    hitDeathPartical = hitDeath.GetComponent<ParticleSystem>();
    deathAudio = hitDeath.Find("Audio")->GetComponent<AudioSource>();
}

Node& PlayerEntity::AddEffect(std::string_view path) {
    Node& effect = *Instantiate(path, &GetNode());
    effect.SetLocalPosition(HitPos());
    return effect;
}

void PlayerEntity::OnClipEvent(std::string_view name, int value) {
    if (name == "AnimEvent") {
        animState->Write(BoxAnimState::idle);
    } else if (name == "AttackEvent") {
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_AttckCallAgent, m_rivalId), {value});
    } else if (name == "EndOfTheRound") {
        EndOfTheRound(rival->GetCorner());
    }
}

void PlayerEntity::EndOfTheRound(Corner next) const {
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_EndOfTheRound), {next});
}

void PlayerEntity::StartMatch() {
    GetNode().SetLocalPosition(orignalPos);
    animState->SetState(BoxAnimState::walk);
}

void PlayerEntity::WalkIn() {
    // Being speed-based, the 2 is units per second and not a duration: a target 4 units away is
    // reached after 2 seconds.
    Tweens::LocalMove(GetNode(), targetPos, kWalkSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({this, &PlayerEntity::OnArrived});
}

void PlayerEntity::OnArrived() {
    animState->Enter<FighterState>(BoxAnimState::idle, this);
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_BoxerTakePlace));
}

void PlayerEntity::StartChooseBoxerFight() {
    if (!over && GetNode().ActiveInHierarchy()) UpdateManager::Instance().StartCortinue(ToAttack());
}

Routine PlayerEntity::ToAttack() {
    co_await NextFrame{};
    // An order that is still on its way must not wipe out the finisher.
    if (!over) animState->Write(BoxAnimState::idle);
    // Idle stays for a frame between two orders, so that drawing the same punch twice running
    // still changes the animator's value. `over` is tested again after the wait, as the finisher
    // may have come meanwhile. The upper bound is exclusive, hence the + 1 that lets attack11 be
    // drawn.
    co_await NextFrame{};
    if (!over) animState->Write(random.Next(BoxAnimState::attack1, BoxAnimState::attack11 + 1));
}

void PlayerEntity::MyBeAttack(const Args& arg) {
    if (over) return;
    hitNormalPartical->Play();
    LoseHealth(kHitLoss);
    animState->Write(ReactionTo(arg.Get<int>(0)));
}

void PlayerEntity::KnockOut() {
    hitDeathPartical->Play();
    deathAudio->Play();
    LoseHealth(kKnockOutLoss);
    // Started ahead of SetState because Insist gives up when it already reads death, and the
    // repeated write a frame later would then be lost.
    StartRoutine(Insist(BoxAnimState::death, NextFrame{}));
    animState->SetState(BoxAnimState::death);
}

void PlayerEntity::LoseHealth(float share) const {
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_RefreshMatchBoxerValue, m_corner), {share});
}

void PlayerEntity::ReportFall() {
    Delay(kFallSeconds,
          {this, [this] { MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_BoxerDeath), {this}); }});
}

void PlayerEntity::RefereeStop() {
    if (GetNode().ActiveInHierarchy()) UpdateManager::Instance().StartCortinue(Rest());
}

Routine PlayerEntity::Rest() {
    animState->SetState(BoxAnimState::idle);
    co_await NextFrame{};
    // The argument is the opponent, not the fighter who has come to rest.
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_StopComplete), {rival});
}

}  // namespace ringside
