#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"

#include <string>

namespace ringside::SdkTools {

/// The calls that the stand-ins receive, as the lines that they write to the debug log.
struct LocalServiceCalls {
    Event<const std::string&> received;
};

/// The Service that was provided to the Runtime, or else a StandIn made now.
template <class Service, class StandIn>
Service& ProvidedOr() {
    Runtime& runtime = Runtime::Current();
    Service* provided = runtime.Find<Service>();
    return provided ? *provided : runtime.Provide<Service>(std::make_shared<StandIn>());
}

}  // namespace ringside::SdkTools
