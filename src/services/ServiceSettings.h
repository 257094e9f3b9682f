#pragma once

#include "engine/core/Namespaces.h"

#include <string_view>

namespace ringside::SdkTools {

/// The ids and keys of the outside services. They are build settings (cmake/Services.cmake); never log them.
struct ServiceSettings {
    std::string_view adsPublisherId;
    std::string_view adsTestPublisherId;
    std::string_view adsAppKey;
    std::string_view analyticsAppId;
    std::string_view attributionDevKey;
    std::string_view attributionAppId;
    std::string_view crashAppId;
};

const ServiceSettings& BuiltServiceSettings();

}  // namespace ringside::SdkTools
