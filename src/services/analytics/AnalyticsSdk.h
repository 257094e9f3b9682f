#pragma once

#include "engine/core/Namespaces.h"

#include <string>

namespace ringside::SdkTools {

/// The host's analytics helper. The first event creates it; until then the other calls do nothing.
class AnalyticsSdk {
public:
    static void SendEvent(const std::string& cat, const std::string& act, const std::string& lab,
                          const std::string& val, const std::string& extra, const std::string& eid);
    static void SetDebug(bool isDebug);
    static void SendRealActiveEvent();
    static void SetProperty(const std::string& name, const std::string& value);
};

using Reporter = AnalyticsSdk;

}  // namespace ringside::SdkTools
