#pragma once

#include "data/save/SaveRules.h"
#include "engine/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace ringside::GameMain {
inline namespace Buff {

enum class EBuff { AddSpeed = 1, Fight, GlobalAddSpeed };
enum class EBuffSate { Active, UnActive };

/// A speed-up of one owner. Its start and end are announced with [owner id, std::shared_ptr<BuffData>].
struct BuffData {
    void ResetTime(int start);
    void UseTimes(float AddTime);
    /// The wall clock's seconds since the start; negative when the clock has been set back.
    int Age() const;
    bool CheckOver() const { return lastTime <= 0; }
    bool IsActive() const { return buffSate == EBuffSate::Active; }

    int SID = 0;
    int OwerId = 0;
    /// Whole seconds of the wall clock.
    int startTimes = 0;
    EBuff eBuff = EBuff::AddSpeed;
    EBuffSate buffSate = EBuffSate::UnActive;
    /// How many times faster the owner works.
    float value = 2;
    float duration = 0;
    /// The seconds left.
    float lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(BuffData, (), (SID, OwerId, startTimes, eBuff, buffSate, value, duration, lastTime))

const SaveRules::Rules<BuffData>& RulesOf(const BuffData*);

namespace BuffUtil {

// The owners' ids. A worker's is its Sid, and a whole world's is minus the world's id.
inline constexpr int kLabBoxer = 0;
inline constexpr int kElevator = 1;
inline constexpr int kRingBoxer = 2;

inline constexpr int kWorldBuffSeconds = 300;

/// A buff that has not started; the owner decides its length, and may decide its kind.
std::shared_ptr<BuffData> CreateBuff(int OwerId, EBuff eBuff);

}  // namespace BuffUtil
}  // namespace Buff
}  // namespace ringside::GameMain
