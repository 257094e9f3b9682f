/*
 * CloneAnim runs without end and, after random waits, has Spawn create a gift from a random table
 * row. Spawn gives the gift a Fly, which carries it to its target and removes it there. A tap on
 * the way sends the rewards and removes it early.
 */
#include "energy/legacy/FlyingGifts.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

Routine EntityControl::CloneAnim() {
    for (float sum = 0;;) {
        co_await NextFrame{};
        co_await NextFrame{};
        sum += Time::DeltaTime();
        if (sum <= timeOffect || !data || data->varList.empty()) continue;
        Random& random = Runtime::Current().GameRandom();
        Spawn(data->varList[random.Next(0, std::ssize(data->varList))]);
        sum = 0;
        timeOffect = random.Next(timeMin, timeMax);
    }
}

void EntityControl::Spawn(const RowPtr<std_randomEVENT_data>& row) {
    obj = Instantiate("Prefabs/Entity/" + std::to_string(row->modelTYPE));
    if (!obj) return;
    Fly& fly = obj->AddComponent<Fly>();
    // The row's moveTYPE picks the same index in both lists, so start and target belong to one
    // path.
    fly.target = targetPos.at(row->moveTYPE)->Position();
    fly.data = row;
    obj->SetPosition(startPos.at(row->moveTYPE)->Position());
    // Update moves along the node's forward direction, so the gift has to face the target, and
    // only after it has been placed.
    obj->LookAt(fly.target);
}

void Fly::Update() {
    constexpr float kArrival = 0.01f;
    Node& node = GetNode();
    // A step never goes past the target, so every flight ends.
    const float step = std::min(speed * Time::DeltaTime(), glm::distance(node.Position(), target));
    node.SetPosition(node.Position() + node.Forward() * step);
    if (glm::distance(node.Position(), target) < kArrival) Destroy(node);
}

void Fly::OnMouseDown() {
    // Types and amounts are paired by index, up to the shorter list: three types with two amounts
    // send two messages.
    for (std::size_t i = 0; i < std::min(data->rewardTYPE.size(), data->objectNUM.size()); ++i) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_GainItem, {data->rewardTYPE[i], data->objectNUM[i]});
    }
    Destroy(GetNode());
}

}  // namespace ringside
