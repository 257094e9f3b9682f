/*
 * Brings the game into play past the tutorial and gives the club's tests short ways to act on it.
 * Changes go through the game's own messages or scenario commands, and the helpers that set off
 * something lasting also wait for it. Build must come before RoomAt, Record or Worker, which throw
 * while the tower is empty.
 */
#pragma once

#include "club/RoomManager.h"
#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/tower/RoomGroup.h"
#include "club/workers/EnergyProduction.h"
#include "economy/GameManager.h"
#include "support/GameTest.h"

namespace ringside {

/// The game in play, after the tutorial, with an empty tower.
class ClubTest : public GameTest {
protected:
    void SetUp() override {
        game.StartPlay();
        SkipTutorial();
    }

    static RoomManager& Rooms() { return RoomManager::Instance(); }
    static EmployeeDataManager& Staff() { return EmployeeDataManager::Instance(); }
    // The index is the position in the tower from 0, not the room's id: the first room built is
    // 101.
    static Room& RoomAt(int index) { return *Rooms().CurrGroup()->RoomList().at(index); }
    static RoomData& Record(int index = 0) { return *RoomAt(index).Data(); }
    static EnergyProduction& Worker(int index = 0) { return *RoomAt(0).Workers().at(index); }
    static void Send(std::string_view type, const Args& args = {}) { MsgDispatcher::SendMessage(type, args); }

    /// Waits until their workers take taps.
    void Build(int rooms) {
        Play("give rooms " + std::to_string(rooms));
        game.Wait(0.6);
    }

    /// An employee with that skill, assigned to a room.
    std::shared_ptr<EmployeeData> Hire(int roomId, int skillId) {
        Play("give employee " + std::to_string(roomId));
        const auto employee = Staff().GetEmployeeDatasByOwerId(roomId);
        employee->skillId = skillId;
        return employee;
    }

    /// The messages of that name from now on.
    std::shared_ptr<std::vector<Args>> Watch(std::string_view type) {
        // The listener shares the list with the caller, so it stays valid whichever lets go first.
        const auto heard = std::make_shared<std::vector<Args>>();
        MsgDispatcher::AddEventListener(type, Unowned([heard](const Args& args) { heard->push_back(args); }));
        return heard;
    }

    void Restart() {
        game.Quit();
        game.StartPlay();
    }

    void UnlockWorld(int world) {
        Send(LogicEvent::Logic_UnLockMatch, {GameManager::Instance().GetMatchItemDataById(world)});
        // An unlocking effect is gone after 3.1 seconds, so the test goes on with a clear screen.
        game.Wait(3.1);
    }

    void SwitchWorld(int world) {
        Send(LogicEvent::Logic_ChooseWorld, {BigInteger{}, world});
        game.Wait(3.1);
    }
};

}  // namespace ringside
