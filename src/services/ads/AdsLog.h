#pragma once

#include "services/ads/AdsService.h"

namespace ringside::SdkTools {

/// Has every answer of the network about rewarded advertisements and interstitials written to `log`.
void LogAdsCallbacks(AdsService& service, const Delegate<void(const std::string&)>& log);
/// The same for banners.
void LogBannerCallbacks(AdsService& service, const Delegate<void(const std::string&)>& log);

}  // namespace ringside::SdkTools
