/*
 * Plays a burst of icons in three steps: they scatter around the start position, rest, and fly
 * together to one point. The icons are children of a holder node made for each burst, and
 * MoveIcons relies on their order there. The holder goes at the end of the burst or in StopAni.
 */
#include "energy/legacy/UICurrencyCollect.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "framework/util/RandomHelper.h"

#include <algorithm>

namespace ringside {
namespace {

// Draws from the square until a point falls inside the circle, which spreads the points evenly
// over the disc. About four draws in five fit.
Vector3 PointInUnitCircle() {
    while (true) {
        const Vector3 point{Util::Random(-1.0f, 1.0f), Util::Random(-1.0f, 1.0f), 0};
        if (glm::length(point) <= 1) return point;
    }
}

}  // namespace

void UICurrencyCollect::Start() {
    _startPos = GetNode().Position();
    // The pattern stays hidden, which is why Play has to activate each copy.
    prefab->GetNode().SetActive(false);
}

void UICurrencyCollect::BoombToCollectCurrency(int count, Vector3 to) {
    if (isPlaying()) return;
    parentOfCurrency = Node::Create("parentOfCurrency", &GetNode());
    parentOfCurrency->SetPosition(_startPos);
    // Integer division makes this 0 or 1. With maxCurrency 100, a count of 99 gives minIcon icons
    // and 100 gives maxIcon; a maxCurrency of 0 also gives minIcon and avoids a division by zero.
    const int shares = maxCurrency == 0 ? 0 : std::min(count / maxCurrency, 1);
    ani = StartRoutine(Play(std::max(shares * maxIcon, minIcon), to));
}

void UICurrencyCollect::StopAni() {
    if (!isPlaying()) return;
    // The routine stops first, so that it can't go on to use the holder destroyed next.
    StopAllRoutines();
    DestroyImmediate(parentOfCurrency);
}

Routine UICurrencyCollect::Play(int icons, Vector3 to) {
    std::vector<Vector3> scattered;
    for (int i = 0; i < icons; ++i) {
        Node& icon = Instantiate(prefab->GetNode(), parentOfCurrency.Get());
        icon.SetActive(true);
        icon.SetPosition(parentOfCurrency->Position());
        scattered.push_back(icon.Position() + PointInUnitCircle() * range);
    }
    co_await MoveIcons(scattered, timeToBoom);
    co_await Seconds{timeToStop};
    co_await MoveIcons(std::vector<Vector3>(icons, to), timeToCollect);
    Destroy(parentOfCurrency);
}

Routine UICurrencyCollect::MoveIcons(std::vector<Vector3> ends, float seconds) {
    std::vector<Vector3> starts;
    for (const auto& icon : parentOfCurrency->Children()) starts.push_back(icon->Position());
    for (float time = 0; time < seconds;) {
        time += Time::DeltaTime();
        for (int i = 0; i < std::ssize(starts); ++i) {
            // The cap lands each icon exactly on its end: at 0.32 of 0.3 seconds the factor is 1.
            parentOfCurrency->GetChild(i).SetPosition(glm::mix(starts[i], ends[i], std::min(time / seconds, 1.0f)));
        }
        co_await NextFrame{};
    }
}

}  // namespace ringside
