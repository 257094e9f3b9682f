/*
 * Creates buffs and keeps their time. CreateBuff returns an inactive buff with its length set,
 * ResetTime starts it, and UseTimes then counts lastTime down to 0, where CheckOver turns true.
 */
#include "economy/buffs/BuffData.h"

#include "framework/time/TimeManager.h"

#include <algorithm>

namespace ringside::GameMain::Buff {
namespace {

constexpr float kTapSeconds = 1;
constexpr float kElevatorSeconds = 2;
constexpr float kFightSeconds = 0.6f;

}  // namespace

void BuffData::ResetTime(int start) {
    buffSate = EBuffSate::Active;
    startTimes = start;
    lastTime = duration;
}

void BuffData::UseTimes(float AddTime) {
    lastTime = std::max(lastTime - AddTime, 0.0f);
}

// With a start at 2147483647 and a clock that has wrapped to -2147483648, the result is 1.
int BuffData::Age() const {
    // The clock's whole seconds wrap round in 2038, and an unsigned difference wraps with them.
    return static_cast<int>(static_cast<unsigned>(TimeManager::GetNowTimeInt()) - static_cast<unsigned>(startTimes));
}

std::shared_ptr<BuffData> BuffUtil::CreateBuff(int OwerId, EBuff eBuff) {
    float duration = OwerId == kElevator ? kElevatorSeconds : kTapSeconds;
    // The ring boxer and the negative world ids override the requested kind; other owners keep it.
    if (OwerId == kRingBoxer) {
        eBuff = EBuff::Fight;
        duration = kFightSeconds;
    } else if (OwerId < 0) {
        eBuff = EBuff::GlobalAddSpeed;
        duration = kWorldBuffSeconds;
    }
    // The kind doubles as the SID, which is the key that BuffOwer looks buffs up by.
    return std::make_shared<BuffData>(
        BuffData{.SID = static_cast<int>(eBuff), .OwerId = OwerId, .eBuff = eBuff, .duration = duration});
}

}  // namespace ringside::GameMain::Buff
