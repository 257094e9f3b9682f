#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "fight/characters/AnimaionState.h"
#include "fight/characters/BoxAnimState.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// The two sides of a bout, as the bars' channels and the end of a round number them.
enum class Corner { Rival = 0, Player = 1 };

/// What the two fighters share: each walks in, punches, reels and falls when the bout says so, and reports back.
class PlayerEntity : public Script, public Listener, public ClipEventReceiver {
public:
    /// Sets the fighter up, once. `sex` is that of its table row, and `endPos` its place in the ring.
    void SetRivalBoxer(PlayerEntity& Rival, int sex, Vector3 endPos, bool isStar);

    Corner GetCorner() const { return m_corner; }
    /// The channel of this fighter's bout: the rival's id comes first, whoever asks.
    std::string BoutChannel(std::string_view base) const;
    /// Tells the bout who punches next.
    void EndOfTheRound(Corner next) const;

protected:
    PlayerEntity(Corner corner, std::string_view parameter);

    virtual std::string_view ControllerName(int sex, bool isStar) const = 0;
    virtual void AddListener();
    /// Where the sparks fly, in the fighter's own space.
    virtual Vector3 HitPos() const = 0;
    virtual void OnArrived();
    virtual void HeavyAttack() = 0;

    std::string OwnChannel(std::string_view base) const { return Channel(base, GetInstanceID()); }
    void KnockOut();
    /// Writes the value once more after `wait`, unless the animator has it already, so that it outlasts whatever
    /// else is written meanwhile.
    template <class Wait>
    Routine Insist(int value, Wait wait) {
        if (animState->Read() == value) co_return;
        co_await wait;
        animState->Write(value);
    }

    Handle<Animator> anim;
    Owned<AnimaionState> animState;
    Handle<PlayerEntity> rival;
    Handle<ParticleSystem> hitNormalPartical;
    /// It has been given its finisher, and takes no more punch orders or hits.
    bool over = false;

private:
    friend class FighterState;

    void Start() override;
    void OnClipEvent(std::string_view name, int value) override;
    Node& AddEffect(std::string_view path);
    void StartMatch();
    void WalkIn();
    void ReportFall();
    void StartChooseBoxerFight();
    Routine ToAttack();
    void MyBeAttack(const Args& arg);
    void LoseHealth(float share) const;
    void RefereeStop();
    Routine Rest();

    const Corner m_corner;
    const std::string_view animStr;
    int m_rivalId = 0;
    Vector3 targetPos{0};
    Vector3 orignalPos{0};
    Handle<ParticleSystem> hitDeathPartical;
    Handle<AudioSource> deathAudio;
    Random random;
};

}  // namespace ringside
