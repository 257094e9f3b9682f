#pragma once

#include "economy/GameManager.h"
#include "engine/scene/Node.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/bus/MsgDispatcher.h"
#include "support/GameTest.h"

#include <deque>

namespace ringside {

/// The game in play, past its tutorial, with an ear on the ring.
class FightTest : public GameTest {
protected:
    void SetUp() override;

    /// Every message of that name from now on.
    const std::vector<Args>& Record(std::string_view message);
    /// Hands the floor a charged boxer, as the lab does.
    static void SendBoxer(const BigInteger& power);
    void StartBoutAndWaitForBell(const BigInteger& power);
    /// Plays until the fighters have left the ring.
    void FinishBout();
    static bool IsBoutOn();
    /// Opens the world if need be, and goes there.
    void GoToWorld(int world);
    /// A point between the fighters.
    static Vector2 RingOnScreen();
    static BigInteger Money() { return GameManager::Instance().GetCurMoney(); }
    static BigInteger PurseFor(const BigInteger& power);

    Owned<Object> ear;
    std::deque<std::vector<Args>> recordings;
};

}  // namespace ringside
