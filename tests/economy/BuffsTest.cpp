/*
 * Starts the world buff by message and checks how much of its 300 s is left once the wall clock
 * has moved during a restart or a spell in the background.
 */
#include "economy/RoundTablesTest.h"

#include "economy/buffs/BuffManager.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class BuffsTest : public RoundTablesTest {
protected:
    static BuffData WorldBuff() { return *BuffManager::Instance().GetCurrWorldBuff(1); }
};

TEST_F(BuffsTest, TheWorldBuffRunsOnTheWallClockAndNeverGrows) {
    Send(Logic_AddBuff, {-1});
    Reopen(100);
    Background(50);
    EXPECT_EQ(WorldBuff().lastTime, 150);
    Reopen(-kHour);
    // Two jumps of an hour back must not add to the 150 s left.
    Background(-kHour);
    EXPECT_NEAR(SecondsUntil(Logic_UnActiveBuff), 150, 0.5);
}

// Whole seconds since 1970 outgrow 32 bits in 2038.
TEST_F(BuffsTest, TheWorldBuffIsOverAfterThirtyYearsAndWorksThen) {
    Send(Logic_AddBuff, {-1});
    Reopen(kThirtyYears);
    EXPECT_FALSE(WorldBuff().IsActive());

    Send(Logic_AddBuff, {-1});
    Reopen(100);
    EXPECT_EQ(WorldBuff().lastTime, 200);
}

}  // namespace
}  // namespace ringside
