/*
 * Brings the logic up in layers, models first and then controllers, and takes it down the other
 * way round, controllers before models. One shared flag links the two: OnInit raises it and
 * OnDispose lowers it, so a second OnDispose does nothing until OnInit has run again.
 */
#include "app/LogicManager.h"

#include "club/tower/BuildMilestones.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/controls/BoostControls.h"
#include "economy/controls/FacilityControls.h"
#include "economy/controls/LuckyWheelControl.h"
#include "economy/controls/MatchControl.h"
#include "economy/controls/ModuleOpenControl.h"
#include "economy/controls/OffLineControl.h"
#include "economy/controls/ReplaceBoxerControl.h"
#include "economy/legacy/ShopUIControl.h"
#include "economy/offers/OfferControls.h"
#include "economy/offers/StarBoxerControl.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/Runtime.h"
#include "framework/logic/ModelManager.h"
#include "tutorial/GuideSystem.h"

namespace ringside::GameFramework::LogicManager {
namespace {

struct State {
    bool hasStarted = false;
};

// The comma fold runs from left to right, so the order of the type list is the start order, and
// moving a name in it changes who hears a message first.
template <class... Controls>
void Start() {
    (Controls::Instance().OnInit(), ...);
}

// A controller that was not created is passed over, since Instance would make one merely to end
// it.
template <class... Controls>
void Dispose() {
    ((Controls::InstanceOrNull() ? Controls::Instance().OnDispose() : void()), ...);
}

void InitCtrl() {
    ShopUIControl::Instance().RegisterEvent();
    Start<MatchControl, BipLabControl, EnergyDeviceControl, OffLineControl, BoostControl, WatchAdsControl,
          ModuleOpenControl, ReplaceBoxerControl, StarBoxerControl, SponsorControl, SuperCashControl, SuperBuffControl,
          GuideSystem, LuckyWheelControl, SuperEmployeeManager, BuffManager, BoxerManager>();
}

void DisposeCtrl() {
    Dispose<ShopUIControl, MatchControl, BipLabControl, EnergyDeviceControl, OffLineControl, BoostControl,
            WatchAdsControl, ModuleOpenControl, ReplaceBoxerControl, StarBoxerControl, SponsorControl,
            LuckyWheelControl, SuperCashControl, SuperBuffControl>();
}

}  // namespace

void OnInit() {
    // Raised before the work, so that a start cut short by an exception can still be disposed of.
    Shared<State>().hasStarted = true;
    ModelManager::Instance().OnInit();
    InitCtrl();
    ReopenLostFeatures();
}

void OnDispose() {
    // Asking for a controller would create it, and have it read saves that were never loaded.
    if (!std::exchange(Shared<State>().hasStarted, false)) return;
    DisposeCtrl();
    ModelManager::Instance().OnRelease();
}

}  // namespace ringside::GameFramework::LogicManager
