#pragma once

#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {

/// The economy without a club or a main screen, on small tables with round numbers (see RoundTablesTest.cpp).
class RoundTablesTest : public EngineTest {
protected:
    /// What a staffed world makes in a second at its first levels: the lab's rate.
    static constexpr int kIncome = 1000;
    static constexpr double kHour = 3600;
    static constexpr double kThirtyYears = 30 * 365.25 * 24 * kHour;

    void SetUp() override { Begin(); }

    static GameManager& Economy() { return GameManager::Instance(); }
    static void Send(std::string_view name, const Args& args = {}) { MsgDispatcher::SendMessage(name, args); }
    static void OpenModule(int id) { Send(LogicEvent::Logic_SendModuleOpen, {id}); }
    /// Opens the world and gives employees to its lab, its elevator and one room.
    static void Staff(int world, int roomEnergy = 1200);

    /// Collects the arguments of a message from now on, also over restarts.
    std::vector<Args>& Heard(std::string_view name);
    /// Waits for that many more of a message, and gives the seconds that it took.
    double SecondsUntil(std::string_view name, int count = 1);
    /// Lets the flying coins arrive, and gives what the money coins were worth.
    BigInteger CoinsPaid();

    /// Each stays away for that long: in the background, after quitting, and after being killed.
    void Background(double seconds);
    void Reopen(double seconds = 0);
    void ReopenAfterKill(double seconds = 0);
    void EnterWorld(int world);

private:
    void Begin();
    void Subscribe(const std::string& name);

    std::map<std::string, std::vector<Args>> m_heard;
};

}  // namespace ringside
