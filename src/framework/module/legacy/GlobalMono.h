#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// A lasting script with no behaviour of its own, on which routines can run.
class GlobalMono final : public Script {
public:
    static constexpr char monoObjName[] = "GlobalMono";

    static GlobalMono& Instance();
};

}  // namespace ringside::GameFramework
