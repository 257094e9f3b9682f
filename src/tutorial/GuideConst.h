/*
 * Names the events and table rows through which game code and the guide table meet. Events are
 * compared as text, so a value here must match the table letter for letter, unusual spelling
 * included. An OverEvent is offered to each guide action, and a StarEvent opens the locked guides
 * of the Event kind whose first opening argument equals it. The GuideId numbers are row ids, so
 * renumbering the table means changing them here too.
 */
#pragma once

#include "engine/core/Namespaces.h"

namespace ringside::Guidesystem {

/// What ends a running guide. These go to GuideSystem::SendGuideEvent.
namespace GuideConst::OverEvent {
inline constexpr char MoveCamerOver[] = "MoveCamerOver";
// GuideDialog sends this once its bars have slid out, not when the text is complete.
inline constexpr char DialogOver[] = "DialogOver";
inline constexpr char UnLockRoom[] = "UnLockRoom";
inline constexpr char ClickWorker[] = "ClickWorker";
inline constexpr char ClickElevator[] = "ClickElevator";
inline constexpr char ClickBoxer[] = "ClickBoxer";
// GuideSystem::FightOver sends this after a delay of one second.
inline constexpr char Fight02Over[] = "Fight02Over";
inline constexpr char RoomLvBy2[] = "RoomLvBy2";
inline constexpr char RoomHierEmployee[] = "RoomHierEmployee";
inline constexpr char ElevatorHierEmployee[] = "ElevatorHierEmployee";
inline constexpr char SHCHierEmployee[] = "SHCHierEmployee";
inline constexpr char ClickEmloyeeUIClose[] = "ClickEmloyeeUIClose";
inline constexpr char ClickActiveRoomSkill[] = "ClickActiveRoomSkill";
inline constexpr char ClickAddRoom2E[] = "ClickAddRoom2E";
inline constexpr char ClickClubS[] = "ClickClubS";
inline constexpr char CloseClubS[] = "CloseClubS";
inline constexpr char ElevatorLvBy2[] = "ElevatorLvBy2";
inline constexpr char BuyItem[] = "BuyItem";
inline constexpr char LookADS[] = "LookADS";
inline constexpr char ClickChangeBoxer[] = "ClickChangeBoxer";
inline constexpr char CliclBoxerLvUp[] = "CliclBoxerLvUp";
inline constexpr char ActiveBoxer2[] = "ActiveBoxer2";
inline constexpr char SuperEmloyeeAddOver[] = "SuperEmloyeeAddOver";
inline constexpr char ClickOfflineEmloyee[] = "ClickOfflineEmloyee";
inline constexpr char ClickLuckyWheel[] = "ClickLuckyWheel";
inline constexpr char ClickWorldMap[] = "ClickWorldMap";
inline constexpr char ClickUnLockWorlItem[] = "ClickUnLockWorlItem";
}  // namespace GuideConst::OverEvent

/// What opens a guide. These go to GuideSystem::SendStarEvnet.
namespace GuideConst::StarEvent {
inline constexpr char RoomLvBy5[] = "RoomLvBy5";
inline constexpr char RoomLvBy10[] = "RoomLvBy10";
inline constexpr char FistEP[] = "FistEP";
inline constexpr char FistEC[] = "FistEC";
inline constexpr char FistXN[] = "FistXN";
// The value begins with a digit, which a C++ name can't, so name and value differ in word order.
inline constexpr char Emloyee3Ok[] = "3EmloyeeOk";
inline constexpr char EmloyeePLow[] = "EmloyeePLow";
inline constexpr char UnlockWorld2[] = "UnlockWorld2";
inline constexpr char BoxerCanLv[] = "BoxerCanLv";
inline constexpr char CanChangeBoxer[] = "CanChangeBoxer";
// Sent by GuideSystem::CheckUnLockWorldGuide when the money reaches the second world's condition.
inline constexpr char CanUnLockWorld[] = "CanUnLockWorld";
inline constexpr char CamHireRoomE2[] = "CamHireRoomE2";
}  // namespace GuideConst::StarEvent

/// The rows of the guide table that code asks about.
namespace GuideId {
inline constexpr int kWelcome = 1;
inline constexpr int kNeedEnergy = 3;  // No room can be built before it is over.
inline constexpr int kBuildRoom = 4;
inline constexpr int kLevelUpRoom = 15;
inline constexpr int kHireForRoom = 17;
inline constexpr int kHireForElevator = 18;
inline constexpr int kHireForLab = 19;
inline constexpr int kClubStaffed = 20;
// While this guide or kLevelUpBoxer runs, GuideProcess turns away requests for the RoomLv hint.
inline constexpr int kUseSkill = 22;
inline constexpr int kHireForSecondRoom = 24;
inline constexpr int kOpenSummary = 26;
// If this guide or kCloseSummary was open when the game stopped, loading marks both as over.
inline constexpr int kExplainSummary = 27;
inline constexpr int kCloseSummary = 28;
inline constexpr int kLevelUpBoxer = 38;
// If this guide was saved as running, loading marks it as over, whereas other running guides
// become open again.
inline constexpr int kFirstSuperEmployee = 50;
inline constexpr int kUnlockWorld = 54;
}  // namespace GuideId

}  // namespace ringside::Guidesystem
