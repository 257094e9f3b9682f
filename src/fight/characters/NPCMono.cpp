#include "fight/characters/NPCMono.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {
namespace {

constexpr std::string_view IdleToWork = "IdleToWork";
constexpr float kWorkSeconds = 0.5f;

}  // namespace

void NPCMono::Start() {
    m_animator = GetNode().GetComponent<Animator>();
    Listen(LogicEvent::Logic_NpcCanWork, &NPCMono::NpcCanWork);
}

void NPCMono::NpcCanWork(const Args& arg) {
    if (arg.Size() == 0) return;
    IsCanWork = arg.Get<bool>(0);
    if (IsCanWork) RandomIdelTime();
}

void NPCMono::RandomIdelTime() {
    IdelTimer = Time::Now();
    IdelTimes = static_cast<float>(Runtime::Current().EffectsRandom().Next(IdelMinTimes, IdelMaxTimes));
}

void NPCMono::Update() {
    if (!IsCanWork || Time::Now() - IdelTimer <= IdelTimes) return;
    RandomIdelTime();
    // Not hosted by the script: a world switch hides the ring, and must not leave the figure cheering for ever.
    ringside::StartRoutine(Work());
}

Routine NPCMono::Work() {
    m_animator->SetBool(IdleToWork, true);
    co_await Seconds{kWorkSeconds};
    m_animator->SetBool(IdleToWork, false);
}

}  // namespace ringside
