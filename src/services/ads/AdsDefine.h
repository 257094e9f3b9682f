#pragma once

#include "engine/core/Namespaces.h"

/// The rewarded placements. Two names differ from their values; the value is what the service knows.
namespace ringside::GameMain::AdsDefine::SlotIdDefine {

inline constexpr char RewardAdsID21682[] = "21682";  // The offline reward doubled.
inline constexpr char RewardAdsID21683[] = "21683";  // The next step of the speed-up.
inline constexpr char RewardAdsID21684[] = "21684";  // The star boxer's invitation.
inline constexpr char RewardAdsID21685[] = "21685";  // Faster research.
inline constexpr char RewardAdsID21686[] = "21686";  // The other worlds' earnings doubled.
inline constexpr char RewardAdsID21687[] = "21687";  // The speed-up of all worlds.
inline constexpr char RewardAdsID21688[] = "21814";  // The employees' cool-downs reset.
inline constexpr char RewardAdsID21726[] = "21688";  // The sponsor's offer.
inline constexpr char RewardAdsID21804[] = "21804";  // The super buff.
inline constexpr char RewardAdsID21805[] = "21805";  // The super cash.
inline constexpr char RewardAdsID21806[] = "21806";  // A spin of the wheel.
inline constexpr char RewardAdsID21807[] = "21807";  // A boxer's level reward doubled.

}  // namespace ringside::GameMain::AdsDefine::SlotIdDefine

namespace ringside::GameMain {
namespace SlotIdDefine = AdsDefine::SlotIdDefine;
}
