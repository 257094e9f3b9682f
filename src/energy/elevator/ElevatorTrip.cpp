/*
 * Runs a trip of the elevator as a chain of callbacks and routines. StartTrip calls Run, which
 * rides to the next room; arrival leads through the room's TransportEnergy to StartRun, and that
 * calls Run again or, with a full load, rides home. ArriveHome then unloads into the stock and,
 * with an employee, a new trip follows. saveE carries the load between the steps, and isrun is
 * cleared only when the unloading is done.
 */
#include "club/RoomManager.h"
#include "club/rooms/Room.h"
#include "energy/elevator/EnergyDevice.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Money.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>

namespace ringside {
namespace {

using namespace LogicEvent;

/// How much of the present room's energy is on board, from 0 to 1.
void AnnounceShare(float share) {
    MsgDispatcher::SendMessage(Logic_SingleSaveE, {share});
}

}  // namespace

void EnergyDevice::CreateRides() {
    for (Tween* ride : {&runTween, &runTween2}) {
        // RefreshData can come again, and these tweens do not end themselves, so the old pair goes
        // before new ones take its place.
        ride->Kill();
        *ride = Tweens::Move(GetNode(), kHome, moveSpeed);
        ride->SetSpeedBased().SetEase(Ease::Linear).SetAutoKill(false).Pause();
    }
    runTween.OnComplete({this, &EnergyDevice::ArriveHome});
}

void EnergyDevice::StartTrip() {
    MsgDispatcher::SendMessage(Logic_StartChargeEnergy);
    Run();
}

void EnergyDevice::OnBuildRoom() {
    // With an employee but no rooms, Run finds nothing to ride to and leaves isInit false; the
    // first room built then sets the elevator going.
    if (RoomManager::Instance().CurrGroupRoomCount() == 1 && isAutoProduction && !isInit) StartTrip();
}

void EnergyDevice::Run() {
    ShowSuction(false);
    AnnounceShare(0);
    RoomManager& rooms = RoomManager::Instance();
    const Handle<Room> room = rooms.GetNextTransportEnergyRoom();
    // No room left to empty and no room at all differ here: the first sends it home, the second
    // leaves it where it is.
    isrun = rooms.CurrGroupRoomCount() > 0;
    RefreshSweep();

    if (room) {
        isInit = true;
        ShowArrows(true, false);
        runTween2.OnComplete({this, [this, room] { ArriveAtRoom(room); }});
        Ride(runTween2, {kHome.x, room->TransportEnergyPos().y, kHome.z});
    } else if (isrun) {
        RideHome();
    }
}

void EnergyDevice::Ride(const Tween& ride, Vector3 target) {
    tweenEndValue = target;
    ride.ChangeEndValueFromHere(target, moveSpeed).Restart();
}

void EnergyDevice::RideHome() {
    ShowArrows(false, true);
    Ride(runTween, kHome);
}

void EnergyDevice::Retarget() {
    for (const Tween& ride : {runTween, runTween2}) {
        // tweenEndValue is the target of the last Ride, so a ride under way keeps its goal and
        // only takes the new moveSpeed.
        if (ride.IsPlaying()) ride.ChangeEndValueFromHere(tweenEndValue, moveSpeed);
    }
}

void EnergyDevice::ShowArrows(bool toRooms, bool toHome) {
    if (up) up->SetActive(toRooms);
    if (down) down->SetActive(toHome);
}

void EnergyDevice::ShowSuction(bool on) {
    if (xishou) on ? xishou->Play() : xishou->Stop();
}

// Not hosted by the node, or a trip made while the elevator is still hidden would never end.
void EnergyDevice::Begin(Routine routine) const {
    ringside::StartRoutine(std::move(routine), this);
}

void EnergyDevice::ArriveAtRoom(Handle<Room> room) {
    if (!room) {
        Run();
        return;
    }
    // The capacity may have dropped below the load since the last room.
    const BigInteger need = std::max<BigInteger>(total - saveE, 0);
    room->TransportEnergy(need, {this, [this](BigInteger take) { Begin(StartRun(std::move(take))); }});
}

// What the tank has given is loaded whole, even past a capacity that drops meanwhile.
Routine EnergyDevice::StartRun(BigInteger gainWhole) {
    ShowArrows(false, false);
    ShowSuction(true);
    for (BigInteger left = gainWhole; left > 0;) {
        const BigInteger flow = FrameAmount(gainSpeed);
        // A take of 100 at 30 a frame goes in as 30, 30, 30 and 10. The last flow overshoots, so
        // the share drops to 0 and the next step follows in the same frame; a take of 90 ends on a
        // full share instead.
        const bool overshoots = flow > left;
        const BigInteger step = std::min(flow, left);
        left -= step;
        saveE += step;
        RefreshGauge();
        AnnounceShare(overshoots ? 0 : Util::Division(gainWhole - left, gainWhole));

        if (left == 0 && saveE >= total) {
            ShowSuction(false);
            AnnounceShare(0);
            RideHome();
            co_return;
        }
        if (!overshoots) co_await NextFrame{};
    }
    Run();
}

void EnergyDevice::ArriveHome() {
    ShowArrows(false, false);
    click = false;
    Begin(StartInputEnergy());
}

Routine EnergyDevice::StartInputEnergy() {
    isInputEnergy = true;
    if (saveE > 0) MsgDispatcher::SendMessage(Logic_TellBioHaveEnergy);
    while (saveE > 0) {
        co_await NextFrame{};
        const BigInteger amount = std::min(FrameAmount(gainSpeed), saveE);
        saveE -= amount;
        RefreshGauge();
        MsgDispatcher::SendMessage(Logic_EnergyToBioLab, {amount});
    }

    // Cleared before StartTrip, since Run sets it again; the other way round a trip under way
    // would count as idle.
    isrun = false;
    RefreshSweep();
    if (isAutoProduction) StartTrip();
    isInputEnergy = false;
    GuideSystem::Instance().SendStarEvnet(GuideConst::StarEvent::FistEC);
    MsgDispatcher::SendMessage(Logic_HaveEnergy);
}

}  // namespace ringside
