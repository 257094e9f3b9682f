/*
 * Adds taps and buffs to the player's fighter. Tap punches come in two ways: the tap buff starts a
 * routine that insists on the tap animation, and Update punches at intervals while crazy is set.
 * UnActiveBuff ends them, unless the star is here. Once the finisher has set over, neither way
 * starts anew.
 */
#include "fight/characters/MyBoxerEntity.h"

#include "economy/GameManager.h"
#include "energy/Buffs.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "engine/core/Time.h"
#include "fight/characters/ClickMatchBoxer.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {
namespace {

constexpr float kAutoTapSeconds = 0.3f;
constexpr float kTapBuffSpeed = 3;
constexpr float kHandOverSeconds = 1;

// The box that takes taps covers the whole ring. On this layer the camera's ray passes through it to the coins.
constexpr Vector3 kTapBoxCenter{0, 7.42f, 0};
constexpr Vector3 kTapBoxSize{9.89f, 13.7f, 11.58f};
constexpr int kIgnoreRayLayer = 2;

}  // namespace

std::string_view MyBoxerEntity::ControllerName(int sex, bool isStar) const {
    if (isStar) return "myBoxerStar";
    return sex != 0 ? "myBoxer" : "myBoxerWoman";
}

void MyBoxerEntity::AddListener() {
    PlayerEntity::AddListener();
    Listen(OwnChannel(LogicEvent::Logic_MyBoxerDeath), &MyBoxerEntity::KnockOut);
    Listen(LogicEvent::Logic_ActiveBuff, &MyBoxerEntity::ActiveBuff);
    Listen(LogicEvent::Logic_UnActiveBuff, &MyBoxerEntity::UnActiveBuff);
    // Fetched before SetCrazy, which lights the effect up.
    modleEffect = GetNode().GetOrAddComponent<ClickMatchBoxer>().modelEffect;
    // The star or the buff may have come before this fighter did, in which case no message would
    // tell it.
    if (ClickMatchBoxer::TapsAreAutomatic()) SetCrazy(true);
}

void MyBoxerEntity::OnArrived() {
    auto& box = GetNode().AddComponent<BoxCollider>();
    // The collider is scaled with its node, so the division keeps the box at its intended size: at
    // 1.4 a width of 9.89 is stored as about 7.06.
    box.center = kTapBoxCenter / GetNode().LocalScale();
    box.size = kTapBoxSize / GetNode().LocalScale();
    GetNode().SetLayer(kIgnoreRayLayer);

    PlayerEntity::OnArrived();
    MsgDispatcher::SendMessage(LogicEvent::Logic_MyBoxerArrive);
}

void MyBoxerEntity::HeavyAttack() {
    // Set first, so that Update no longer writes tap punches over the finisher.
    over = true;
    MsgDispatcher::SendMessage(LogicEvent::Logic_MyBoxerHeavyAttackGuide);
    StartRoutine(Insist(BoxAnimState::heavyAttack, EndOfFrame{}));
}

void MyBoxerEntity::Update() {
    if (!crazy || over) return;
    // Checked before the frame's time is added, and the excess is dropped. Frames of 0.125 seconds
    // therefore give a punch every 0.375 seconds.
    if (time > kAutoTapSeconds) {
        time = 0;
        animState->Write(BoxAnimState::playerClick);
        MsgDispatcher::SendMessage(LogicEvent::Logic_ClickBoxerMatch);
    }
    time += Time::DeltaTime();
}

void MyBoxerEntity::ActiveBuff(const Args& arg) {
    const int owner = arg.Get<int>(0);
    // A world buff switches on tapping by itself, and only the ring's own tap buff goes on to the
    // speed-up below.
    if (IsShownWorldBuff(owner)) SetCrazy(true);
    if (owner != BuffUtil::kRingBoxer || over) return;
    anim->SetFloat("speed", kTapBuffSpeed);
    clickStateCor = StartRoutine(Insist(BoxAnimState::playerClick, EndOfFrame{}));
}

void MyBoxerEntity::UnActiveBuff(const Args& arg) {
    // The star keeps the fighter tapping, whichever buff runs out.
    if (GameManager::Instance().GetStarBoxer() > 0) return;
    const int owner = arg.Get<int>(0);
    if (IsShownWorldBuff(owner)) {
        SetCrazy(false);
    } else if (owner != BuffUtil::kRingBoxer) {
        return;
    }
    clickStateCor.Stop();
    anim->SetFloat("speed", 1);
    StartRoutine(HandOverTurn());
    // A finisher in progress must not be cut short by the return to idle.
    if (animState->Read() != BoxAnimState::heavyAttack) animState->Write(BoxAnimState::idle);
}

void MyBoxerEntity::SetCrazy(bool on) {
    crazy = on;
    if (modleEffect) modleEffect->ShowHighLightEffect(on);
}

/// Tap punches may have swallowed a turn, so the exchange is started again.
Routine MyBoxerEntity::HandOverTurn() {
    co_await Seconds{kHandOverSeconds};
    EndOfTheRound(Corner::Rival);
}

}  // namespace ringside
